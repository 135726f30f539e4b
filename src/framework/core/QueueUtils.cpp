/*
 * Runs queued steps one after another, all at once, or synchronously; each way goes from
 * `BeginRun` to `EndRun`, which reports through `callback`.
 */
#include "framework/core/QueueUtils.h"

#include <memory>

#include "engine/scene/Time.h"

namespace velmoria {

void QueueUtils::asynRun(bool isSeq) {
    if (isRun) return;
    BeginRun();
    isSeq ? RunNext() : RunAll();
}

void QueueUtils::syncRun() {
    BeginRun();
    for (const Step& step : std::deque(actionList)) step({});
    EndRun();
}

void QueueUtils::BeginRun() {
    isRun = true;
    if (isDebugTime) sw.started = sw.stopped = Time::Real();
}

void QueueUtils::RunNext() {
    if (actionList.empty()) return EndRun();
    // The step leaves the queue before it is called, because it may continue at once and so
    // re-enter `RunNext`.
    const Step step = std::move(actionList.front());
    actionList.pop_front();
    step(TiedTo(*this, [this] { RunNext(); }));
}

void QueueUtils::RunAll() {
    if (actionList.empty()) return EndRun();
    // The full count is set before the first call, so a step that finishes at once cannot end the
    // run early: three steps count 2, 1, 0.
    const auto remaining = std::make_shared<std::size_t>(actionList.size());
    const Done done = TiedTo(*this, [this, remaining] {
        if (--*remaining == 0) EndRun();
    });
    for (const Step& step : std::deque(actionList)) step(done);
}

void QueueUtils::EndRun() {
    // Cleared before the callback, which may therefore start another run.
    isRun = false;
    if (isDebugTime) sw.stopped = Time::Real();
    // A copy, because the callback may destroy the queue.
    if (const Done completion = callback) completion();
}

}  // namespace velmoria
