/*
 * Feeds level rows, pixel maps, bucket cells, tuning constants and palette colours through their
 * parsers, with odd values among them. Small faults are repaired with a default or a clamp, while
 * input that cannot make a playable level throws a message naming the fault. The last tests carry
 * such data into a whole session, to show that a refused level leaves it idle and that extreme but
 * legal numbers still allow a win.
 */
#include "base/Json.h"
#include "puzzle/data/SandPalette.h"
#include "support/TestLevel.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using testing::ThrowsMessage;

TEST(LevelRow, ReadsNumbersTolerantly) {
    // Fractions are cut toward zero and unreadable values fall back to the default, 6. 4294967303
    // is 2^32 + 7, so a reader that let it wrap would return 7 instead of 6.
    const std::pair<const char*, int> cases[] = {
        {R"(" 7 ")", 7}, {"7.9", 7},  {"-2.5", -2}, {R"("1e1")", 10},  {R"("abc")", 6},
        {"null", 6},     {"true", 6}, {"1e30", 6},  {"4294967303", 6}, {R"("NaN")", 6}};
    for (const auto& [value, expected] : cases) {
        const auto level = SandLevelConfig::ParseText(std::string(R"({"init":)") + value + "}");
        EXPECT_EQ(level.init, expected) << value;
    }
}

TEST(LevelRow, ReadsItsListsAndTexts) {
    // Bad list entries keep their place: null becomes an empty text and "x" becomes 0, so later
    // entries do not shift. The missing ui gets its default "1", and times of -3 counts as 1.
    const auto level = SandLevelConfig::ParseText(R"({"id":12, "times":-3, "bg":2,
        "hezi":[["1_3", null, 4], []], "sz_left":[0, "4", "x"], "random":[5, "2.5"]})");
    EXPECT_EQ(level.id, 12);
    EXPECT_EQ(level.CheckTimes(), 1);
    EXPECT_EQ(level.bg, "2");
    EXPECT_EQ(level.ui, "1");
    EXPECT_THAT(level.hezi, ElementsAre(ElementsAre("1_3", "", "4"), ElementsAre()));
    EXPECT_THAT(level.sz_left, ElementsAre(0, 4, 0));
    EXPECT_THAT(level.random, ElementsAre(5, 2.5));
}

TEST(PixelMap, ReadsEveryFormOfPoint) {
    // The outer array holds columns. A plain number packs the group above the last two digits, so
    // 1203 is colour 3 in group 12, while 99 is just a colour. A text gives its own x and y, but
    // numbers and objects take theirs from the place in the arrays. The empty third column still
    // counts toward the width.
    const auto map = PixelMapData::ParseText(R"({"gridSize":4, "points":[
        [99, 1203, "3_7"], ["2_4_6;1_9", {"color":3, "group":2}], []]})");
    EXPECT_EQ(map.Width(), 3);
    EXPECT_EQ(map.Height, 3);
    EXPECT_THAT(map.Points[0],
                ElementsAre(PixelPoint{0, 0, 99}, PixelPoint{0, 1, 3, 12}, PixelPoint{3, 7, 0}));
    // In the text form the part after the semicolon is stored in reverse: "1_9" ends up as 9, then
    // 1.
    EXPECT_THAT(map.Points[1], ElementsAre(PixelPoint{2, 4, 6, 9, 1}, PixelPoint{1, 1, 3, 2}));
    // Groups are ordered by number, not by reading order: group 2 from the second column comes
    // before group 12 from the first.
    EXPECT_THAT(map.ColorGroups.at(3),
                ElementsAre(ElementsAre(map.Points[1][1]), ElementsAre(map.Points[0][1])));
}

TEST(PixelMap, Regroups) {
    auto map = PixelMapData::ParseText(R"({"points":[[1,1,1,1,1,1,1]]})");
    EXPECT_FALSE(map.CheckAndHandleGroupByColor(1, 1));
    EXPECT_FALSE(map.CheckAndHandleGroupByColor(2, 3));
    EXPECT_TRUE(map.CheckAndHandleGroupByColor(1, 3));
    // Seven points in three groups give 7 / 3 = 2 each, and the last group takes the remainder.
    EXPECT_THAT(map.ColorGroups[1], ElementsAre(SizeIs(2), SizeIs(2), SizeIs(3)));
    map.CorrectGroupByColor(1, 1, 2);
    EXPECT_THAT(map.ColorGroups[1], ElementsAre(SizeIs(2), SizeIs(3), SizeIs(2)));
}

TEST(BucketCell, IsReadByPosition) {
    const SandLevelConfig level{.corresponding = 2, .times = 3};
    const auto parse = [&level](const char* text) { return SandBucket::Parse(text, level); };
    EXPECT_FALSE(parse(""));
    EXPECT_FALSE(parse("4"));
    // The quantity is multiplied by both level factors: 5 * 2 * 3 = 30. A negative one becomes 0.
    EXPECT_EQ(parse("1_5")->Quantity, 30);
    EXPECT_EQ(parse("1_-5")->Quantity, 0);
    // An unreadable quantity does not spoil the cell; its type, 1, still makes it a lock. Ice has
    // at least one layer, so the 0 below is raised to 1.
    EXPECT_TRUE(parse("4_x_1")->IsLocked());
    EXPECT_EQ(parse("3_5_3_0")->IceRemaining, 1);
    EXPECT_EQ(parse("3_5_4_3")->IceRemaining, 3);
    EXPECT_TRUE(parse("3_5_4_3")->IsFrozen);
}

