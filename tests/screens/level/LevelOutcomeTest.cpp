/*
 * Follows a level to its end: a win, a defeat, giving up, and the revive in between. The tests set
 * up the save, the level and the scripted bridge first, then enter, since a level is built from
 * what it finds at that time. Popups are answered through the fixture, and the results are read
 * from the session, the user data and the stored save.
 */
#include "engine/ui/Button.h"
#include "screens/level/LevelFixture.h"
#include "screens/popups/PortPopupUI.h"
#include "shell/flow/PortUIFlow.h"

namespace velmoria {
namespace {

class LevelOutcomeTest : public LevelFixture {
protected:
    // One bucket takes the whole picture, so a single tap is enough to win.
    void SetUp() override { WriteLevel("1", R"([["1_20"]])"); }

    void PlayOnAndroid() {
        host.isAndroid = true;
        host.bridge.account = "player";
    }

    /// Fills the belt with colours that lie out of its reach. `lastRow` is left on the board.
    void GetStuck(std::string_view lastRow, int maxSlots) {
        // The six taps go to columns 0, 1, 2, 0, 1, 2 and use up the first two rows. That puts
        // colours 4, 3 and 2 on the belt, while colour 1 forms the bottom stripe. In the last
        // argument doubled braces are fmt's escape: 7 gives {"max": 7}.
        WriteLevel(
            "4321",
            fmt::format(R"([["4_10", "3_10", "2_10"], ["4_10", "3_10", "2_10"], {}])", lastRow),
            fmt::format(R"({{"max": {}}})", maxSlots));
        SeedProps(2);
        Enter();
        for (int tap = 0; tap < 6; ++tap) player.TapFront(tap % 3);
    }
};

TEST_F(LevelOutcomeTest, AWinIsSavedAndRankedAtOnceAndItsCardFollowsASecondLater) {
    PlayOnAndroid();
    Enter();
    // A copy, made once the level is entered, so the gains below are measured from there and not
    // from a value that moves along.
    const SandUserRunData before = User().Sand();
    player.PlayUntil("the win", [&] { return Session().State == SandGameState::Victory; });
    const Json save = StoredSave();
    EXPECT_EQ(save["level"].AsInt(), 4);
    EXPECT_EQ(save["sand"]["gold"].AsInt(), before.gold + 25);
    EXPECT_EQ(save["sand"]["stamina"].AsInt(), before.stamina + 1);
    EXPECT_THAT(host.bridge.Calls("SetScoreList"), testing::ElementsAre(testing::EndsWith(":3}")));

    // A defeat reported after the win must change nothing. At 0.9 seconds neither card is up yet.
    Session().Fail();
    StepSeconds(0.9);
    EXPECT_FALSE(IsOpen(UIID::PanelVictory));
    EXPECT_FALSE(IsOpen(UIID::PanelFailure)) << "the first outcome holds";
    Answer(UIID::PanelVictory, true);
    player.WaitForLevel();
    EXPECT_EQ(TextOf("LevelBadge"), "第 4 关");
}

TEST_F(LevelOutcomeTest, GivingUpEndsTheStreakAndOffersTheSameLevelAgain) {
    SeedSave([](UserRunData& save) { save.sand.straightWins = 2; });
    Enter();
    const Vec2 pause = FindNode("BeachPauseButton")->rect.World().Center();
    for (int tap = 0; tap < 2; ++tap) {
        // Two clicks with no step between them, as a double tap would give. If both counted as a
        // pause, the single refusal below would not let the game go on.
        FindNode("BeachPauseButton")->Get<Button>()->onClick.Raise();
    }
    Answer(UIID::PanelSettings, true);
    EXPECT_TRUE(Session().IsPaused());
    Answer(UIID::PanelExitLevel, false);
    EXPECT_FALSE(Session().IsPaused()) << "a double tap pauses once";

    Tap(pause);
    Answer(UIID::PanelSettings, true);
    Answer(UIID::PanelExitLevel, true);
    // The fallback of -1 keeps a missing entry from passing as a streak of 0.
    EXPECT_EQ(StoredSave()["sand"]["straightWins"].AsInt(-1), 0);
    Answer(UIID::PanelFailure, true);
    player.WaitForLevel();
    EXPECT_EQ(TextOf("LevelBadge"), "第 3 关");
    EXPECT_EQ(Session().State, SandGameState::InGame);
}

TEST_F(LevelOutcomeTest, SlotsUnlockUpToTheLevelsMaximum) {
    WriteLevel("1", R"([["1_20"]])", R"({"init": 6, "max": 7})");
    Enter();
    TapLabel("0/6");
    Answer(UIID::PanelUnlockSlot, false);
    TapNode("BeachSlotPlus");
    Answer(UIID::PanelUnlockSlot, true);
    StepSeconds(0.2);
    // 7 is the maximum, so the plus is gone, and a tap on the counter no longer opens a popup that
    // pauses.
    EXPECT_EQ(FindNode("BeachSlotPlus"), nullptr);
    TapLabel("0/7");
    EXPECT_FALSE(Session().IsPaused());
}

TEST_F(LevelOutcomeTest, AReviveWithASlotLeftAimsAFreeRemove) {
    GetStuck(R"(["", "1_20"])", 7);
    Answer(UIID::PanelRevive, true);
    EXPECT_EQ(Session().UnlockedSlots, 7);
    ASSERT_TRUE(IsAiming());
    // Column 1 holds the 1_20 bucket. With stripe 1 gone, the pairs of 10 on the belt match the 20
    // pixels of each other stripe, so the level can be won without another tap. The stock stays at
    // 2, as this remove was free.
    player.TapFront(1);
    WaitForView(UIID::PanelVictory, 60);
    EXPECT_EQ(User().GetProps("remove"), 2);
}

TEST_F(LevelOutcomeTest, AFreeRemoveThatFindsTheBoardEmptyIsNeitherAimedNorBanked) {
    GetStuck("[]", 7);
    // Not done through Answer, which would first wait for the close: the aim is checked right
    // after the reply. No bucket of colour 1 exists, so the extra slot does not help and the
    // revive is offered again.
    WaitForView<PortPopupUI>(UIID::PanelRevive).Finish(true);
    EXPECT_FALSE(IsAiming());
    EXPECT_EQ(User().GetProps("remove"), 2);
    StepSeconds(1);
    Answer(UIID::PanelRevive, false);
    WaitForView(UIID::PanelFailure);
}

TEST_F(LevelOutcomeTest, AReviveWithoutASlotLeftClearsTheBelt) {
    GetStuck(R"(["", "1_20"])", 6);
    Answer(UIID::PanelRevive, true);
    EXPECT_FALSE(IsAiming());
    EXPECT_TRUE(Session().Selected.empty());
    EXPECT_EQ(Session().State, SandGameState::InGame);
}

TEST_F(LevelOutcomeTest, AFinishingVideoWinsOnlyTheScreenThatAskedForIt) {
    PlayOnAndroid();
    // A late reply is held back until Release, which leaves time to change screens while the video
    // is pending.
    host.bridge.Script("ShowRewardVideo", ScriptedBridge::Reply::Late);
    host.WriteAsset("@Pelora/Raw/configs/constantQPCfg.json", R"({"59": {"value": [1]}})");
    Enter();
    TapNode("finishLevelBtn");
    PortUIFlow::EnterGame(0);
    player.WaitForLevel();
    host.bridge.Release();
    StepSeconds(2);
    // The reply reached a screen that had not asked, so neither its state nor the saved level
    // moves.
    EXPECT_EQ(Session().State, SandGameState::InGame);
    EXPECT_EQ(User().GetLevel(), 3);

    TapNode("finishLevelBtn");
    host.bridge.Release();
    WaitForView(UIID::PanelVictory);
    EXPECT_EQ(User().GetLevel(), 4);
}

}  // namespace
}  // namespace velmoria
