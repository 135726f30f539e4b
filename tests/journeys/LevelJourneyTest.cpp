// What a new player meets in the first levels: lessons, props, a stuck belt, an empty heart.
#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "framework/audio/AudioMgr.h"
#include "journeys/Journey.h"
#include "screens/level/LevelProp.h"
#include "screens/popups/AdPlacement.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

constexpr int FirstLevelWithProps = 3;

// Runs each test once per path. Using a prop takes three steps: AskFor taps its button, the test
// answers the popup, and Apply carries out what was granted. BlunderUntil and GetStuck bring the
// board into the state that a step needs.
class LevelJourney : public Journey, public testing::WithParamInterface<Path> {
protected:
    /// Taps the prop's button. The magnet needs a rider that is not about to fill up.
    void AskFor(std::string_view prop) {
        StepSeconds(1);
        if (prop == "magnet") {
            // A rider starves when none of its colour is left in the bottom PrimaryRows rows, so
            // it stays on the belt long enough to be aimed at.
            const auto starves = [this](const SandBucket* rider) {
                const SandBoard& board = *Session().Target.Board;
                return !board.HasFlagInBottomRows(rider->ColorId, Session().Config.PrimaryRows);
            };
            BlunderUntil([&] { return std::ranges::any_of(Session().Selected, starves); });
        }
        TapNode(prop);
    }

    /// Carries out a prop that has just been granted.
    void Apply(std::string_view prop) {
        // The shuffle needs no target and runs by itself, so the aiming below concerns the other
        // props.
        if (prop == "refresh") {
            EXPECT_TRUE(Session().IsRefreshing());
            return WaitUntil("the shuffle", [this] { return !Session().IsRefreshing(); });
        }
        // A failed ASSERT leaves just this helper, and the calling test goes on.
        ASSERT_TRUE(IsAiming());
        const auto isTarget = [&](const SandBucket* bucket) {
            return prop == "remove" ? Session().IsRemoveTarget(*bucket)
                                    : Session().IsMagnetTarget(*bucket);
        };
        // The list is held here because the iterator found in it is still read after the tap,
        // while the session's own columns change.
        const auto buckets = Session().AllBuckets();
        const auto target = std::ranges::find_if(buckets, isTarget);
        ASSERT_NE(target, buckets.end());
        // Read before the tap, so that the sand which the target takes shows up as a gain at the
        // end.
        const float progress = Session().Progress();
        player.Tap(**target);
        WaitUntil("the target to fill", [&] { return (*target)->IsRemoved; }, 30);
        EXPECT_FALSE(IsAiming());
        EXPECT_GT(Session().Progress(), progress);
    }

    /// The clips that the sound manager plays on, once they have had a moment to load: the music,
    /// as no effect of a level loops.
    std::vector<std::string> MusicPlaying() {
        StepSeconds(0.5);
        std::vector<std::string> names;
        for (const auto* source : AudioMgr::Instance()->GetNode().GetAllInChildren<AudioSource>()) {
            if (source->IsPlaying() && source->Clip()) names.push_back(source->Clip()->Name());
        }
        // Callers compare the whole list, so a second clip that is still playing fails them just
        // as a wrong one does.
        return names;
    }

    /// The front bucket whose colour lies highest above the belt.
    const SandBucket* LeastUseful() const {
        const SandBoard& board = *Session().Target.Board;
        // Searching backwards finds the last cell of the colour, and the distance to rend() is its
        // index plus one. With a width of 10 and the last match at index 57, that is 58 / 10 = row
        // 5. A colour with no cell left gives 0, and so counts as the least useful of all.
        const auto lowestRow = [&board](const SandBucket* bucket) {
            const auto cells = board.Flags();
            const auto last = std::find(cells.rbegin(), cells.rend(), bucket->ColorId);
            return (cells.rend() - last) / board.Width();
        };
        const SandBucket* worst = nullptr;
        for (const auto& column : Session().Columns) {
            // A column may be empty or have a null cell in front. If no column offers a bucket,
            // the result is null and BlunderUntil merely lets time pass.
            if (column.empty() || !column.front()) continue;
            if (!worst || lowestRow(column.front()) < lowestRow(worst)) worst = column.front();
        }
        return worst;
    }

