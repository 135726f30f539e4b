/*
 * Plays the sand game inside a running app: gestures on the board, scoring, the pause behind the
 * settings, new shapes for a video, victory, faulty level rows and the list that leads to the
 * game. SubGamePlayer opens the game and hands out its view and its simulation, whose state the
 * tests read and sometimes set by hand. A test that needs a level of its own calls SetRow before
 * it enters, because the row has to be in place when the game starts.
 */
#include <gmock/gmock.h>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortUIFlow.h"
#include "support/game/SubGamePlayer.h"

namespace velmoria {
namespace {

constexpr int Columns = DrizenSimulation::Width;
constexpr int Rows = DrizenSimulation::Height;

struct SubGame : testing::Test, GameHarness {
    // Quits before it writes, so that the table is not swapped under a running game. The new table
    // holds row 101 and no other.
    void SetRow(const std::string& row) {
        Quit();
        host.WriteAsset(PortConfig::Raw + "game_drizen_enter/bundles/configs/levelDRIZENCfg.json",
                        R"({"101": )" + row + "}");
    }
    void Open() {
        player.OpenList();
        TapLabel("开始游戏");
        WaitForView(UIID::PanelSubGame);
    }
    /// The column at which the shape falls that `gesture` lets go.
    int ColumnOf(const std::function<void()>& gesture) {
        // Starts from a cleared board, so that a shape dropped by an earlier gesture is not
        // counted with this one.
        player.Simulation().ClearForRevive();
        gesture();
        const auto& drops = player.Simulation().Drops;
        // No drop, or more than one, gives -1. No expectation names that column, so such a gesture
        // fails its test.
        return drops.size() == 1 ? drops[0].X : -1;
    }

