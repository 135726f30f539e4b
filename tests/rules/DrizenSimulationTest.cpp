/*
 * Plays a board of falling sand shapes through real ticks and checks where grains rest, what they
 * score and when the game ends. The fixture records score and death events, puts a solid block
 * into shape slot 0, drops it and ticks until a condition holds. Tests also write sand straight
 * into the flags, where 0 is an empty cell and the board is 80 cells wide and 100 high.
 */
#include <set>

#include "subgame/model/DrizenSimulation.h"
#include "support/TestLevel.h"

namespace velmoria {
namespace {

using testing::ElementsAre;

class DrizenTest : public testing::Test {
protected:
    DrizenTest() {
        game.Reset({1, 3}, 0.85);
        // These subscriptions have to survive a later Reset, because one test resets the board
        // again and still waits for its death to be counted.
        game.Scored.Subscribe(
            [this](int value, int combo, SandCell, int) { scores.emplace_back(value, combo); });
        game.Died.Subscribe([this] { ++deaths; });
    }

    /// Drops a solid block of the palette's first colour.
    bool DropBlock(int width, int height, int x) {
        game.Shapes[0] = std::make_shared<DrizenShape>(
            DrizenShape{width, height, 0, std::vector(width * height, 1),
                        std::vector<Color32>(width * height)});
        return game.Drop(0, x, 0);
    }

    // Rows are half open, so endRow 100 reaches the bottom. The fill relies on cells being stored
    // row by row, and it leaves Colors untouched.
    void Fill(int firstRow, int endRow, int flag) {
        std::fill(game.Flags.begin() + game.Cell(0, firstRow),
                  game.Flags.begin() + game.Cell(0, endRow), flag);
    }

    // Checks the condition before each tick, so frames stays 0 if it already holds. The 2000 frame
    // limit turns a board that never gets there into a failure; the assertion leaves this helper
    // but not the calling test.
    void RunUntil(const std::function<bool()>& done) {
        for (frames = 0; !done() && frames < 2000; ++frames) game.Tick(FrameSeconds);
        ASSERT_TRUE(done());
    }
    void Land() {
        RunUntil([this] { return game.Drops.empty(); });
    }
    int Grains() const {
        return game.CellCount - static_cast<int>(std::ranges::count(game.Flags, 0));
    }