    // Each poll of the wait is itself a move: it taps a bucket, lets a second pass and then asks.
    // So a bucket is tapped even if the condition held from the start.
    void BlunderUntil(const std::function<bool()>& condition) {
        const auto blunder = [&] {
            if (const SandBucket* bucket = LeastUseful()) player.Tap(*bucket);
            StepSeconds(1);
            return condition();
        };
        WaitUntil("careless play to tell", blunder, 300);
    }

    /// The level becomes eight stripes, with buckets for all but the lowest and one slot to unlock.
    void BuryTheColoursOfLevel3() {
        // Each column of the picture reads 0,0,0,1,1,1 and so on to 7,7,7, and 24 such columns
        // make 24 by 24 points, or 72 for each stripe.
        constexpr int Stripes = 8;
        Json column;
        for (int y = 0; y < 3 * Stripes; ++y) column.EditItems().emplace_back(y / 3);
        Json picture;
        picture.Set("points", Json::Array(3 * Stripes, column));
        host.WriteAsset(PortConfig::MapAddress("watermelon"), picture.Dump());

        Json layout;
        // The modulus is 7, so rows 0 to 6 carry the colours 0 to 6 and row 7 starts again at 0.
        // Colour 7 gets no bucket, which keeps the stripes above it from running out.
        for (int row = 0; row < 30; ++row) {
            layout.EditItems().emplace_back(
                Json::Array(3, fmt::format("{}_1", row % (Stripes - 1))));
        }
        // The doubled braces come out of fmt::format as single ones. With hezi_random at 0 the
        // buckets keep the order given here.
        player.ChangeRow(
            3, fmt::format(R"({{"max": 7, "hezi_random": 0, "hezi": {}}})", layout.Dump()));
    }

    // Returns with the revive popup open, which the caller must answer before play can go on.
    void GetStuck() {
        // A slot that was just unlocked takes a bucket only once its track has come round.
        const auto fillBelt = [this] {
            player.TapFront(0);
            return Session().UsedSlots() == Session().UnlockedSlots;
        };
        WaitUntil("a full belt", fillBelt, 60);
        WaitForView(UIID::PanelRevive);
    }
};

TEST_P(LevelJourney, ThreeWonLevelsAreStillWonAfterARestart) {
    Begin(GetParam());
    AdvanceTo(3);
    Win();
    // The checks after Boot see what had been saved by now, not what the first run held in memory.
    Quit();

    Boot();
    ASSERT_TRUE(IsOpen(UIID::PanelHome));
    EXPECT_EQ(TextOf("CoinPill/Coins"), "75");
    EXPECT_EQ(TextOf("StaminaPill/Stamina"), "5") << "a win gives its point back";
    EXPECT_THAT(User().Sand().ownCollects, testing::ElementsAre(1001, 1002, 1003));
    TapNode("BeachStartButton");
    AwaitLevel(4);
}

TEST_P(LevelJourney, EachPropIsUsedFromTheStockAndThenByVideo) {
    Begin(GetParam());
    AdvanceTo(FirstLevelWithProps);
    for (const LevelProp& prop : LevelProps) {
        SCOPED_TRACE(prop.name);
        AskFor(prop.name);
        Choose(UIID::PanelUseProps, "立即使用");
        Apply(prop.name);
        EXPECT_EQ(VideosWatched(prop.adId), 0);

        // The first use has emptied the stock, so the same button now leads to the offer of a
        // video.
        AskFor(prop.name);
        Choose(UIID::PanelUseProps, "免费获得");
        Apply(prop.name);
        EXPECT_EQ(VideosWatched(prop.adId), 1);
        // The default of -1 makes a missing entry fail instead of passing for an empty stock.
        EXPECT_EQ(StoredSave()["sand"]["props"][prop.name].AsInt(-1), 0);
    }
    Win();
}

