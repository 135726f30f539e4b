/*
 * Checks the flowing sand and the controller that takes grains out of it. SandBoard is run in step
 * with a plain reference board, and cells, colours, events, version and settled state have to
 * match after each round. Small hand-made boards then pin down the direction of sliding, ties
 * between colours, the order of extraction and the entry of additional sand from above.
 */
#include "support/PlainSandBoard.h"
#include "support/SandFlowScript.h"
#include "support/TestLevel.h"

namespace velmoria {
namespace {

using testing::ElementsAre;

// The same script on both boards, with every event written down.
struct Twins {
    Twins(int width, int height, int steps)
        : board(width, height, steps), plain(width, height, steps) {
        board.Flowed.Subscribe([this] { boardEvents += 'f'; });
        board.SandSettled.Subscribe([this] { boardEvents += 's'; });
        plain.Flowed.Subscribe([this] { plainEvents += 'f'; });
        plain.SandSettled.Subscribe([this] { plainEvents += 's'; });
    }

    // Runs the action once per board, so random values must be drawn before the call; drawn
    // inside, they would differ and the boards would part.
    void Both(const auto& action) {
        action(board);
        action(plain);
    }

    // The event texts cover the whole run, so a missing or swapped event makes this and later
    // comparisons fail.
    bool Agree() const {
        return std::ranges::equal(board.Flags(), plain.Flags()) &&
               std::ranges::equal(board.Colors(), plain.Colors()) && boardEvents == plainEvents &&
               board.Version() == plain.Version() && board.Settled() == plain.Settled();
    }

    SandBoard board;
    PlainSandBoard plain;
    std::string boardEvents;
    std::string plainEvents;
};

TEST(SandBoard, FlowsLikeThePlainScanAtEveryWordBoundary) {
    Random random(5);
    // The widths lie on and beside multiples of 64, where a row begins another word. Width 2 also
    // covers a board of a single row.
    for (const int width : {1, 2, 7, 63, 64, 65, 127, 128, 129, 131, 192}) {
        const int height = width == 2 ? 1 : 14;
        Twins twins(width, height, 2);
        for (int round = 0; round < 60; ++round) {
            for (int edit = random.Next(2 * width + 1); edit > 0; --edit) {
                const int x = random.Next(width);
                const int y = random.Next(height);
                const int flag = random.Next(-2, 3);
                const Color32 color = SandPalette::RandomShade(flag, random);
                twins.Both([&](auto& board) { board.SetPixelColor(x, y, flag, color); });
            }
            // Without the wake-up the edits lie partly outside the window of active rows.
            if (const int steps = random.Next(-3, 5); steps >= 0) {
                twins.Both([steps](auto& board) { board.DirectExecute(steps); });
            }
            twins.Both([](auto& board) { board.Tick(); });
            ASSERT_TRUE(twins.Agree()) << "width " << width << ", round " << round;
        }
    }
}

TEST(SandBoard, EmptiesAPictureLikeThePlainScan) {
    Twins twins(72, 48, 2);
    SandFlowScript fast(twins.board, 2);
    SandFlowScript slow(twins.plain, 2);
    for (bool more = true; more;) {
        // Both scripts start from the same seed. The last step is compared as well, since the loop
        // condition is read after the check.
        more = fast.Step();
        slow.Step();
        ASSERT_TRUE(twins.Agree());
    }
}

TEST(SandBoard, BlockedGrainsSlideTowardTheMiddle) {
    // Column 2 is the middle of five. Grains at 1 and 3 slide to it, while one already there goes
    // left to 1.
    for (const auto& [from, to] : {std::pair{1, 2}, {2, 1}, {3, 2}}) {
        SandBoard board(5, 2, 1);
        board.SetPixelColor(from, 0, 7, {});
        board.SetPixelColor(from, 1, 1, {});
        board.Tick();
        EXPECT_EQ(board.GetFlag(to, 1), 7) << from;
    }
}

TEST(SandBoard, TheColourThatFirstReachesTheHighestCountIsTheMost) {
    SandBoard board(4, 1, 1);
    // Both colours end with two grains, but scanning from the left 5 has its second at x = 2 and 2
    // has it at x = 3. Asking for more rows than exist is allowed, and zero rows give -1.
    for (int x = 0; const int flag : {2, 5, 5, 2}) board.SetPixelColor(x++, 0, flag, {});
    EXPECT_EQ(board.GetMostFlagInBottomRows(9), 5);
    EXPECT_EQ(board.GetMostFlagInBottomRows(0), -1);
}

class TargetTest : public testing::Test {
protected:
    // Declared before target, which is built with a reference to it.
    Random random{1};
    SandTargetController target{random};
};

TEST_F(TargetTest, ExtractsFromTheBottomRightOfItsWindow) {
    target.Initialize({.line = 2}, Picture("1111111/1111111/1112111"));
    std::vector<int> reports;
    target.Removed.Subscribe([&](int count) { reports.push_back(count); });
    // Cells are taken from right to left, then one row up. The grain of colour 2 at (3, 2) is
    // passed over, and column 1 lies outside the window, so the fourth grain comes from row 1.
    EXPECT_THAT(target.ExtractBottomPixelsByRange(1, 5, 5, 3, 0),
                ElementsAre(SandCell{5, 2}, SandCell{4, 2}, SandCell{2, 2}, SandCell{5, 1},
                            SandCell{4, 1}));
    // Finding no grain returns an empty list and sends no report.
    EXPECT_THAT(target.ExtractBottomPixelsByRange(9, 5, 5, 3, 0), ElementsAre());
    EXPECT_THAT(reports, ElementsAre(5));
    EXPECT_TRUE(target.Board->Settled());
    EXPECT_FLOAT_EQ(target.Progress(), 5.0f / 21);
}

TEST_F(TargetTest, TopUpIsDealtRoundTheColumnsAndEntersOnlyWhileSandFlows) {
    target.Initialize({.sz_left = {7, 9}}, Picture("1111/2222"));
    EXPECT_EQ(target.TotalCount, 18);
    // Eight picture grains are topped up to 18, five each of 7 and 9. Dealing over four columns
    // gives column 0 two 7s and then a 9; the list is used from its back, so the 7s enter first.
    EXPECT_THAT(target.ColorsToGenerate[0], ElementsAre(9, 7, 7));
    target.Board->Tick();
    EXPECT_EQ(target.Board->CountFlag(7), 0);

    target.ExtractBottomPixelsByRange(2, 1, 0, 0, 0);
    target.Board->Tick();
    EXPECT_EQ(target.Board->GetFlag(0, 0), 7);
    // Grains still waiting above the board can be removed too and are reported in row -1.
    EXPECT_THAT(target.RemoveColorByCount(7, 3),
                ElementsAre(SandCell{0, 0}, SandCell{0, -1}, SandCell{1, -1}));
    EXPECT_EQ(target.GetRemainingCount(7), 2);
}

}  // namespace
}  // namespace velmoria
