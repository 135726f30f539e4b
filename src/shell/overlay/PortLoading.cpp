/*
 * Takes one screen change at a time from cover or shield to the revealed view. `BeginTransition`
 * records the generation and starts a watchdog, `PrepareView` hides the new view while it is
 * built, and `CompleteTransition` launches `Reveal`, which fades and tidies up. These later steps
 * compare their generation with the shared state, so a call from a superseded transition changes
 * nothing. Whoever awaits the completion learns true for a finished reveal and false for a
 * superseded or refused one.
 */
#include "shell/overlay/PortLoading.h"

#include <optional>

#include "engine/scene/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Canvases.h"
#include "framework/ui/UIMgr.h"
#include "shell/flow/PortUIFlow.h"
#include "shell/overlay/LoadingCover.h"

namespace velmoria::PortLoading {
namespace {

constexpr int NoTransition = -1;
constexpr float FadeSeconds = 0.16f;
constexpr double WatchdogSeconds = 30;

/// The canvas group of the view that is being built, and what it was like before it was hidden.
struct PreparedView {
    static PreparedView Conceal(CanvasGroup& group) {
        return {group, std::exchange(group.alpha, 0), std::exchange(group.interactable, false),
                std::exchange(group.blocksRaycasts, false)};
    }

    void FadeTo(float fraction) const {
        // Scales the recorded alpha, so a view that had 0.8 stands at 0.4 halfway and ends at its
        // own value, not at 1.
        if (group) group->alpha = fraction * alpha;
    }

    void Restore() {
        if (!group) return;
        group->alpha = alpha;
        group->interactable = interactable;
        group->blocksRaycasts = blocksRaycasts;
        // Forgetting the group makes a second `Restore` do nothing.
        group = nullptr;
    }

    Ref<CanvasGroup> group;
    float alpha = 0;
    bool interactable = false;
    bool blocksRaycasts = false;
};

struct State {
    int transitionGeneration = NoTransition;
    /// Set once the running transition's completion has been requested.
    std::optional<TaskSource<bool>> completion;
    Ref<BaseUI> retainedView;
    PreparedView preparedView;
    LoadingCover cover;
};

bool IsCurrent(int generation) {
    // The first test keeps `NoTransition` from matching the idle state, which holds the same
    // value.
    return generation != NoTransition && generation == PerRun<State>().transitionGeneration;
}

Task<bool> Refused() {
    co_return false;
}

void FinishReveal(UIMgr& manager) {
    State& state = PerRun<State>();
    // The new view gets its look and input back before the old one closes and the cover goes, so
    // there is no gap between them.
    state.preparedView.Restore();
    if (const Ref<BaseUI> retained = std::exchange(state.retainedView, nullptr)) {
        manager.CloseView(*retained);
    }
    state.cover.Hide(false);
    state.transitionGeneration = NoTransition;
}

/// When it is superseded it just ends: `BeginTransition` has answered `completion` by then.
Task<> Reveal(UIMgr& manager, int generation, TaskSource<bool> completion) {
    State& state = PerRun<State>();
    // With no cover up and an old view retained, the new view fades in over the old one. Otherwise
    // it stands at full alpha at once and the cover fades out above it.
    const bool revealOverHome =
        !state.cover.IsShown() && state.retainedView && state.preparedView.group;
    if (!revealOverHome) state.preparedView.FadeTo(1);

    // The view's first frames, with its layout and its uploads, pass out of sight.
    Canvases::Current().UpdateLayout();
    co_await NextFrame();
    co_await NextFrame();
    // Another transition may have begun during any wait, so this is tested after the waits and
    // before the shared state is touched again.
    if (!IsCurrent(generation)) co_return;

    state.cover.SetProgress(1, "准备好了");
    const double start = Time::UnscaledNow();
    while (Time::UnscaledNow() - start < FadeSeconds) {
        // After 0.04 s of the 0.16 s this is 0.25: the view has a quarter of its alpha, or the
        // cover is down to 0.75.
        const float fraction = static_cast<float>(Time::UnscaledNow() - start) / FadeSeconds;
        if (revealOverHome) state.preparedView.FadeTo(fraction);
        if (state.cover.IsShown()) state.cover.SetAlpha(1 - fraction);
        co_await NextFrame();
        if (!IsCurrent(generation)) co_return;
    }
    FinishReveal(manager);
    // Answered last, so those that wait find the transition over and the view ready for input.
    completion.SetResult(true);
}

Task<> Watchdog(const UIMgr&, int generation) {
    const double deadline = Time::Real() + WatchdogSeconds;
    // Also ends when the transition is over; `ShowFailure` tests the generation again and then
    // does nothing.
    co_await Until([=] { return !IsCurrent(generation) || Time::Real() >= deadline; });
    ShowFailure(generation);
}

}  // namespace

void ShowBootstrapLoading(Node* root) {
    PerRun<State>().cover.Show(root);
}

bool IsTransitioning() {
    // Before the first screen the flow's generation is 0 and the state holds `NoTransition`, so
    // this is false even with the boot cover up.
    return IsCurrent(PortUIFlow::Generation());
}

void BeginTransition(int generation, const std::string& status, BaseUI* keepVisible) {
    State& state = PerRun<State>();
    const auto superseded = std::exchange(state.completion, std::nullopt);
    // A view left over from an unfinished transition gets its alpha and input back before it is
    // forgotten.
    state.preparedView.Restore();
    state.retainedView = keepVisible;
    state.transitionGeneration = generation;

    // A view that is kept must remain in sight, so only the transparent shield goes over it.
    if (keepVisible) {
        state.cover.Hide(true);
    } else {
        state.cover.Show(LoadingCover::Root());
    }
    // A failed transition may have left the button on the loading root.
    state.cover.HideReturnButton();
    state.cover.SetProgress(0, status);
    if (const UIMgr* manager = UIMgr::Instance()) Watchdog(*manager, generation);
    // Last, because those that wait go on at once and must find the new transition in place.
    if (superseded) superseded->SetResult(false);
}

void PrepareView(int generation, Node& view) {
    if (!IsCurrent(generation)) return;
    PreparedView& prepared = PerRun<State>().preparedView;
    CanvasGroup& group = view.GetOrAdd<CanvasGroup>();
    // Concealing the same group twice would record the hidden values as the original ones, and the
    // view would then stay invisible after `Restore`.
    if (prepared.group != &group) prepared = PreparedView::Conceal(group);
}

void SetProgress(int generation, float progress, const std::string& status) {
    if (IsCurrent(generation)) PerRun<State>().cover.SetProgress(progress, status);
}

Task<bool> CompleteTransition(int generation) {
    UIMgr* manager = UIMgr::Instance();
    if (!IsCurrent(generation) || !manager) return Refused();
    std::optional<TaskSource<bool>>& completion = PerRun<State>().completion;
    // Only the first call starts a reveal; further calls during the same transition share its
    // completion and its answer.
    if (!completion) Reveal(*manager, generation, completion.emplace());
    return completion->GetTask();
}

void ShowFailure(int generation) {
    Node* root = LoadingCover::Root();
    if (!IsCurrent(generation) || !root) return;
    LoadingCover& cover = PerRun<State>().cover;
    // Replaces a transparent shield too, since the message and the button need the loading root.
    // The transition stays current, so a view that completes late can still be revealed.
    cover.Show(root);
    cover.SetProgress(0, "加载失败，请返回主页重试");
    cover.ShowReturnButton();
}

}  // namespace velmoria::PortLoading
