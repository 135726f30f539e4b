/*
 * Exercises the three props, refresh, remove and magnet, from a stock of two each. A prop that
 * needs a target goes through aiming, which holds absorption, and ends with a tapped bucket or
 * with a refund. The tests step the game between taps, because shuffles, aiming and removal take
 * time, and the stock is read afterwards to see what was charged.
 */
#include "screens/level/LevelFixture.h"

namespace velmoria {
namespace {

class LevelPropsTest : public LevelFixture {
protected:
    void SetUp() override {
        WriteLevel("321", R"([["3_10", "2_10", "1_10"], ["1_10", "3_10", "2_10"]])");
        SeedProps(2);
    }

    // Fits only a prop whose stock was 2 before the tap, as that is the count it expects back. A
    // refund must also end the aiming, let absorption go on and make the pause button usable
    // again.
    void ExpectRefunded(std::string_view prop) {
        WaitForLabel(Refusal);
        EXPECT_FALSE(IsAiming());
        EXPECT_FALSE(Session().AbsorbPaused);
        EXPECT_EQ(User().GetProps(prop), 2);
        EXPECT_TRUE(IsReachable(*FindNode("BeachPauseButton")));
    }
};

TEST_F(LevelPropsTest, TheFirstUseIsExplainedWhateverTheStockAndLaterOnesAreNot) {
    // Undoes the marks that SeedProps set, so the props count as never used while the stock of 2
    // stays.
    SeedSave([](UserRunData& save) { save.sand.guideRecord.Clear(); });
    Enter();
    TapNode("refresh");
    EXPECT_TRUE(Session().IsPaused());
    Answer(UIID::PanelUseProps, false);
    EXPECT_FALSE(Session().IsPaused());
    EXPECT_FALSE(Session().IsRefreshing());
    EXPECT_EQ(TextOf("refresh/quan"), "2");

    // The explanation was refused, yet it is not shown again. From here the stock goes 2, 1, still
    // 1 for the tap during the shuffle, then 0, where the ad mark replaces the number.
    TapNode("refresh");
    EXPECT_TRUE(Session().IsRefreshing());
    TapNode("refresh");
    EXPECT_EQ(TextOf("refresh/quan"), "1") << "a tap during the shuffle costs nothing";
    StepSeconds(1);
    TapNode("refresh");
    EXPECT_NE(FindNode("refresh/adNode/ad"), nullptr);
    EXPECT_EQ(FindNode("refresh/quan"), nullptr);

    StepSeconds(1);
    TapNode("refresh");
    WaitForView(UIID::PanelUseProps);
}

TEST_F(LevelPropsTest, RemoveHoldsAbsorptionUntilItsTargetHasBeenTappedAndHasArrived) {
    Enter();
    StepSeconds(1);
    const Rect frame = FindNode("BeachSandFrame")->rect.World();
    const Bitmap before = Screenshot();
    TapNode("remove");
    StepSeconds(0.5);
    EXPECT_TRUE(HasLabel("请选择下方需要消除的桶子！"));
    EXPECT_EQ(FindNode("BeachPauseButton"), nullptr);
    // The second bucket of its column, which shows that remove reaches behind the front row.
    const SandBucket& target = *Session().Columns[1][1];
    const Bitmap aiming = Screenshot();
    // Compares with the picture taken before aiming, so a pixel counts as dimmed as soon as its
    // colour differs.
    const auto isDimmed = [&](Vec2 at) {
        return !IsNear(PixelAt(aiming, at), PixelAt(before, at));
    };
    EXPECT_TRUE(isDimmed({20, 1000}));
    EXPECT_FALSE(isDimmed(frame.Center()));
    EXPECT_FALSE(isDimmed(player.PointOf(target)));

    player.Tap(target);
    EXPECT_TRUE(target.IsImmediateRemoval);
    EXPECT_TRUE(Session().Selected.empty()) << "the tap is no selection";
    EXPECT_FALSE(IsAiming());
    EXPECT_TRUE(Session().AbsorbPaused);
    // The bucket is still on its way, so this tap must cost nothing: the stock stays at 2 - 1 = 1.
    TapNode("remove");
    EXPECT_EQ(User().GetProps("remove"), 1);

    StepSeconds(0.4);
    EXPECT_FALSE(Session().AbsorbPaused);
    EXPECT_NEAR(FindNode("BeachSandFrame")->rect.World().y, frame.y, 0.01f);
    EXPECT_NE(player.TapFront(0).Track, nullptr);
}

TEST_F(LevelPropsTest, TheMagnetNeedsABucketOnTheBeltAndTakesIt) {
    Enter();
    TapNode("magnet");
    ExpectRefunded("magnet");

    // Colour 3 is the top stripe, with two stripes below it, so this bucket is still on the belt
    // when the magnet is used.
    const SandBucket& rider = player.TapFront(0);
    StepSeconds(1.5);
    TapNode("magnet");
    Step(2);
    EXPECT_TRUE(HasLabel("请选择传送带上需要消除的桶子！"));
    // A bucket on the board is no target for the magnet, and tapping it must not end the aiming.
    player.Tap(*Session().Columns[1][0]);
    EXPECT_TRUE(IsAiming());
    player.Tap(rider);
    EXPECT_TRUE(rider.IsImmediateRemoval);
    EXPECT_EQ(User().GetProps("magnet"), 1);
}

TEST_F(LevelPropsTest, AMagnetWhoseOnlyTargetFillsUpGoesBackToTheStock) {
    WriteLevel("21", R"([["1_1", "2_20", "1_19"]])");
    Enter();
    const SandBucket& rider = player.TapFront(0);
    // Demand reaches zero while the last grains are in the air and the bucket is still there. The
    // magnet has to be tapped in that short time, which the ASSERT makes sure of.
    WaitUntil("its last grains to fly", [&] { return rider.RealDemand() == 0; });
    ASSERT_FALSE(rider.IsRemoved);
    TapNode("magnet");
    ExpectRefunded("magnet");
}

TEST_F(LevelPropsTest, AMagnetOverConnectedBucketsGoesBackToTheStock) {
    // The shared third field, 101, ties the first two buckets together: one tap puts both on the
    // belt.
    WriteLevel("321", R"([["3_20_101", "2_20_101", "1_20"]])");
    Enter();
    player.TapFront(0);
    StepSeconds(1);
    ASSERT_EQ(Session().Selected.size(), 2U);
    TapNode("magnet");
    ExpectRefunded("magnet");
}

TEST_F(LevelPropsTest, ARemoveWithNoBucketToTapGoesBackToTheStock) {
    // Quit comes before WriteLevel in each round, so that the next start reads the new layout.
    for (const char* layout : {
             R"([["1_10_3_5", "1_10_1", "2_10_101", "2_10_101"]])",
             // The only plain bucket stands below the edge of the screen.
             R"([["1_5_3_9"], ["1_5_3_9"], ["1_5_3_9"], ["1_5_3_9"], ["2_20"]])",
         }) {
        SCOPED_TRACE(layout);
        Quit();
        WriteLevel("21", layout);
        Enter();
        StepSeconds(0.5);
        TapNode("remove");
        ExpectRefunded("remove");
    }
}

TEST_F(LevelPropsTest, AnIdlePlayerIsPointedToOneUsablePropUntilTheNextTap) {
    host.WriteAsset("@Pelora/Raw/configs/constantQPCfg.json", R"({"6": {"value": [3, 0, 900]}})");
    Enter();
    StepSeconds(9.5);
    EXPECT_EQ(FindNode("hint"), nullptr);
    StepSeconds(1);
    EXPECT_NE(FindNode("remove/hint"), nullptr) << "the magnet has nothing to take";
    // A tap on a bucket, not on the prop pointed to, is enough to take the hint away at once.
    player.TapFront(0);
    EXPECT_EQ(FindNode("hint"), nullptr);
}

}  // namespace
}  // namespace velmoria
