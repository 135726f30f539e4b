/*
 * Checks how configuration values are read and what happens when a value, a row or a table is
 * absent. The cases write small tables to the host, load them with LoadTables, and query
 * PortConfig's static functions.
 */
#include "shell/ShellFixture.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

struct PortConfigTest : ShellFixture {
    // Starts the engine anew on each call, so a table rewritten in the middle of a test is read
    // again.
    void LoadTables() {
        StartEngine();
        WaitUntil("the tables", [] { return PortConfig::Initialize().Succeeded(); });
    }

    // Gives -1 when there is no row, since Int accepts a null row.
    static int LevelIdAfter(int passed) {
        return PortConfig::Int(PortConfig::LevelByPassNum(passed), "id", -1);
    }
};

TEST_F(PortConfigTest, OnlyWholeNumbersAreIntegers) {
    // Text with spaces around a whole number is accepted. Fractions are not rounded, and
    // 3000000000 exceeds the largest int, so both give the fallback of 7.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},  {R"(" -12 ")", -12}, {"1.5", 7}, {R"("1.5")", 7},
        {"true", 7}, {"null", 7},         {"{}", 7},  {"3000000000", 7},
    };
    for (const auto& [value, expected] : cases) {
        const Json row = Json::Parse(fmt::format(R"({{"key": {}}})", value));
        EXPECT_EQ(PortConfig::Int(row, "key", 7), expected) << value;
    }
    EXPECT_EQ(PortConfig::Int(nullptr, "key", 7), 7);
    EXPECT_EQ(PortConfig::Str(Json::Parse(R"({"key": 5})"), "key", "none"), "5");
}

TEST_F(PortConfigTest, AConstantThatIsNotThereGivesTheFallback) {
    host.WriteAsset(ConstantsAddress,
                    R"({"2": {"value": ["4", 9]}, "6": {"value": []}, "7": {"value": 1}})");
    // Asked before the tables are loaded, the fallback is 15 minutes. Afterwards the text "4" is
    // read as 4 minutes, 240 seconds.
    EXPECT_EQ((StartEngine(), PortConfig::StaminaRecoverSeconds()), 900);
    LoadTables();
    EXPECT_EQ(PortConfig::StaminaRecoverSeconds(), 240);
    EXPECT_EQ(PortConfig::Constant(2, 3, 1), 9);
    // In turn: an index past the end, a negative index, an empty list, a value that is no list,
    // and an unknown id.
    for (const auto& [id, index] : {std::pair{2, 2}, {2, -1}, {6, 0}, {7, 0}, {8, 0}}) {
        EXPECT_EQ(PortConfig::Constant(id, 3, index), 3) << id << " " << index;
    }
}

TEST_F(PortConfigTest, TheChainRunsFromTheSmallestIdWhileRowsKeepTheOrderOfTheFile) {
    LoadTables();
    EXPECT_EQ(PortConfig::Int(PortConfig::Rows(PortConfig::Levels).at(0), "id", 0), 30);
    // The chain is 10, 20, 30, although 30 comes first in the file. A negative count is treated as
    // 0, and counts past the end stay on the last level.
    for (const auto& [passed, id] : {std::pair{-1, 10}, {0, 10}, {1, 20}, {2, 30}, {5, 30}}) {
        EXPECT_EQ(LevelIdAfter(passed), id) << passed;
    }
    host.WriteAsset(LevelsAddress, "{}");
    LoadTables();
    EXPECT_EQ(PortConfig::LevelByPassNum(2), nullptr);
}

}  // namespace
}  // namespace velmoria
