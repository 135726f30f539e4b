/*
 * Checks the level tools on small hand-written levels first and then on the content that ships.
 * FindFaults judges a layout without playing it, LevelReport judges by played games, and Recipe
 * parsing must name its mistakes. The shipped rows are compared with the table of guides, and the
 * last recipe is used to build a fresh layout that goes back through FindFaults.
 */
#include <set>

#include "base/Files.h"
#include "levels/BucketLayout.h"
#include "levels/LevelFaults.h"
#include "levels/LevelReport.h"
#include "support/TestLevel.h"

namespace velmoria {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// In a layout, slashes part the rows and commas the columns, and a cell reads colour, quantity,
// type and further value. The number matters, since some faults are looked for in particular
// levels.
PlayableLevel Level(int number, std::string_view layout, std::string_view picture) {
    PlayableLevel level{
        .row = Layout(layout), .picture = Picture(picture), .tuning = {.PrimaryRows = 2}};
    level.row.id = PlayableLevel::IdBeforeFirst + number;
    return level;
}

TEST(LevelFaults, AreFoundWithoutPlaying) {
    struct Case {
        int number;
        const char* layout;
        const char* picture;
        const char* fault;
    };
    // In the second case colour 2 has two cells but a bucket for one. In the third the ice has two
    // layers, while just one other bucket can leave. In the fourth the key lies behind the lock
    // that it should open. In the seventh the front key may open the middle lock, which leaves the
    // left one shut with the other key behind it.
    const Case cases[] = {
        {9, "1_1_3_2,1_1_501,1_1_1 / 1_1,1_1_101,1_1_101", "111111", nullptr},
        {9, "1_2,2_1", "1122", "add up"},
        {9, "1_1_3_2,1_1", "11", "dead end"},
        {9, "1_1_1,1_1 / 1_1_501", "111", "dead end"},
        {9, "1_1_101,1_1_102 / 1_1_102,1_1_101", "1111", "dead end"},
        // These can be cleared, but not in every order.
        {9, "1_1,1_1 / 1_1,1_1 / 1_1_3_2", "11111", "dead end"},
        {9, "1_1_1,1_1_1,1_1_501 / 1_1_501", "1111", "dead end"},
        {1, "1_1,2_1,3_1,4_1", "1234", "can be lost"},
        {2, "1_1,1_1,1_1 / 2_1,2_1,1_1 / 3_1,3_1,1_1", "111112233", "stall"},
    };
    for (const auto& [number, layout, picture, fault] : cases) {
        const std::vector<std::string> faults = FindFaults(Level(number, layout, picture));
        if (fault) {
            // Exactly one fault is allowed, so a case that trips a second rule fails too.
            EXPECT_THAT(faults, ElementsAre(HasSubstr(fault))) << layout;
        } else {
            EXPECT_THAT(faults, IsEmpty());
        }
    }
}

TEST(LevelReport, ALevelThatCannotBeWonIsNotWon) {
    // The one column holds the bucket for the zeros behind six others, whose cells all lie on top
    // of those zeros.
    const LevelReport report =
        LevelReport::Of(Level(9, "1_1 / 2_1 / 3_1 / 4_1 / 5_1 / 6_1 / 0_6", "123456/000000"));
    EXPECT_FALSE(report.Won());
    EXPECT_THAT(report.faults, ElementsAre(HasSubstr("does not always win")));
}

TEST(LevelReport, TellsCarefulPlayFromRandomPlay) {
    // Here all eight buckets are in front. Careful play can send the one for the zeros first,
    // while random play may fill the belt with the others.
    const LevelReport report =
        LevelReport::Of(Level(4, "1_1,2_1,3_1,4_1,5_1,6_1,7_1,0_7", "1234567/0000000"));
    EXPECT_TRUE(report.Won());
    EXPECT_LT(report.random.wins, report.random.games);
}

TEST(Recipes, MistakesAreNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"1": {"buckets": 40, "lock": 1}})", "level 1: unknown key \"lock\""},
        {R"({"1": {"buckets": -4}})", "\"buckets\" must be a number"},
        {R"({"1": {"buckets": 40, "columns": 0}})", "columns"},
        {R"({"2": {"buckets": 40}})", "expected level 1"}};
    // The last case is sound in itself but starts at level 2, and levels must be listed from 1.
    for (const auto& [text, error] : cases) {
        EXPECT_THAT([text] { Recipe::ParseAll(text); },
                    testing::ThrowsMessage<std::invalid_argument>(HasSubstr(error)));
    }
}

