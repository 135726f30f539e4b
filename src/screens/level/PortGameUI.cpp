/*
 * Runs the level screen from opening to closing and keeps late answers away from a closed one.
 * Init starts the build as a task, and Update does nothing until ready is set. From then on each
 * frame advances the session before the steps that read it. Popups answer through Ask, which drops
 * the answer once closing has begun.
 */
#include "screens/level/PortGameUI.h"

#include "engine/scene/Time.h"
#include "framework/core/PortGMState.h"
#include "framework/ui/UIMgr.h"
#include "puzzle/model/SandGameSession.h"
#include "puzzle/view/SandWorldView.h"
#include "shell/flow/PortPopupArgs.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/overlay/PortLoading.h"

namespace velmoria {
namespace {

constexpr double RefreshInterval = 0.1;

int GenerationOf(const Args& list) {
    return ArgOr(list, 1, PortUIFlow::Generation());
}

}  // namespace

void PortGameUI::PrepareToOpen(const Args& list) {
    PortLoading::PrepareView(GenerationOf(list), GetNode());
}

void PortGameUI::Init(const Args& list) {
    const int generation = GenerationOf(list);
    // A request made for an earlier generation closes the screen again instead of building a
    // level.
    if (generation != PortUIFlow::Generation()) return CloseUI();
    startUp_ = StartUp(ArgOr(list, 0, 0), generation);
}

void PortGameUI::Update() {
    if (!ready) return;
    session_->Tick(Time::Delta());
    StopAimingWithoutTarget();
    // Unscaled time keeps the display refreshing, at most ten times a second, even when game time
    // is slowed or stopped.
    if (Time::UnscaledNow() >= nextRefresh) {
        nextRefresh = Time::UnscaledNow() + RefreshInterval;
        Refresh();
    }
    TickPropHint();
}

void PortGameUI::BeforeClose() {
    PortGMState::Current().Changed.Unsubscribe(*this);
    ready = false;
    // Set before the popups below are closed, so that WhileOpen drops any answer they still give.
    closing = true;
    startUp_.Cancel();
    difficultyLoad_.Cancel();
    UIMgr::Instance()->CloseViewById(UIID::PanelGuide);
    UIMgr::Instance()->CloseViewById(UIID::PanelNewElementHint);
    if (worldView_) {
        worldView_->ProjectionChanged.Unsubscribe(*this);
        worldView_->AutoSelect = false;
        worldView_->Destroy();
    }
    gameRoot = {};
    difficulty = {};
}

void PortGameUI::Ask(UIID popup, PortPopupArgs args, std::function<void(bool)> answer) {
    args.result = WhileOpen(std::move(answer));
    PortUIFlow::ShowPopup(popup, std::move(args));
}

void PortGameUI::PauseAndAsk(UIID popup, PortPopupArgs args, std::function<void(bool)> answer) {
    session_->Pause();
    Ask(popup, std::move(args), [this, answer = std::move(answer)](bool accepted) {
        // Resuming comes first, so the answer meets a running session and can pause it again for
        // another popup.
        session_->Resume();
        answer(accepted);
    });
}

const SandLevelConfig& PortGameUI::Level() const {
    return session_->Level.value();
}

bool PortGameUI::IsRunning() const {
    // Reads the session without a null check, so it must have been created.
    return session_->State == SandGameState::InGame && !session_->IsPaused();
}

}  // namespace velmoria
