/*
 * Drives the conveyor belt without a session: buckets are put on tracks by hand, and ticks then
 * show when a track may enter, how fast the belt runs and which free track is offered next.
 */
#include "support/TestLevel.h"

namespace velmoria {
namespace {

class BeltTest : public testing::Test {
protected:
    BeltTest() { belt.Initialize(); }

    // The belt is built from config and random, so both must be declared before it.
    SandSimulationConfig config;
    Random random{1};
    SandConveyorBelt belt{config, random};
};

TEST_F(BeltTest, ATrackWaitsUntilThereIsAGapBehindTheRearmost) {
    SandBucket bucket;
    belt.Occupy(belt.Tracks[0], bucket);
    // Times are distances divided by the normal speed, 1.7. After 0.1 units the gap is too small;
    // after 0.3 in total the track may enter.
    belt.Tick(0.1f / 1.7f);
    EXPECT_FALSE(belt.Tracks[0].IsMoving);
    EXPECT_FALSE(belt.IsInRange(bucket));
    belt.Tick(0.2f / 1.7f);
    ASSERT_EQ(belt.Moving.back(), bucket.Track);
    EXPECT_NEAR(bucket.X(), -3.1 - 1.62, 1e-4);
}

TEST_F(BeltTest, AGroupComesBackSideBySide) {
    SandBucket first{.Type = 101};
    SandBucket second{.Type = 101};
    // Two more tracks make eight, and the free track 6 lies between the group's two. It must stay
    // hidden, or it would part them.
    belt.AddTrack();
    belt.AddTrack();
    belt.Occupy(belt.Tracks[5], first);
    belt.Occupy(belt.Tracks[7], second);
    belt.Tick(0.2f);
    EXPECT_EQ(belt.Moving.back(), second.Track);
    EXPECT_FALSE(belt.Tracks[6].IsVisible);
}

TEST_F(BeltTest, AFullBeltSpeedsUpFromItsFourthLapToItsLimit) {
    // From lap 4 each lap adds 0.5 to 2.7, until lap 8 reaches the limit of 5.2.
    const float speeds[] = {2.7f, 2.7f, 2.7f, 3.2f, 3.7f, 4.2f, 4.7f, 5.2f, 5.2f, 5.2f};
    for (int lap = 1; const float speed : speeds) {
        // Setting the same state again must not restart the lap count; only the change to Normal
        // below does.
        belt.SetSpeedState(BeltSpeedState::Full);
        while (belt.BoostLapCount < lap) belt.Tick(FrameSeconds);
        EXPECT_NEAR(belt.Speed, speed, 1e-4) << "lap " << lap;
        ++lap;
    }
    belt.SetSpeedState(BeltSpeedState::Normal);
    EXPECT_EQ(belt.BoostLapCount, 0);
}

TEST_F(BeltTest, PrefersTheRearmostFreeTrackWellInsideTheRange) {
    SandBucket bucket;
    // Track 5 is the rearmost but too near the edge, so it is offered last.
    for (const int track : {4, 3, 2, 1, 0, 5}) {
        ASSERT_EQ(belt.FindFreeTrack(), &belt.Tracks[track]);
        belt.Occupy(belt.Tracks[track], bucket);
    }
    EXPECT_EQ(belt.FindFreeTrack(), nullptr);
}

}  // namespace
}  // namespace velmoria
