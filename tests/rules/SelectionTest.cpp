#include "support/TestLevel.h"

namespace velmoria {
namespace {

class SelectionTest : public SessionTest {
protected:
    /// Starts with a belt that stands still and carries `riders`, front first: "." is a free track,
    /// "88" a huge bucket, "99" a connection group and any other digit a plain bucket.
    /// Column 0 then holds a group of `size` buckets of colour 7.
    void StartWithBelt(std::string_view riders, int size) {
        std::string layout = "7_1_101,8_1_601,8_1_601,9_1_102,9_1_102,1_1,2_1 /";
        layout += "7_1_101,8_1_601,8_1_601";
        for (int row = 2; row < size; ++row) layout += "/7_1_101";
        game.Initialize(Layout(layout), Picture("0"));
        game.Belt.Paused = true;
        Run(0.3f);
        for (const auto& [color, column] : {std::pair{'8', 1}, {'9', 3}, {'1', 5}, {'2', 6}}) {
            if (riders.find(color) != std::string_view::npos) Send(column);
        }
        for (SandBucket* bucket : game.Selected) game.Belt.Release(*bucket);
        for (SandBucket* bucket : game.Selected) {
            std::size_t at = riders.find(static_cast<char>('0' + bucket->ColorId));
            if (!game.Belt.Tracks[at].IsFree()) ++at;
            if (bucket->IsHuge()) {
                game.Belt.OccupyPair(game.Belt.Tracks[at], game.Belt.Tracks[at + 1], *bucket);
            } else {
                game.Belt.Occupy(game.Belt.Tracks[at], *bucket);
            }
        }
        ASSERT_EQ(BeltText(), riders);
    }
};

TEST_F(SelectionTest, MakesRoomForAGroup) {
    struct Case {
        const char* before;
        int size;
        const char* after;
    };
    const Case cases[] = {
        {".1..2.", 2, ".1772."},  // the first free window
        {".1..2.", 3, "77712."},  // the frontmost of the emptiest windows
        {".99.1.", 2, "19977."},  // never one that splits a group
        {"..88..", 2, "..8877"},  // with a huge bucket, the rearmost window
        {"88.1..", 3, "881777"},  {"88.99.", 2, "887799"},  // a group is shifted whole
        {".88.99", 2, "refused"},
    };
    for (const auto& [before, size, after] : cases) {
        StartWithBelt(before, size);
        EXPECT_EQ(game.Select(At(0)) ? BeltText() : "refused", after) << before;
    }
}

TEST_F(SelectionTest, SlotsLimitWhatBoards) {
    SandLevelConfig level = Layout("1_1,2_1_601,2_1_601 / 3_1,2_1_601,2_1_601 / 4_1");
    level.init = 2;
    Start(level, "0");
    EXPECT_FALSE(game.Select(At(0, 1)));
    SandBucket* first = Send(0);
    EXPECT_TRUE(game.Belt.NearFullWarning);
    EXPECT_FALSE(game.Select(first));
    EXPECT_FALSE(game.Select(At(1)));
    Send(0);
    EXPECT_EQ(game.Belt.SpeedState, BeltSpeedState::Full);
    EXPECT_FALSE(game.Select(At(0)));
    EXPECT_EQ(game.State, SandGameState::InGame) << "tracks count, not slots";
}

TEST_F(SelectionTest, AGroupBoardsRightmostOrFrontmostFirst) {
    const std::pair<const char*, const char*> cases[] = {
        {"1_1_101,4_1,2_1_101,3_1_101", "321"},
        {"1_1_101 / 2_1_101 / 3_1_101", "123"},
        {"1_1_101 / 2_1_101 / 4_1 / 3_1_101", ""},
        {"1_1_101,4_1 / ,2_1_101", ""},
        {"1_1_101", ""},
        {"1_1_101,2_1_101 / 4_1 / 4_1 / 4_1 / 4_1 / 4_1 / 3_1_101", ""},  // one is still queued
    };
    SandGameSession::BucketList boarded;
    game.SelectedBucket.Subscribe([&](SandBucket& bucket) { boarded.push_back(&bucket); });
    for (const auto& [layout, order] : cases) {
        boarded.clear();
        Start(layout, "0");
        game.Select(At(0));
        EXPECT_EQ(Colors(boarded), order) << layout;
        EXPECT_THAT(BeltText(), testing::StartsWith(order));
    }
}

TEST_F(SelectionTest, ATimedOverrideDeepensTheWindowForAWhile) {
    SandLevelConfig level = Layout("1_9,3_1");
    level.random = {4, 2.9f, 3};
    Start(level, "1111/2222");
    const SandBucket* bucket = Send(0);
    Run(3.5f);
    EXPECT_EQ(bucket->AbsorbColOverride, 3);
    EXPECT_LT(bucket->Quantity, 9);
    Run(0.2f);
    EXPECT_EQ(bucket->AbsorbRowOverride, 0);

    level.random = {4, 2, -1};
    Start(level, "1111/2222");
    EXPECT_EQ(Send(0)->AbsorbRowOverride, 0);
}

}  // namespace
}  // namespace velmoria
