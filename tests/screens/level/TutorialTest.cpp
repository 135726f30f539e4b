/*
 * Checks the guided first two levels: where the fingers point, when the sand is held and what ends
 * the guide. The tests tap buckets in and out of the suggested order and compare finger positions
 * with the front buckets. The first and last tests write their own level, the middle one plays the
 * shipped second level.
 */
#include "screens/level/LevelFixture.h"

namespace velmoria {
namespace {

class TutorialTest : public LevelFixture {
protected:
    /// The column of the front bucket under each finger.
    std::vector<int> FingeredColumns() {
        // One step lets the fingers follow the tap made just before.
        Step();
        std::vector<int> columns;
        const Node* root = FindNode("fingerRoot");
        // Without a finger root the result is empty. With one, at(0) requires a front bucket in
        // every column. Columns come out in rising order, and one with two fingers would appear
        // twice.
        for (int column = 0; root && column < std::ssize(Session().Columns); ++column) {
            const Vec2 belly = player.PointOf(*Session().Columns[column].at(0));
            for (const Node& finger : root->Children()) {
                const float distance = glm::distance(Vec2(finger.transform.Position()), belly);
                if (finger.ActiveSelf() && distance < 40) columns.push_back(column);
            }
        }
        return columns;
    }

    void EnterSecondLesson() {
        Enter(2);
        // The session stays paused behind the first popup, so the guide is awaited only after the
        // answer.
        EXPECT_TRUE(Session().IsPaused());
        Answer(UIID::PanelThreeInOneGuide, true);
        WaitForView(UIID::PanelGuide);
        StepSeconds(0.5);
    }
};

TEST_F(TutorialTest, TheFirstLevelTypesItsTipAndWalksThroughThreeColumns) {
    WriteLevel("321", R"([["3_5", "2_5", "1_5"], ["3_5", "2_9", "1_9"], ["3_9", "2_6", "1_6"]])");
    Enter(1);
    WaitForView(UIID::PanelGuide);
    EXPECT_EQ(FindNode("propsRoot"), nullptr);
    StepSeconds(1);
    // The tip is typed out: 6 of its 13 characters after one second, the full text after 2.1.
    EXPECT_EQ(TextOf("tips"), "点击桶子吸收");
    StepSeconds(1.1);
    EXPECT_EQ(TextOf("tips"), "点击桶子吸收相同颜色的沙子");
    EXPECT_TRUE(Session().AbsorbPaused);

    player.TapFront(2);
    EXPECT_FALSE(Session().AbsorbPaused);
    StepSeconds(0.7);
    EXPECT_EQ(FindNode("tips"), nullptr);
    for (int column = 0; column < 3; ++column) {
        // The finger moves on only by taps, so each one must come before the next look.
        EXPECT_THAT(FingeredColumns(), testing::ElementsAre(column));
        player.TapFront(column);
    }
    WaitForClose(UIID::PanelGuide);
}

TEST_F(TutorialTest, TheSecondLevelHoldsTheSandUntilAllThreeMarkedBucketsAreTapped) {
    EnterSecondLesson();
    EXPECT_THAT(FingeredColumns(), testing::ElementsAre(0, 1, 2));
    // Tapped out of order on purpose: only the finger of column 2 is left, and three seconds later
    // no sand has been taken.
    player.TapFront(1);
    player.TapFront(0);
    StepSeconds(3);
    EXPECT_THAT(FingeredColumns(), testing::ElementsAre(2));
    EXPECT_EQ(Session().Progress(), 0);

    player.TapFront(2);
    EXPECT_FALSE(IsOpen(UIID::PanelGuide));
    player.PlayUntil("the win", [&] { return IsOpen(UIID::PanelVictory); });
}

TEST_F(TutorialTest, ABeltFilledWithOtherBucketsLetsTheSandRun) {
    WriteLevel("21", R"([["2_5", "2_5", "2_10"], ["1_20", "", ""]])", R"({"init": 2})");
    EnterSecondLesson();
    // Both taps take from column 0, 2_5 and then 1_20, which fills the two slots and leaves no
    // room for the other marked buckets. The hold has to end here, or the level would be stuck.
    // Colour 1 lies at the bottom, so its bucket can fill and free a slot.
    player.TapFront(0);
    player.TapFront(0);
    WaitUntil("a free slot", [&] { return Session().UsedSlots() < 2; }, 60);
}

}  // namespace
}  // namespace velmoria
