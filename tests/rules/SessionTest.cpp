/*
 * Plays whole levels through the session, from boarding a bucket to victory or revive. Buckets
 * sent to the belt absorb grains of their colour, which travel as flights and lower the bucket's
 * quantity when they arrive. The tests stop the game between these stages to check pauses, merges,
 * groups, locks, props and scoring, so the length of each run decides which stage is seen.
 */
#include "support/TestLevel.h"

namespace velmoria {
namespace {

using testing::ElementsAre;

TEST_F(SessionTest, ALevelIsWonWhenTheLastGrainHasLanded) {
    std::vector<SandGameState> states;
    std::vector<std::size_t> mouthfuls;
    game.StateChanged.Subscribe([&](SandGameState state) { states.push_back(state); });
    game.SandDispatched.Subscribe(
        [&](SandBucket&, auto cells, float) { mouthfuls.push_back(cells.size()); });
    game.GetBoardColumn = [](const SandBucket&) { return 3; };
    // A source ten units away keeps the grains in flight long enough to see the state before they
    // land.
    game.CellToWorld = [](SandCell) { return Vec3(0, 10, 0); };
    SandLevelConfig level = Layout("1_12");
    level.line = 3;
    Start(level, "1111/1111/1111");
    game.Belt.Paused = true;
    const SandBucket* bucket = Send(0);
    // One bucket takes at most 7 grains at a time, so 12 leave as 7 and 5. Progress counts
    // departures, but the quantity and the victory wait for arrivals.
    EXPECT_THAT(mouthfuls, ElementsAre(7, 5));
    EXPECT_EQ(game.Progress(), 1);
    EXPECT_EQ(bucket->Quantity, 12);
    EXPECT_EQ(game.State, SandGameState::InGame);
    Run(2);
    EXPECT_TRUE(bucket->IsRemoved);
    EXPECT_THAT(states, ElementsAre(SandGameState::InGame, SandGameState::Victory));
}

TEST_F(SessionTest, PausesNestAndAbsorptionPausesAlone) {
    Start("1_4", "1111");
    // A Resume without a Pause must not count. If it did, the two pauses and one resume that
    // follow would add up to zero and the clock would run.
    game.Resume();
    game.Pause();
    game.Pause();
    game.Resume();
    const float elapsed = game.ElapsedSeconds;
    Run(1);
    EXPECT_EQ(game.ElapsedSeconds, elapsed);
    game.Resume();
    game.PauseAbsorb();
    Send(0);
    Run(1);
    EXPECT_EQ(game.Progress(), 0);
    game.ResumeAbsorb();
    game.Tick(0.001f);
    EXPECT_GT(game.Progress(), 0);
}

TEST_F(SessionTest, FlightsAreCappedAndShareTheGrains) {
    game.Config.MaxAbsorbCount = 101;
    game.GetBoardColumn = [](const SandBucket&) { return 249; };
    game.CellToWorld = [](SandCell) { return Vec3(0, 10, 0); };
    SandLevelConfig level = Layout("1_250");
    level.list = 250;
    Start(level, std::string(250, '1'));
    game.Belt.Paused = true;
    const SandBucket* bucket = Send(0);
    // The mouthfuls are 101, 101 and 48 grains. The first uses 101 flights and leaves 99 for the
    // second, so two of those carry 2 grains, at indices 101 and 102. The last 48 find no flight
    // and arrive at once: 250 - 48 = 202.
    ASSERT_EQ(game.Flying.size(), 200);
    EXPECT_EQ(game.Flying[102].Quantity, 2);
    EXPECT_EQ(game.Flying[103].Quantity, 1);
    EXPECT_EQ(bucket->Quantity, 202) << "the grains that found no flight arrived at once";
}

TEST_F(SessionTest, TheFirstThreeOfAColourMergeOnTheMiddleOnesTrack) {
    Start("2_1,2_2,2_4,2_8,3_1", "0");
    const SandGameSession::BucketList sent{At(0), At(1), At(2), At(3)};
    for (SandBucket* bucket : sent) game.Select(bucket);
    const SandTrack* middle = sent[1]->Track;
    int merges = 0;
    game.ThreeMerged.Subscribe(
        [&](SandBucket& a, SandBucket& b, SandBucket& c, SandBucket& merged) {
            EXPECT_THAT((std::vector{&a, &b, &c}), ElementsAre(sent[0], sent[1], sent[2]));
            EXPECT_EQ(merged.Quantity, 7);
            EXPECT_EQ(merged.Track, middle);
            ++merges;
        });
    Run(0.4f);
    ASSERT_TRUE(game.IsMerging());
    // While the three come together no bucket can board, and the belt stands still, as the
    // unchanged X shows.
    EXPECT_FALSE(game.Select(At(4)));
    const float x = middle->X;
    Run(0.35f);
    EXPECT_EQ(middle->X, x);
    Run(0.2f);
    EXPECT_EQ(merges, 1);
    // The merged bucket, 1 + 2 + 4 = 7, and the fourth of the same colour remain.
    EXPECT_EQ(game.UsedSlots(), 2);
}

TEST_F(SessionTest, AGroupLeavesOnlyWhenAllItsMembersAreFull) {
    Start("1_4_101,2_4_101,3_4", "2222/3333/1111");
    const SandBucket* first = Send(0);
    Run(15);
    // The first bucket is full but has to wait: the sand for its partner lies behind colour 3,
    // which the bucket in column 2 takes away.
    EXPECT_EQ(first->Quantity, 0);
    EXPECT_EQ(game.Selected.size(), 2);
    Send(2);
    Run(30);
    EXPECT_EQ(game.State, SandGameState::Victory);
}

TEST_F(SessionTest, ABucketThatNeedsNothingFinishes) {
    // No landing grain can ever complete a bucket of quantity 0, so it has to finish by itself,
    // both on the belt and when removed by the prop.
    Start("2_0,1_4,3_0", "1111");
    Send(0);
    game.UseRemove(At(2));
    Send(1);
    Run(15);
    EXPECT_EQ(game.State, SandGameState::Victory);
}

TEST_F(SessionTest, GroupsThatCannotBoardDoNotHoldOffTheRevive) {
    // Colour 1 blocks the bottom in both layouts. Its bucket is either under five layers of ice or
    // a group member without a partner, so free slots are of no help.
    for (const char* layout : {"2_2_101,2_2_101 / 1_4_3_5", "2_4,1_4_101"}) {
        Start(layout, "2222/1111");
        Send(0);
        Run(1);
        EXPECT_EQ(game.State, SandGameState::Revive) << layout;
    }
}

TEST_F(SessionTest, AKeyOnItsWayToAFrontLockHoldsOffTheRevive) {
    // The boarded key bucket finds no sand of its colour and nothing else can board yet. The game
    // must wait until the key has opened column 1.
    Start("2_4_501,1_4_1", "2222/1111");
    Send(0);
    Run(3);
    Send(1);
    Run(20);
    EXPECT_EQ(game.State, SandGameState::Victory);
}

TEST_F(SessionTest, RevivesAddSlotsAndThenDrainTheBelt) {
    SandLevelConfig level = Layout("1_1,2_1,3_1,4_1,5_1,6_1,7_1,0_7");
    level.max = 7;
    // The zeros at the bottom keep the seven sent buckets from filling. The first revive adds the
    // seventh track, the maximum, so the second must drain the belt instead.
    Start(level, "1234567/0000000");
    for (int column = 0; column < 7; ++column) {
        if (column == 6) {
            ASSERT_EQ(game.State, SandGameState::Revive);
            game.Revive();
            EXPECT_EQ(game.Belt.Tracks.size(), 7);
        }
        while (game.Belt.FreeTrackCount() == 0) Run(0.1f);
        Send(column);
    }
    ASSERT_EQ(game.State, SandGameState::Revive);
    EXPECT_FALSE(game.UnlockSlot());
    game.Revive();
    EXPECT_EQ(game.ImmediatelyRemoving.size(), 7);
    Run(3);
    // The seven coloured grains are gone and the seven zeros remain.
    EXPECT_EQ(game.Progress(), 0.5f);
    EXPECT_TRUE(game.ImmediatelyRemoving.empty());
}

TEST_F(SessionTest, RemoveDrainsAnyFreeBoardBucketFromAnywhere) {
    Start("1_1_3,1_1_1,1_1_101,4_1 / ,,,2_9 / ,,,5_1", "2222/0000");
    // Ice, a lock and a group tie each keep their bucket from being removed.
    for (int column = 0; column < 3; ++column) EXPECT_FALSE(game.UseRemove(At(column)));
    SandBucket* bucket = At(3, 1);
    EXPECT_FALSE(game.UseMagnet(bucket));
    ASSERT_TRUE(game.UseRemove(bucket));
    // Taken from the middle of its column, the bucket lets 5 move up behind 4. It wants 9 grains
    // where the picture has 4, so it ends when they run out.
    EXPECT_EQ(ColumnText(3), "45");
    Run(2);
    EXPECT_TRUE(bucket->IsRemoved) << "its colour is gone, though it is not full";
    EXPECT_EQ(game.Progress(), 0.5f);
}

TEST_F(SessionTest, MagnetFreesTheSlotAndTheBucketCannotBoardAgain) {
    Start("2_4,1_4", "2222/1111");
    SandBucket* bucket = Send(0);
    ASSERT_TRUE(game.UseMagnet(bucket));
    EXPECT_EQ(game.UsedSlots(), 0);
    Run(0.3f);
    EXPECT_FALSE(game.Select(bucket));
    Run(2);
    EXPECT_TRUE(bucket->IsRemoved);
}

TEST_F(SessionTest, MagnetOnABucketThatItsFlightsFillJustFinishesIt) {
    Start("1_1", "1");
    SandBucket* bucket = Send(0);
    ASSERT_EQ(bucket->InFlightSandCount, 1);
    // The grain in flight already meets the demand, so nothing is left to pull in and the level is
    // won without another tick.
    EXPECT_TRUE(game.UseMagnet(bucket));
    EXPECT_TRUE(game.ImmediatelyRemoving.empty());
    EXPECT_EQ(game.State, SandGameState::Victory);
}

TEST_F(SessionTest, RefreshBringsTheWantedColourForwardAndTheKeyBeforeItsLock) {
    // The refresh shuffles at random, so one lucky order would prove little; twenty rounds make a
    // missing rule likely to show.
    for (int round = 0; round < 20; ++round) {
        Start("1_1,2_1,9_1_101 / 3_1,4_1 / 5_1,6_1", "6");
        ASSERT_TRUE(game.UseRefresh());
        EXPECT_FALSE(game.Select(At(0)));
        Run(0.7f);
        EXPECT_THAT((std::vector{At(0)->ColorId, At(1)->ColorId}), testing::Contains(6));
        EXPECT_EQ(At(0)->OpenAnimationVersion, 1);
        EXPECT_EQ(game.GetDisplayedColor(*At(0)), At(0)->ColorId);
        // The group member is not shuffled and keeps its column.
        EXPECT_EQ(ColumnText(2), "9");

        Start("1_1_1 / 2_1_501", "6");
        ASSERT_TRUE(game.UseRefresh());
        Run(0.7f);
        // The lock started in front of its key; afterwards the key bucket must come first, or the
        // column could never open.
        EXPECT_EQ(ColumnText(0), "21");
    }
}

TEST_F(SessionTest, ACombosGrainsGrowInWorthAndItsEndLowersTheBase) {
    Start("1_1", std::string(200, '2'));
    game.Target.RemoveColorByCount(2, 99);
    // 1.9 seconds is just inside the combo timeout of 2, so the hundredth grain still belongs to
    // the combo. After 2.1 seconds a new one starts, and its first grain brings just 1107 - 1102 =
    // 5.
    Run(1.9f);
    game.Target.RemoveColorByCount(2, 1);
    EXPECT_EQ(game.Score, 1102);
    Run(2.1f);
    game.Target.RemoveColorByCount(2, 1);
    EXPECT_EQ(game.ComboCount, 1);
    EXPECT_EQ(game.Score, 1107);
}

}  // namespace
}  // namespace velmoria
