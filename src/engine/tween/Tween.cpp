/*
 * Each call locks the handle's weak pointer, changes the shared Timeline and returns a copy of the
 * handle, so calls can be chained and do nothing once the timeline is gone. Sequences are built
 * the same way: Append and Join pass a step to AddStep, which places it at a start time and
 * updates `length` and `lastAppended` for the calls that follow. Nothing here moves a tween;
 * Tweens::Update does that.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/tween/Timeline.h"

namespace velmoria {
namespace {

void AddStep(Timeline& sequence, double start, std::shared_ptr<Timeline> step) {
    // A step belongs to one sequence at most, and a sequence cannot contain itself.
    if (!step || step->isStep || step.get() == &sequence) return;
    // Tweens::Update now drops the step from its own list, so the sequence's pointer is what keeps
    // it alive.
    step->isStep = true;
    sequence.lastAppended = start;
    // A joined step may be the shorter one: 0.5 s joined to a 2 s step leaves the length at 2.
    sequence.length = std::max(sequence.length, start + step->TotalTime());
    sequence.steps.push_back({start, std::move(step)});
}

}  // namespace

template <class Change>
Tween Tween::Edit(Change change) {
    if (const auto timeline = timeline_.lock()) change(*timeline);
    return *this;
}

Tween Tween::SetEase(Ease ease) {
    return Edit([&](Timeline& timeline) { timeline.ease = ease; });
}

Tween Tween::SetDelay(float seconds) {
    return Edit([&](Timeline& timeline) { timeline.delay = std::max(0.0f, seconds); });
}

Tween Tween::SetLoops(int count) {
    // Zero counts as one loop; negative values pass through, as Forever needs.
    return Edit([&](Timeline& timeline) { timeline.loops = count == 0 ? 1 : count; });
}

Tween Tween::SetUnscaled() {
    return Edit([](Timeline& timeline) { timeline.unscaled = true; });
}

Tween Tween::SetLink(const Object& owner) {
    return Edit([&](Timeline& timeline) { timeline.link = owner; });
}

Tween Tween::SetTarget(const Object& target) {
    return Edit([&](Timeline& timeline) { timeline.target = target; });
}

Tween Tween::OnUpdate(std::function<void()> callback) {
    return Edit([&](Timeline& timeline) { timeline.onUpdate = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) {
    return Edit([&](Timeline& timeline) { timeline.onComplete = std::move(callback); });
}

Tween Tween::Append(const Tween& step) {
    return Edit([&](Timeline& self) { AddStep(self, self.length, step.timeline_.lock()); });
}

Tween Tween::Join(const Tween& step) {
    return Edit([&](Timeline& self) { AddStep(self, self.lastAppended, step.timeline_.lock()); });
}

Tween Tween::AppendInterval(float seconds) {
    return Edit([&](Timeline& self) {
        // With a length of 2, an interval of 1 makes a following Join start at 2 and a following
        // Append at 3.
        self.lastAppended = self.length;
        self.length += std::max(0.0f, seconds);
    });
}

Tween Tween::AppendCallback(std::function<void()> callback) {
    const auto step = std::make_shared<Timeline>();
    step->onComplete = std::move(callback);
    // `step` owns the timeline until the sequence takes it; if the sequence has ended, the
    // callback is dropped uncalled.
    return Append(Tween(step));
}

bool Tween::IsActive() const {
    const auto timeline = timeline_.lock();
    return timeline && !timeline->completed && timeline->Alive();
}

void Tween::Kill() const {
    // This just sets a mark; the next Tweens::Update lets the timeline go.
    if (const auto timeline = timeline_.lock()) timeline->killed = true;
}

}  // namespace velmoria
