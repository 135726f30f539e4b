/*
 * Checks how columns of buckets move up, refill and hold back their special buckets. Each test
 * starts a session from a layout and a picture, lets buckets leave by Send, Select or UseRemove,
 * and reads the columns back as text, one character per cell with a dot for a placeholder. Run
 * moves time on where an effect ends later than its cause.
 */
#include <set>

#include "support/TestLevel.h"

namespace velmoria {
namespace {

using ColumnsTest = SessionTest;

TEST_F(ColumnsTest, SkippedCellsLeaveNoHoleAndColumnsRefillFromTheirQueues) {
    game.Config.PrimaryRows = 2;
    // The second column skips its gap, so 5 stands right behind 2. The first shows two buckets
    // while 4 waits in the queue, hidden until it gets to the front.
    Start("1_3,2_3 / 3_3, / 4_3_2,5_3", "0");
    EXPECT_EQ(ColumnText(0), "13");
    EXPECT_EQ(ColumnText(1), "25");
    Send(0);
    EXPECT_EQ(ColumnText(0), "34");
    EXPECT_FALSE(At(0, 1)->IsRevealed);
    Send(0);
    EXPECT_TRUE(At(0)->IsRevealed);
    EXPECT_TRUE(At(0)->IsOpen);
}

TEST_F(ColumnsTest, ShufflingMovesOnlyPlainBucketsWithinTheirRowBehindTheFront) {
    SandLevelConfig level = Layout("1_1,2_1,3_1 / 4_1,5_1_2,6_1");
    level.hezi_random = 1;
    std::set<std::string> seen;
    for (int start = 0; start < 20; ++start) {
        Start(level, "0");
        seen.insert(ColumnText(0) + ColumnText(1) + ColumnText(2));
    }
    // The front row and the hidden 5 stay put, so 4 and 6 can merely swap.
    EXPECT_THAT(seen, testing::ElementsAre("142536", "162534"));
}

TEST_F(ColumnsTest, TheLastBucketOfAColourGrowsButNeverShrinks) {
    // Colour 1 has 7 cells and buckets for 2 + 1, so its last one grows to 5. Colour 2 has 3
    // cells, yet its 9 stays.
    Start("1_2,2_9 / 1_1", "11111/11222");
    EXPECT_EQ(At(0, 0)->Quantity, 2);
    EXPECT_EQ(At(0, 1)->Quantity, 5);
    EXPECT_EQ(At(1)->Quantity, 9);
}

TEST_F(ColumnsTest, IceLosesALayerWithEveryBucketThatLeaves) {
    Start("1_1_3_2,2_1,3_1 / ,4_1_5", "0");
    EXPECT_FALSE(game.Select(At(0)));
    Send(2);
    EXPECT_EQ(At(0)->IceRemaining, 1);
    ASSERT_TRUE(game.Select(At(1, 1))) << "a fly bucket leaves from any row";
    // The last layer is gone, but the bucket opens only after about half a second.
    Run(0.45f);
    EXPECT_FALSE(At(0)->CanInteract());
    Run(0.1f);
    EXPECT_TRUE(game.Select(At(0)));
}

TEST_F(ColumnsTest, AKeyIsHeldUntilALockReachesTheFront) {
    Start("1_1_501,2_1 / ,3_1_1", "0");
    EXPECT_TRUE(game.HasKeyElements);
    Send(0);
    Run(1.05f);
    EXPECT_EQ(game.KeyCount, 0);
    Run(1);
    EXPECT_EQ(game.KeyCount, 1);
    // The lock takes the key at once, yet stays shut for another second while the key travels.
    Send(1);
    EXPECT_EQ(game.KeyCount, 0);
    Run(1);
    EXPECT_FALSE(game.Select(At(1)));
    Run(0.1f);
    EXPECT_TRUE(game.KeyMotions.empty());
    EXPECT_TRUE(game.Select(At(1)));
}

TEST_F(ColumnsTest, AHugeBucketAdvancesOnlyWhenBothItsColumnsAreClear) {
    Start("1_1,2_1 / 7_1_601,7_2_601 / 7_3_601,7_4_601 / 3_1,4_1", "0");
    SandBucket* huge = At(0, 1);
    // The four parts add up: 1 + 2 + 3 + 4.
    EXPECT_EQ(huge->Quantity, 10);
    Send(0);
    // The dot keeps the place of the bucket that left, as 2 still blocks the other column.
    EXPECT_EQ(ColumnText(0), ".773");
    EXPECT_FALSE(game.Select(huge));
    Send(1);
    EXPECT_EQ(ColumnText(0), "773");
    Send(0);
    EXPECT_EQ(ColumnText(0) + ColumnText(1), "34");
    // The two plain buckets take a slot each and the huge one takes two.
    EXPECT_EQ(game.UsedSlots(), 4);
    EXPECT_NEAR(huge->X(), (huge->Track->X + huge->SecondTrack->X) / 2, 1e-4);
}

TEST_F(ColumnsTest, AHugeBucketMustBeASquareOfOneColour) {
    for (const char* layout :
         {"1_1_601,1_1_601 / 1_1_601", "1_1_601,1_1_601 / 1_1_601,2_1_601",
          "1_1_601,1_1_601 / 1_1_601,3_1 / ,1_1_601", "1_1_601,,1_1_601 / 1_1_601,,1_1_601",
          "1_1_601,1_1_601,1_1_601 / 1_1_601,1_1_601"}) {
        SandLevelConfig level = Layout(layout);
        level.id = 12;
        EXPECT_THAT([&] { Start(level, "0"); },
                    testing::ThrowsMessage<std::logic_error>(
                        testing::StrEq("Invalid 2x2 huge bucket group in level 12: 601")));
    }
}

// When the front one leaves, the one behind it is renumbered by the longer of its two columns, and
// then looks for a placeholder in front of it beyond the end of the shorter one.
TEST_F(ColumnsTest, AHugeBucketLooksForwardNoFurtherThanTheEndOfAColumn) {
    Start(
        "1_1,2_1 / 1_1,2_1 / 1_1,2_1 / 7_1_601,7_1_601 / 7_1_601,7_1_601 / "
        "8_1_602,8_1_602 / 8_1_602,8_1_602",
        "0");
    for (int bucket = 0; bucket < 3; ++bucket) ASSERT_TRUE(game.UseRemove(At(0)));
    // The second column still holds its three 2s, so three placeholders stay in front of the huge
    // bucket.
    ASSERT_EQ(ColumnText(0), "...7788");
    SandBucket* front = At(0, 3);
    SandBucket* behind = At(0, 5);
    ASSERT_TRUE(game.UseRemove(front));
    EXPECT_THAT(game.ImmediatelyRemoving, testing::Contains(front));
    // A huge bucket stands twice in each of its columns, so any other count means that a copy was
    // lost or added.
    for (const int column : {0, 1}) EXPECT_EQ(std::ranges::count(game.Columns[column], behind), 2);
}

TEST_F(ColumnsTest, AHugeBucketThatHasLeftIsNotPlacedAgainByALateCopy) {
    game.Config.PrimaryRows = 2;
    Start("1_1,2_1 / 1_1,2_1 / 1_1,3_1 / 7_1_601,7_1_601 / 7_1_601,7_1_601", "0");
    game.UseRemove(At(0));
    game.UseRemove(At(0));
    ASSERT_EQ(ColumnText(1), "2277");
    // Waiting here are 3 and two copies of the huge bucket. Once that has left, its copies are
    // dropped and 3 alone moves up.
    ASSERT_EQ(game.PendingColumn(1).size(), 3);
    game.UseRemove(At(1, 2));
    EXPECT_EQ(ColumnText(0), "1");
    EXPECT_EQ(ColumnText(1), "223");
    EXPECT_TRUE(game.PendingColumn(1).empty());
}

}  // namespace
}  // namespace velmoria