TEST_P(LevelJourney, AStuckPlayerRevivesInBothWaysThenDeclinesAndRestarts) {
    // Comes before Begin, so that the game starts with the changed picture and row.
    BuryTheColoursOfLevel3();
    Begin(GetParam());
    AdvanceTo(3);

    GetStuck();
    Choose(UIID::PanelRevive, "免费复活");
    EXPECT_EQ(Session().UnlockedSlots, 7);
    // The first revival unlocks the seventh slot and also grants a removal that is aimed at once,
    // hence no AskFor. The player's own stock of one stays untouched.
    Apply("remove");
    EXPECT_EQ(User().GetProps("remove"), 1);
    EXPECT_EQ(VideosWatched(AdPlacement::Revive(1)), 1);

    // Now seven buckets are needed to fill the belt. The second revival clears all of them instead
    // of adding a slot.
    GetStuck();
    Choose(UIID::PanelRevive, "免费复活");
    EXPECT_EQ(Session().UsedSlots(), 0);
    EXPECT_EQ(VideosWatched(AdPlacement::Revive(2)), 1);

    GetStuck();
    DeclineReviveAndRestart();
    EXPECT_EQ(Session().Progress(), 0);
    EXPECT_EQ(Session().UnlockedSlots, 6);
    // The first try took the stamina from 5 to 4 and the restart took it to 3.
    EXPECT_EQ(StoredSave()["sand"]["stamina"].AsInt(), 3) << "both tries are paid for";

    TapNode("BeachSlotPlus");
    Choose(UIID::PanelUnlockSlot, "免费解锁");
    EXPECT_TRUE(HasLabel("0/7"));
    EXPECT_EQ(VideosWatched(AdPlacement::UnlockSlot), 1);
}

TEST_P(LevelJourney, GivingUpAgainAndAgainUsesUpTheStaminaAndAVideoRefillsIt) {
    Begin(GetParam());
    AdvanceTo(3);
    // Each retry costs a point: the passes start with 4, 3, 2 and 1 left, and the last retry is
    // played with 0.
    for (int left = 4; left > 0; --left) {
        EXPECT_EQ(User().Sand().stamina, left);
        GiveUpLevel();
        Choose(UIID::PanelFailure, "重新挑战");
        AwaitLevel(3);
    }
    GiveUpLevel();
    TapLabel("重新挑战");
    WaitForView(UIID::PanelStaminaDepleted);
    TapNode("closeBtn");
    WaitForClose(UIID::PanelStaminaDepleted);
    GoHome();

    Boot();
    ASSERT_TRUE(IsOpen(UIID::PanelHome)) << "a restart is no way round it";
    EXPECT_EQ(TextOf("StaminaPill/Stamina"), "0");
    TapNode("BeachStartButton");
    WaitForView(UIID::PanelStaminaDepleted);
    TapNode("videoBtn");
    AwaitLevel(3);
    // The start into the level has already taken its point from the refilled stamina.
    EXPECT_EQ(StoredSave()["sand"]["stamina"].AsInt(), 4);
    EXPECT_EQ(VideosWatched(AdPlacement::Stamina), 1);
}

TEST_P(LevelJourney, TheSettingsHoldTheLevelAndLeadOutOfItEvenInALesson) {
    Begin(GetParam());
    player.PlayUntil("sand to flow", [this] { return !Session().Flying.empty(); });
    TapNode("BeachPauseButton");
    // Read once the settings are open, so that any sand still moving behind them during the next
    // three seconds would show.
    const float progress = Session().Progress();
    // The music stays off from here until the home screen's settings switch it on again, through a
    // change of level and of screen.
    TapNode("BeachSwitch_music");
    StepSeconds(3);
    EXPECT_EQ(Session().Progress(), progress);
    Choose(UIID::PanelSettings, "继续游戏");
    Win();
    Choose(UIID::PanelVictory, "下一关");

    Choose(UIID::PanelThreeInOneGuide, "知道了");
    WaitForView(UIID::PanelGuide);
    GiveUpLevel();
    GoHome();
    EXPECT_FALSE(IsOpen(UIID::PanelGuide));
    EXPECT_EQ(TextOf("StaminaPill/Stamina"), "5") << "the lessons are free";
    // The default is true, so a switch that was not saved fails here.
    EXPECT_FALSE(StoredSave()["music"].AsBool(true));

    // Both screens asked for their music while it was off: switched on, it must be theirs.
    TapNode("BeachSettingsButton");
    TapNode("BeachSwitch_music");
    EXPECT_THAT(MusicPlaying(), testing::ElementsAre("bgm2"));
    // Off once more, so that the level too asks for its music while none may play.
    TapNode("BeachSwitch_music");
    Choose(UIID::PanelSettings, "返回沙滩");
    StartFromHome();
    TapNode("BeachPauseButton");
    TapNode("BeachSwitch_music");
    EXPECT_THAT(MusicPlaying(), testing::ElementsAre("bgm1"));
    Choose(UIID::PanelSettings, "继续游戏");
    Win();
}

// The printed Path becomes part of the test's name, so the values must print differently and as
// plain identifiers.
INSTANTIATE_TEST_SUITE_P(, LevelJourney, BothPaths, testing::PrintToStringParamName());

}  // namespace
}  // namespace velmoria