    DrizenSimulation game{1};
    std::vector<std::pair<int, int>> scores;
    int deaths = 0;
    int frames = 0;
};

TEST_F(DrizenTest, TheDeathRowFollowsTheHeight) {
    // A height of 0.85 leaves 15 of the 100 rows above the limit. Heights outside the board are
    // clamped, so 1.5 gives row 0 and 0.0 gives the last row, 99.
    for (const auto& [high, row] : {std::pair{0.85, 15}, {1.5, 0}, {0.0, 99}}) {
        game.Reset({1}, high);
        EXPECT_EQ(game.HeightLimit, row);
    }
    EXPECT_THROW(game.Reset({}, 0.85), std::invalid_argument);
}

TEST_F(DrizenTest, OffersTwelveOutlinesAndOneInTheSurfaceColour) {
    game.Reset({1, 2, 3, 4, 5, 6}, 0.85);
    Fill(60, 100, 1);
    // Five rows of flag 4 cover forty rows of flag 1, so the surface colour is not the commonest
    // one. Flags are one above the shape's colour index, hence the 3 expected below.
    Fill(55, 60, 4);
    std::set<std::string> outlines;
    for (int deal = 0; deal < 200; ++deal) {
        game.NextShapes();
        EXPECT_TRUE(
            std::ranges::any_of(game.Shapes, [](auto& shape) { return shape->Color == 3; }));
        const DrizenShape& shape = *game.Shapes[0];
        std::string outline;
        for (int y = 0; y < shape.Height; y += shape.BlockGrains) {
            for (int x = 0; x < shape.Width; x += shape.BlockGrains) {
                outline += shape.HasGrain(x, y) ? '1' : '0';
            }
            outline += '/';
        }
        outlines.insert(outline);
    }
    EXPECT_THAT(outlines,
                testing::UnorderedElementsAre("1111/", "11/11/", "010/111/", "011/110/", "110/011/",
                                              "100/111/", "001/111/", "10/11/10/", "10/11/01/",
                                              "01/11/10/", "11/10/10/", "10/10/11/"));
}

TEST_F(DrizenTest, AShapeLandsColumnByColumn) {
    game.Flags[game.Cell(10, 99)] = 2;
    // Column 10 already holds a grain, so its half of the block rests on rows 97 and 98 while
    // column 11 reaches 98 and 99. The check runs inside the event, before later ticks can move
    // the sand.
    game.Landed.Subscribe([this](int) {
        EXPECT_EQ(game.Flags[game.Cell(10, 97)], 1);
        EXPECT_EQ(game.Flags[game.Cell(11, 97)], 0);
        EXPECT_EQ(game.Flags[game.Cell(11, 99)], 1);
    });
    EXPECT_FALSE(DropBlock(2, 2, 79));
    ASSERT_TRUE(DropBlock(2, 2, 10));
    Land();
    EXPECT_EQ(Grains(), 5);
    EXPECT_THAT(scores, ElementsAre(std::pair(36, 0)));
}

TEST_F(DrizenTest, ASixthDropRemovesTheOldest) {
    // No tick runs between the drops, so six would be falling at once. The first vanishes without
    // landing, which leaves five grains.
    for (int x = 0; x < 6; ++x) DropBlock(1, 1, x);
    Land();
    EXPECT_EQ(game.Flags[game.Cell(0, 99)], 0);
    EXPECT_EQ(Grains(), 5);
}

TEST_F(DrizenTest, ABandFromWallToWallIsClearedAndChains) {
    // A bar of 79 leaves one column open and must not clear; the single grain at column 79 closes
    // it.
    DropBlock(79, 1, 0);
    Land();
    EXPECT_FALSE(game.Animating());
    DropBlock(1, 1, 79);
    Land();
    ASSERT_TRUE(game.Animating());
    // This full row arrives during the first clear, so it goes in a second one with combo 2. The
    // total is 36 + 36 + 80 + 80 = 232.
    Fill(98, 99, 2);
    RunUntil([this] { return !game.Animating(); });
    EXPECT_NEAR(frames * FrameSeconds, 0.6, 0.02);
    RunUntil([this] { return Grains() == 0; });
    EXPECT_THAT(scores, ElementsAre(std::pair(36, 0), std::pair(36, 0), std::pair(80, 1),
                                    std::pair(80, 2)));
    EXPECT_EQ(game.Score, 232);
}

TEST_F(DrizenTest, SandSettledInTheDeathRowEndsTheGameUntilARevive) {
    // Row 16 is just below the death row, 15. The grain dropped on this flat surface comes to rest
    // in row 15 and ends the game.
    Fill(16, 100, 2);
    game.Tick(FrameSeconds);
    EXPECT_FALSE(game.GameOver);
    DropBlock(1, 1, 5);
    RunUntil([this] { return deaths == 1; });
    EXPECT_EQ(game.Colors.back(), (Color32{128, 128, 128, 255}));
    EXPECT_FALSE(DropBlock(1, 1, 5));

    game.ClearForRevive();
    EXPECT_EQ(game.Score, 36);
    EXPECT_TRUE(DropBlock(1, 1, 5));
}

TEST_F(DrizenTest, ADropThatDoesNotFitAtTheTopIsStampedAndEndsTheGame) {
    // Just row 0 is free, so the lower half of the block overlaps sand. Drop reports failure but
    // still overwrites cell (1, 1), and the death follows in a later tick.
    Fill(1, 100, 2);
    EXPECT_FALSE(DropBlock(2, 2, 0));
    EXPECT_EQ(game.Flags[game.Cell(1, 1)], 1);
    RunUntil([this] { return deaths == 1; });
}

// The screen holds back a victory for as long as the board is animating.
TEST_F(DrizenTest, ABoardThatDiesDuringAClearComesToRest) {
    game.Reset({1, 3}, 1);
    // Rows 0 and 1 are free. The bar lands in row 1 and starts a clear, so the block two rows high
    // no longer fits and the board dies in mid-animation.
    Fill(2, 100, 2);
    DropBlock(80, 1, 0);
    Land();
    ASSERT_TRUE(game.Animating());
    EXPECT_FALSE(DropBlock(2, 2, 0));
    RunUntil([this] { return deaths == 1; });
    EXPECT_FALSE(game.Animating());
}

}  // namespace
}  // namespace velmoria
