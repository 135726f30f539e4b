/*
 * Leads from start-up to the home screen, the levels and the popups. `EnterHome` and `EnterGame`
 * raise the shared generation first, then pass the number to the loading transition and to the
 * view they open. Start-up and popup callbacks compare the generation they began with before they
 * act. A level start through `TryStart` pays stamina first, or waits for the answer of the refill
 * popup.
 */
#include "shell/flow/PortUIFlow.h"

#include <algorithm>
#include <climits>
#include <ranges>

#include "framework/core/PortGMState.h"
#include "framework/core/TimeUtils.h"
#include "framework/platform/AdsMgr.h"
#include "framework/ui/UIMgr.h"
#include "shell/config/PortConfig.h"
#include "shell/overlay/PortLoading.h"

namespace velmoria::PortUIFlow {
namespace {

constexpr int FirstLevelId = 101;
/// The constants that say for how many levels the game skips the home screen, and costs no stamina.
constexpr int LevelsBeforeHomeId = 6;
constexpr int FreeLevelsId = 8;

struct State {
    int generation = 0;
    std::function<void()> shopRoll;
};

UIMgr& Views() {
    return *Ref(UIMgr::Instance());
}

template <class Value>
std::function<void(Value)> WithinGeneration(std::function<void(Value)> callback) {
    // The generation is captured at wrapping time, so an answer counts only while the screen that
    // asked is still current. An empty callback is accepted and does nothing.
    return [generation = Generation(), callback = std::move(callback)](Value value) {
        if (callback && Generation() == generation) callback(value);
    };
}

}  // namespace

int Generation() {
    return PerRun<State>().generation;
}

void SetShopRoll(std::function<void()> roll) {
    PerRun<State>().shopRoll = std::move(roll);
}

Task<> StartFromMain() {
    const int generation = Generation();
    co_await PortConfig::Initialize();
    // If a screen was entered while the tables loaded, start-up stops here instead of opening
    // another one over it.
    if (Generation() != generation) co_return;

    if (const auto& roll = PerRun<State>().shopRoll) roll();
    RefreshStamina();
    const int passed = User().PassLevelNum();
    // Without a level row the lookup gives `FirstLevelId`.
    User().Sand().curLevelId =
        PortConfig::Int(PortConfig::LevelByPassNum(passed), "id", FirstLevelId);
    RestoreCompletedCollections();
    User().SaveSand(false);

    // With the fallback of 3, a player who has passed 0 to 2 levels goes straight into a level.
    // The order of the tests matters: stamina is spent only on this path, and a player who cannot
    // pay lands on the home screen.
    if (passed < PortConfig::Constant(LevelsBeforeHomeId, 3) && TryDeductStamina()) {
        EnterGame(0);
    } else {
        EnterHome();
    }
}

void RestoreCompletedCollections() {
    const std::vector<const Json*> chain = PortConfig::LevelChain();
    // The chain holds each row once, so a player who has gone round a loop adds no row twice: 5
    // passed levels on a chain of 3 visit 3 rows.
    for (const Json* row : chain | std::views::take(User().PassLevelNum())) {
        User().AddCollect(PortConfig::Int(row, "reward", 0));
    }
}

void EnterHome() {
    // Raised before the views are closed, so that callbacks of the old screen are already silent
    // by then.
    const int generation = ++PerRun<State>().generation;
    PortGMState::ClearOverrides();
    PortLoading::BeginTransition(generation, "正在返回沙滩...", nullptr);
    Views().CloseAllView();
    Views().OpenView(UIID::PanelHome, UIID::UINone, {generation});
}

void EnterGame(int level) {
    const int generation = ++PerRun<State>().generation;
    // An open home view stays in sight behind the input shield, is spared by the closing below,
    // and is closed by the transition once the level is revealed. If it is null, the opaque cover
    // is shown instead.
    BaseUI* home = Views().GetViewById(UIID::PanelHome);
    PortLoading::BeginTransition(generation, "正在准备关卡...", home);
    Views().CloseAllView(home);
    Views().OpenView(UIID::PanelGame, UIID::UINone, {level, generation});
}

void TryStart(std::function<void()> success) {
    if (PortLoading::IsTransitioning()) return;
    if (TryDeductStamina()) return success();
    ShowPopup(UIID::PanelStaminaDepleted, {.result = [success](bool refilled) {
                  // A refill does not pay for the level. The point is still deducted here, and
                  // `success` does not run if that fails.
                  if (refilled && TryDeductStamina()) success();
              }});
}

void RefreshStamina() {
    User().RefreshStamina(PortConfig::StaminaMax(), PortConfig::StaminaRecoverSeconds());
}

bool TryDeductStamina() {
    // Comes first, so that points recovered since the last look count for this start.
    RefreshStamina();
    if (!NeedsStamina()) return true;
    const int stamina = User().Sand().stamina;
    if (stamina <= 0) return false;
    User().SetStamina(stamina - 1, PortConfig::StaminaMax());
    return true;
}

bool NeedsStamina() {
    // With the fallback of 2, starts are free at 0 and 1 passed levels and cost a point from 2 on.
    return User().PassLevelNum() >= PortConfig::Constant(FreeLevelsId, 2) &&
           !User().IsUnlimitedStamina();
}

void ShowPopup(UIID id, PortPopupArgs args) {
    // Wrapped even when empty, so the popup always receives a `result` it can call; an empty
    // `goLevel` stays empty.
    args.result = WithinGeneration(std::move(args.result));
    if (args.goLevel) args.goLevel = WithinGeneration(std::move(args.goLevel));
    // A popup's template may still be loading when its screen is left; the next screen's own
    // closing of all views has missed it then, and it would open over that screen.
    Views().OpenView(id, UIID::UINone,
                     [id, generation = Generation()] {
                         BaseUI* popup = Views().GetViewById(id);
                         if (popup && Generation() != generation) Views().CloseView(*popup);
                     },
                     {std::move(args)});
}

void RewardVideo(int adId, std::function<void(bool)> callback) {
    // In this state the video is skipped and reported as watched, and no ad record is written.
    if (PortGMState::Current().Open) {
        if (callback) callback(true);
        return;
    }
    AdsMgr::Create().DisplayRewardVideoAd(adId, [adId, callback](bool ok, const std::string&) {
        // The view is counted and saved before the callback acts on it.
        if (ok) {
            User().Sand().adRecord.Add(std::to_string(adId), 1);
            User().SaveSand(true);
        }
        if (callback) callback(ok);
    });
}

std::string Clock(std::int64_t remainingMs) {
    // Clamped before the narrowing cast, so a time in the past shows as zero. Parts of a second
    // are cut off: 245,999 ms gives 245 s, or "04:05".
    const int seconds = static_cast<int>(std::clamp<std::int64_t>(remainingMs / 1000, 0, INT_MAX));
    return seconds < 3600 ? TimeUtils::SecondToMinuteStr(seconds)
                          : TimeUtils::SecondToHourStr(seconds);
}

}  // namespace velmoria::PortUIFlow
