// The buttons that lead to popups, the session's sounds, and the three ways a level can stop.
#include "framework/core/PortGMState.h"
#include "framework/data/UserCacheMgr.h"
#include "framework/platform/AdsMgr.h"
#include "framework/platform/SandPlatformConfig.h"
#include "puzzle/model/SandGameSession.h"
#include "screens/level/PortGameUI.h"
#include "screens/popups/AdPlacement.h"
#include "shell/config/PortConfig.h"
#include "shell/flow/PortPopupArgs.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/flow/Sounds.h"

namespace velmoria {
namespace {

// Connects the popup buttons and the session's state changes to what happens next. A popup's
// answer acts on the session, and OnStateChanged turns the resulting state into a revive offer, a
// victory or a failure. Victory and failure share resultShown, so one screen shows a single
// result, while revive can be offered again. Both results end in AskWhereNext, which enters a
// level or goes home.
constexpr int ReviveWithSlot = 1;
constexpr int ReviveWithEmptyBelt = 2;

/// Lets the last bucket leave before the card covers it.
constexpr float VictoryDelay = 1;
/// Stands for the player's current level.
constexpr int CurrentLevel = 0;

}  // namespace

void PortGameUI::UnlockSlot() {
    // At the maximum there is no slot left to sell, so the popup is not opened.
    if (!IsRunning() || session_->UnlockedSlots >= Level().max) return;
    PauseAndAsk(UIID::PanelUnlockSlot,
                {.progress = session_->Progress(), .adId = AdPlacement::UnlockSlot},
                [this](bool paid) {
                    if (paid) session_->UnlockSlot();
                });
}

void PortGameUI::OpenSettings() {
    // A second tap while the popup loads would pause twice and be answered once.
    if (!IsRunning()) return;
    // The level number is copied, so the callback needs nothing from this screen. A level of 0 or
    // less restarts the current one and keeps the overrides; a positive one clears them and is
    // entered.
    const auto goLevel = [current = levelNumber](int level) {
        if (level > 0) PortGMState::ClearOverrides();
        PortUIFlow::EnterGame(level > 0 ? level : current);
    };
    PauseAndAsk(UIID::PanelSettings, {.currentLevel = levelNumber, .goLevel = goLevel},
                [this](bool leave) {
                    if (leave) ConfirmLeaving();
                });
}

void PortGameUI::ConfirmLeaving() {
    PauseAndAsk(UIID::PanelExitLevel, {.progress = session_->Progress(), .gold = victoryGold},
                [this](bool giveUp) {
                    // Giving up fails the session instead of going home directly.
                    if (giveUp) session_->Fail();
                });
}

void PortGameUI::FinishByVideo() {
    PortUIFlow::RewardVideo(AdPlacement::FinishLevel, WhileOpen([this](bool watched) {
                                if (watched) session_->SetState(SandGameState::Victory);
                            }));
}

void PortGameUI::OnSelectedBucket() {
    PlaySound("audios/click_tongzi.mp3");
    HidePropHints();
}

void PortGameUI::OnBucketFilled() {
    PlaySound("audios/wancheng.mp3");
    if (User().GetShake()) AdsMgr::Create().Shake();
}

void PortGameUI::OnStateChanged(SandGameState state) {
    // State changes that arrive while the screen closes must not open another popup.
    if (closing) return;
    if (state == SandGameState::Revive) {
        OfferRevive();
    } else if (state == SandGameState::Victory) {
        if (!std::exchange(resultShown, true)) ShowVictory();
    } else if (state == SandGameState::Fail) {
        if (!std::exchange(resultShown, true)) ShowFailure();
    }
}

void PortGameUI::OfferRevive() {
    HidePropHints();
    // With 6 of 7 slots unlocked the offer is a further slot; with all 7 unlocked it is the empty
    // belt.
    const int type = session_->UnlockedSlots < Level().max ? ReviveWithSlot : ReviveWithEmptyBelt;
    Ask(UIID::PanelRevive,
        {.progress = session_->Progress(), .adId = AdPlacement::Revive(type), .reviveType = type},
        [this, type](bool revived) {
            if (!revived) return session_->Fail();
            session_->Revive();
            // Revive has to come first, because HasAimTarget finds nothing unless the session is
            // InGame. The null pointer marks this aim as not paid from the stock, so nothing is
            // returned if there is no target.
            if (type == ReviveWithSlot) BeginAiming(PropAim::Remove, nullptr);
        });
}

void PortGameUI::ShowVictory() {
    PortGMState::ClearOverrides();
    // Asked before the win is counted: only a level that cost stamina gives it back.
    const bool refund = PortUIFlow::NeedsStamina();
    User().CompleteSandLevel(Level().next, Level().reward, victoryGold, refund,
                             PortConfig::StaminaMax());
    if (SandPlatformConfig::HasLeaderboard()) {
        AdsMgr::Create().SetScoreList(
            {{SandPlatformConfig::TotalLeaderboardId(), User().PassLevelNum()}});
    }
    // The card is filled before the delay, so its time is that of the win. Truncation turns 83.7
    // seconds into 83.
    const PortPopupArgs card{.gold = victoryGold,
                             .collectId = Level().reward,
                             .time = Truncate(session_->ElapsedSeconds)};
    // Level 0 makes StartUp read the saved level, which CompleteSandLevel has been asked to update
    // above.
    ScheduleOnce(WhileOpen([this, card] { AskWhereNext(UIID::PanelVictory, card, CurrentLevel); }),
                 VictoryDelay);
}

void PortGameUI::ShowFailure() {
    // The streak is reset and saved before the popup opens, so it does not depend on the answer.
    User().Sand().straightWins = 0;
    User().SaveSand(true);
    // Playing on after a failure repeats this very level, even if it is not the saved one.
    AskWhereNext(UIID::PanelFailure, {.progress = session_->Progress()}, levelNumber);
}

void PortGameUI::AskWhereNext(UIID popup, PortPopupArgs args, int levelIfAccepted) {
    // Captures the level alone and nothing of the screen.
    Ask(popup, std::move(args), [levelIfAccepted](bool playOn) {
        if (playOn) {
            PortUIFlow::EnterGame(levelIfAccepted);
        } else {
            PortUIFlow::EnterHome();
        }
    });
}

}  // namespace velmoria