    SubGamePlayer player{*this};
};

TEST_F(SubGame, AShapeFallsWhereItIsTappedOrSlidAndStaysOnTheBoard) {
    screenSize = {1080, 2400};
    player.Enter();
    // Distances are given in canvas units and turned into pixels by this scale, so the expected
    // columns do not depend on the pixel size of the screen.
    const float scale = CanvasScaleAt(player.View().BoardRect());
    const Vec2 from = player.PointOf(1) + Vec2(4 * scale, 0);
    const auto slide = [&](float units) {
        return ColumnOf([&] { Drag(from, from + Vec2(units * scale, 0)); });
    };

    EXPECT_EQ(ColumnOf([&] { Tap(from); }), 40);
    // 64 units to the left move the drop from column 40 to 20. The slides of 300 run past the
    // edges, where the column is held at 0 or at the last one that still leaves room for the whole
    // width of the shape.
    EXPECT_EQ(slide(-64), 20);
    EXPECT_EQ(slide(-300), 0);
    const int width = player.Simulation().Shapes[1]->Width;
    EXPECT_EQ(slide(300), Columns - width);
}

TEST_F(SubGame, LandedSandIsDrawnAtTheBottom) {
    player.Enter();
    Release(player.Hold(0, 0));
    StepSeconds(2);

    const Node& board = player.View().BoardRect();
    // Local coordinates have their origin in the middle of the board, so minus half the size is
    // the lower left corner. Four units inwards lies the grain of column 0 in the last row.
    const Vec2 corner = LocalToScreen(board, 4.0f - board.rect.Size() / 2.0f);
    const Color32 grain = player.Simulation().Colors[DrizenSimulation::Cell(0, Rows - 1)];
    EXPECT_TRUE(IsNear(PixelAt(Screenshot(), corner), grain));
    EXPECT_EQ(TextOf("curScoreLabel"), "36");
}

TEST_F(SubGame, SettingsStopTheSand) {
    player.Enter();
    Release(player.Hold(0, 30));
    TapNode("shez");
    // Read once the settings are open, so that steps made before the pause do not count.
    const int version = player.Simulation().Version;
    StepSeconds(2);
    EXPECT_EQ(player.Simulation().Version, version);

    TapLabel("继续游戏");
    StepSeconds(1);
    EXPECT_GT(player.Simulation().Version, version);
}

TEST_F(SubGame, OnlyAWatchedVideoDealsNewShapes) {
    host.isAndroid = true;
    SeedLevel(8);
    Launch();
    TapLabel("登录并开始");
    WaitForScreen();
    UIMgr::Instance()->OpenView(UIID::PanelSubGame);
    player.WaitForPlay();
    const auto offered = player.Simulation().Shapes;
    // The failure has to come first: both rounds compare with the shapes offered at the start, and
    // a success replaces them.
    for (const auto reply : {ScriptedBridge::Reply::Fail, ScriptedBridge::Reply::Succeed}) {
        host.bridge.Script("ShowRewardVideo", reply);
        TapLabel("换一批");
        StepSeconds(1);
        EXPECT_TRUE(player.View().CanDrag());
        EXPECT_EQ(player.Simulation().Shapes == offered, reply == ScriptedBridge::Reply::Fail);
    }
    EXPECT_EQ(User().Sand().adRecord.Get("3001"), 1);
}

TEST_F(SubGame, DyingWithTheTargetReachedIsOnlyAVictory) {
    SetRow(R"({"score": 36, "color_type": [3], "high": 0.01})");
    player.Enter();
    // A lone grain on the floor ends the game, in the frame in which the score comes in.
    player.Simulation().Flags.back() = 1;
    player.Simulation().Score = 36;
    // A tick of zero time is enough to notice the grain above the limit. The score is announced
    // after that, so the game is already over when the victory becomes known.
    player.Simulation().Tick(0);
    ASSERT_TRUE(player.Simulation().GameOver);
    player.Simulation().Scored.Raise(36, 0, {0, 0}, 0);

    WaitForView(UIID::PanelSubGameVictory);
    EXPECT_FALSE(IsOpen(UIID::PanelSubGameRevive));
    EXPECT_EQ(User().GetSandRecord("drizenPass"), 1);
}

TEST_F(SubGame, ATargetOfNothingIsReachedAtOnce) {
    // With a target of 0 the progress must read 100% without a score. The colour is written as a
    // string here, which is taken like the number 3.
    SetRow(R"({"score": 0, "color_type": ["3"]})");
    Open();
    WaitForView(UIID::PanelSubGameVictory);
    EXPECT_EQ(TextOf("progressLabel"), "100%");
}

TEST_F(SubGame, ABadRowIsReportedAndLeavesTheViewWithoutPlay) {
    // The faults are a row without colours, a colour that is no whole number, and a height written
    // with a decimal comma. Each must be logged exactly once.
    for (const auto& [row, error] : {std::pair{"{}", "at least one colour"},
                                     {R"({"color_type": [3, 1.5]})", "no integer: 1.5"},
                                     {R"({"color_type": [3], "high": "0,8"})", "no number: 0,8"}}) {
        SetRow(row);
        Open();
        StepSeconds(1);
        EXPECT_FALSE(player.View().CanDrag()) << row;
        EXPECT_EQ(log.TakeErrors(error), 1) << row;
    }
}

TEST_F(SubGame, TheListUnlocksAfterItsLevelAndOtherCardsOnlyToast) {
    player.OpenList(5);
    TapNode("unlockBtn");
    // The locked card carries the same words as its toast, so the toast is there once the text is
    // found twice.
    WaitUntil("the toast", [&] { return std::ranges::count(Labels(), "通关主线5关后解锁") == 2; });
    TapLabel("正在开发...");
    WaitForLabel("正在开发中，敬请期待...");
    EXPECT_FALSE(IsOpen(UIID::PanelSubGame));

    player.OpenList(6);
    PortUIFlow::ShowPopup(UIID::PanelSubGameEntry);  // opened again, it does not double its cards
    StepSeconds(1);
    EXPECT_EQ(FindNode("unlockBtn"), nullptr);
    EXPECT_EQ(std::ranges::count(Labels(), "流沙方块"), 1);
    EXPECT_EQ(std::ranges::count(Labels(), "待开发..."), 1);
}

}  // namespace
}  // namespace velmoria