TEST(Tuning, TakesWhatTheConstantsGiveAndResetsTheRest) {
    SandSimulationConfig config{.PrimaryRows = 5, .NormalSpeed = 9};
    config.ApplyConstants(Json::Parse(R"({"49":{"value":[4,0]}, "18":{"value":["3"]},
        "38":{"value":[7.9]}, "40":{"value":[0.5]}, "36":{"value":[1e99]}})"));
    // PrimaryRows keeps its 5, whereas NormalSpeed loses the 9 set beforehand and returns to 1.7,
    // since no constant gives a usable value for it.
    EXPECT_EQ(config.PrimaryRows, 5);
    EXPECT_EQ(config.NormalSpeed, 1.7f);
    EXPECT_EQ(config.FullSpeed, 2.7f);
    EXPECT_EQ(config.BoostStartLap, 4);
    EXPECT_EQ(config.BoostStepLap, 1);
    EXPECT_EQ(config.BoostStep, 0.5f);
    EXPECT_EQ(config.ComboTimeout, 2);
    EXPECT_EQ(config.MaxAbsorbCount, 7);
    EXPECT_TRUE(config.RandomTrack);
}

TEST(Palette, ShadesAreTheMainColourDarkened) {
    // The indices 59 and 60 lie on either side of a brightness step. The loop also takes one
    // colour number below and one above the palette.
    const std::pair<int, double> shades[] = {{59, 1}, {60, 0.95}, {80, 0.85}, {150, 0.8}};
    for (int color = -1; color <= SandPalette::ColorCount; ++color) {
        const Color32 main = SandPalette::Get(color);
        for (const auto& [index, brightness] : shades) {
            const Color32 shade = SandPalette::GetBuiltShade(color, index);
            // The tolerance accepts a channel that is rounded or cut: 201 * 0.95 is 190.95, and
            // both 190 and 191 pass.
            EXPECT_NEAR(shade.r, main.r * brightness, 1.001) << color;
            EXPECT_NEAR(shade.g, main.g * brightness, 1.001) << color;
            EXPECT_NEAR(shade.b, main.b * brightness, 1.001) << color;
        }
    }
}

TEST(BadInput, IsRefusedWithItsFaultNamed) {
    struct Case {
        std::string level;
        std::string picture;
        const char* fault;
    };
    const std::string picture = R"({"points":[[1,1],[1,1]]})";
    // Each cell holds the largest int and is valid alone. Its four copies form one huge bucket,
    // and it is their sum that cannot be stored.
    const std::string most = R"("1_2147483647_601")";
    const Case cases[] = {
        {"{}", R"({"points":3})", "Pixel map has no points array."},
        {"{}", R"({"points":[[1], 2]})", "column 1 is not an array"},
        {"{}", R"({"points":[]})", "width"},
        {"{}", R"({"points":[[]]})", "width"},
        {"{}", R"({"points":)" + std::string(5000, '['), "deep"},
        {R"({"hezi":[["1_4"], "1_4"]})", picture, "Row 1 of \"hezi\""},
        {R"({"times":2000000000})", picture, "\"times\" 2000000000"},
        {R"({"corresponding":2000000000, "sz_left":[1]})", picture, "\"corresponding\""},
        {R"({"corresponding":70000, "hezi":[["1_70000"]]})", picture, "Bucket \"1_70000\""},
        {R"({"hezi":[[)" + most + "," + most + "],[" + most + "," + most + "]]}", picture,
         "Huge bucket 601"},
    };
    for (const Case& bad : cases) {
        SandGameSession game({}, 1);
        // Parsing happens inside the lambda, so faults from the parsers and from Initialize are
        // caught alike.
        const auto start = [&] {
            game.Initialize(SandLevelConfig::ParseText(bad.level),
                            PixelMapData::ParseText(bad.picture));
        };
        EXPECT_THAT(start, ThrowsMessage<std::exception>(HasSubstr(bad.fault)));
        // A tick after the failed start must neither crash nor bring the half-started session to
        // life.
        game.Tick(FrameSeconds);
        EXPECT_EQ(game.State, SandGameState::None);
    }
}

TEST_F(SessionTest, ExtremeWindowsStillPlay) {
    Start(SandLevelConfig::ParseText(R"({"times":2, "line":2147483647, "list":2147483647,
        "random":[1e99, 1e99, 1e20], "hezi":[["1_8"]]})"),
          "11/11");
    Send(0);
    // A frame time that is not a number must not spread into the clock or the positions, or the
    // ten seconds after it could not lead to a win.
    game.Tick(std::numeric_limits<float>::quiet_NaN());
    Run(10);
    EXPECT_EQ(game.State, SandGameState::Victory);
    EXPECT_EQ(game.Progress(), 1);
}

}  // namespace
}  // namespace velmoria