class ShippedLevels : public testing::Test {
protected:
    // Must stay above rows, which is read through it: members are initialised in the order of
    // their declaration.
    LevelContent content{VELMORIA_PROJECT_FOLDER};
    LevelRows rows = content.ReadRows();
};

// What is special about a level, by the names of the guide's pictures.
std::set<std::string> ElementsOf(const SandLevelConfig& row) {
    namespace Kind = SandElementType;
    // A key and its lock count as one element, as they share a picture.
    const std::map<int, std::string> names{
        {Kind::Lock, "lock"}, {Kind::Key, "lock"}, {Kind::QuestionMark, "question"},
        {Kind::Ice, "ice"},   {Kind::Box, "box"},  {Kind::Fly, "fly"}};
    std::set<std::string> elements;
    if (!row.sz_left.empty()) elements.insert("topup");
    for (const auto& cells : row.hezi) {
        for (const std::string& cell : cells) {
            // A cell that holds no bucket is read as a default one, so the checks below need no
            // case for it.
            const SandBucket bucket = SandBucket::Parse(cell, row).value_or(SandBucket{});
            if (bucket.IsConnection()) elements.insert("connection");
            if (bucket.IsHuge()) elements.insert("huge");
            if (names.contains(bucket.Type)) elements.insert(names.at(bucket.Type));
        }
    }
    return elements;
}

TEST_F(ShippedLevels, EachElementArrivesAloneAndWithItsGuideRows) {
    using Guide = std::tuple<int, int, std::string>;  // type, level, picture
    std::vector<Guide> needed;
    std::set<std::string> known;
    for (const auto& [id, row] : rows) {
        const std::set<std::string> elements = ElementsOf(row);
        for (const std::string& element : elements) {
            // An insertion that fails means that an earlier level has introduced the element.
            if (!known.insert(element).second) continue;
            // The whole set is compared, so the new element may not share its first level even
            // with one already known.
            EXPECT_THAT(elements, ElementsAre(element)) << "level " << id;
            // Each element needs two rows: type 1 goes by the row's id and type 2 by the level's
            // number.
            needed.emplace_back(1, id, element);
            needed.emplace_back(2, id - PlayableLevel::IdBeforeFirst, element);
        }
    }
    const Json table = Json::Parse(
        ReadFile(VELMORIA_PROJECT_FOLDER "/content/Pelora/Raw/configs/guideQPCfg.json"));
    std::vector<Guide> guides;
    for (const auto& [id, row] : table.Members()) {
        guides.emplace_back(row["type"].AsInt(), row["level"].AsInt(), row["pic"].AsString());
    }
    // The order is free, but a guide too many fails just like a missing one.
    EXPECT_THAT(guides, testing::UnorderedElementsAreArray(needed));
}

TEST_F(ShippedLevels, AFreshLayoutAddsUpAndHasAllThatItsRecipeAsksFor) {
    const Recipe recipe = content.ReadRecipes().back();
    PlayableLevel level = content.Load(rows.rbegin()->second);
    // The fixed seed gives the same layout on each run. The order of the buckets is drawn from it
    // first, then the layout.
    Random random(1);
    BucketLayout layout(FindBucketOrder(level, recipe, random), recipe, 0.3f, random);
    ASSERT_TRUE(layout.AddSpecials());
    level.row.hezi = layout.Cells();
    // Other faults are let pass here, since the layout has not been tried out yet.
    EXPECT_THAT(FindFaults(level), testing::Each(testing::Not(HasSubstr("add up"))));
    EXPECT_THAT(ElementsOf(level.row),
                ElementsAre("connection", "fly", "huge", "ice", "lock", "question", "topup"));
}

}  // namespace
}  // namespace velmoria
