/*
 * Covers the way into a level and out of it: broken data, slow or interrupted loading, the choice
 * of the level and the notices shown at its start. The fixture is used without a SetUp of its own,
 * so a test plays the shipped levels unless it writes one. Flow calls only start a change of
 * screen, so the tests step or wait before they look at the result.
 */
#include <map>

#include "engine/tween/Tweens.h"
#include "screens/level/LevelFixture.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

using LevelStartTest = LevelFixture;

TEST_F(LevelStartTest, ABrokenLevelOffersTheWayHomeAndLeavesTheSaveAlone) {
    // By what the log must say.
    const std::map<std::string, std::function<void()>> faults{
        {"stripes.json", [&] { host.RemoveAsset(PictureAddress); }},
        {"points", [&] { host.WriteAsset(PictureAddress, R"({"points": 7})"); }},
        {"level 101", [&] { WriteLevel("1", R"(["1_20"])"); }},
        {"configs/.json", [&] { WriteLevel("1", R"([["1_20"]])", R"({"reward": 5})"); }},
    };
    for (const auto& [reason, damage] : faults) {
        SCOPED_TRACE(reason);
        Quit();
        // A sound level is written first, which undoes the damage of the round before, such as the
        // removed picture. The save is read before the attempt, to compare with afterwards.
        WriteLevel("1", R"([["1_20"]])");
        damage();
        SeedLevel(5);
        Boot();
        const Json save = StoredSave();

        PortUIFlow::EnterGame(0);
        WaitForLabel("加载失败，请返回主页重试", 2);
        EXPECT_GE(log.TakeErrors(reason), 1);
        TapLabel("返回主页");
        WaitForScreen();
        EXPECT_TRUE(IsOpen(UIID::PanelHome));
        EXPECT_FALSE(IsOpen(UIID::PanelGame));
        EXPECT_EQ(StoredSave(), save);
    }
}

TEST_F(LevelStartTest, AWorldThatNeverLoadsFailsAfterThirtySeconds) {
    host.RemoveAsset("@Pelora/Prefabs/level/entities/key.prefab");
    Launch();
    WaitForLabel("返回主页", 40);
    StepSeconds(1);
    EXPECT_GE(log.TakeErrors("key.prefab"), 1);
    EXPECT_EQ(log.TakeErrors("Original 3D world could not finish loading."), 1);
    EXPECT_FALSE(player.View().IsReady());
}

TEST_F(LevelStartTest, TimeInTheBackgroundDoesNotCountAgainstTheStartUp) {
    Enter(4);
    PortUIFlow::EnterGame(0);
    // 20 times 60 seconds go by while paused, 1200 in all, far beyond the limit of thirty. Each
    // round adds just one running step to the start-up.
    for (int frame = 0; frame < 20; ++frame) {
        engine->SetPaused(true);
        host.Advance(60);
        engine->SetPaused(false);
        Step();
    }
    player.WaitForLevel();
}

TEST_F(LevelStartTest, TheCurrentLevelGoesByTheSavedIdAndAnotherByTheChain) {
    Enter(4);
    User().Sand().curLevelId = 107;
    // A request of 0 means the current level and follows the saved id, 107. A request of 3 ignores
    // that id and arrives at 103.
    for (const auto& [requested, id] : {std::pair{0, 107}, {3, 103}}) {
        PortUIFlow::EnterGame(requested);
        player.WaitForLevel();
        EXPECT_EQ(Session().Level->id, id);
    }
    EXPECT_EQ(TextOf("LevelBadge"), "第 3 关");
}

TEST_F(LevelStartTest, LeavingAtAnyFrameOfTheStartUpLeavesNothingBehind) {
    Enter(10);
    // Waits a second at home before counting, so that closing animations and releases do not blur
    // the numbers.
    const auto settleAtHome = [&] {
        PortUIFlow::EnterHome();
        WaitForScreen();
        StepSeconds(1);
        return std::pair(Assets::Held(), Tweens::LiveCount());
    };
    StepSeconds(0.5);
    // Measured after a first visit to a level, so that what such a visit may leave loaded is
    // already in the baseline. The loop then leaves after 0 to 29 frames.
    const auto before = settleAtHome();
    for (int frames = 0; frames < 30; ++frames) {
        PortUIFlow::EnterGame(0);
        Step(frames);
        ASSERT_EQ(settleAtHome(), before) << "after " << frames << " frames";
        ASSERT_FALSE(IsOpen(UIID::PanelGame));
    }
}

TEST_F(LevelStartTest, AHardLevelWarnsOnceWithoutBlockingTapsAndPaysMore) {
    WriteLevel("1", R"([["1_20"]])", R"({"level_prompt": 1})");
    Enter();
    const int gold = User().Gold();
    WaitUntil("the warning", [&] { return FindNode("increasedDifficulty"); });
    EXPECT_NE(player.TapFront(0).Track, nullptr);
    WaitUntil("the warning to go", [&] { return !FindNode("increasedDifficulty"); }, 3);
    WaitForView(UIID::PanelVictory, 60);
    // The hard level pays 60, where the ordinary win in the outcome tests pays 25.
    EXPECT_EQ(User().Gold(), gold + 60);
}

TEST_F(LevelStartTest, ANewElementIsAnnouncedOnceAndDismissedOnlyAfterItHasArrived) {
    Enter(11);
    WaitForView(UIID::PanelNewElementHint);
    const Vec2 sky{375, 1100};
    // This tap comes while the hint is still arriving and must not close it. The same tap 1.5
    // seconds later does.
    Tap(sky);
    StepSeconds(1.5);
    EXPECT_EQ(TextOf("titleLabel"), "冰冻桶");
    EXPECT_FALSE(Session().IsPaused());
    Tap(sky);
    WaitForClose(UIID::PanelNewElementHint);

    Enter(11);
    StepSeconds(1);
    EXPECT_FALSE(IsOpen(UIID::PanelNewElementHint));
}

}  // namespace
}  // namespace velmoria
