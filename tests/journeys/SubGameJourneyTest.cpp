// An evening with the sub-game: in through its list, a level won, the next one lost, and home.
#include <gtest/gtest.h>

#include "support/game/SubGamePlayer.h"

namespace velmoria {
namespace {

// The bases are built before the member, so the player gets a finished harness.
struct SubGameJourney : testing::Test, GameHarness {
    SubGamePlayer player{*this};
};

TEST_F(SubGameJourney, WinsALevelByDraggingAndLosesTheNext) {
    player.Enter();
    EXPECT_FALSE(IsOpen(UIID::PanelHome));
    EXPECT_EQ(TextOf("levelLabel"), "第1关");
    const int firstTarget = player.View().TargetScore;

    ASSERT_TRUE(player.Win());
    EXPECT_EQ(TextOf("curScoreLabel"), std::to_string(player.Simulation().Score));
    TapNode("nextBtn");
    player.WaitForPlay();
    EXPECT_EQ(TextOf("levelLabel"), "第2关");
    const int secondTarget = player.View().TargetScore;
    EXPECT_GT(secondTarget, firstTarget);

    player.Lose();
    // Taken before the revival, which must keep the score while it empties the last cell of the
    // board.
    const int score = player.Simulation().Score;
    player.Revive();
    player.WaitForPlay();
    EXPECT_EQ(player.Simulation().Score, score);
    EXPECT_EQ(player.Simulation().Flags.back(), 0);
    EXPECT_EQ(User().Sand().adRecord.Get("3002"), 1);

    // This loss is not revived: the retry starts the same level from a score of 0, with its target
    // unchanged.
    player.Lose();
    TapNode("closeBtn");
    TapLabel("重新挑战");
    player.WaitForPlay();
    EXPECT_EQ(TextOf("curScoreLabel"), "0");
    EXPECT_EQ(player.View().TargetScore, secondTarget);

    // Leaving through the settings counts as a failure, so the failure popup must be closed before
    // home appears.
    TapNode("shez");
    TapLabel("退出关卡");
    WaitForView(UIID::PanelSubGameFailure);
    WaitForClose(UIID::PanelSettings);
    TapNode("closeBtn");
    WaitForView(UIID::PanelHome);
    EXPECT_FALSE(IsOpen(UIID::PanelSubGame));

    // The level reached outlives the run, though it was given up.
    player.Enter();  // in a new run
    EXPECT_EQ(TextOf("levelLabel"), "第2关");
}

TEST_F(SubGameJourney, BothRowsCanBeWonInAFewMinutesWithoutAVideo) {
    player.Enter();
    for (int level = 1; level <= 2; ++level) {
        // Measured on the host's clock in seconds, so each level may take less than 240 of them.
        const double start = host.SteadySeconds();
        ASSERT_TRUE(player.Win()) << "level " << level;
        EXPECT_LT(host.SteadySeconds() - start, 4 * 60) << "level " << level;
        TapNode("nextBtn");
        player.WaitForPlay();
    }
}

}  // namespace
}  // namespace velmoria
