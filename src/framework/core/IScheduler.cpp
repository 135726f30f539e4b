/*
 * Runs callbacks after a delay, once or repeatedly, as coroutines. Schedule stores the action with
 * its routine so that it can be unscheduled; ScheduleOnce stores nothing, so its callback cannot
 * be.
 */
#include "framework/core/IScheduler.h"

#include <algorithm>

namespace velmoria {

void IScheduler::Schedule(Delegate<> action, float interval) {
    // An equal action keeps its running timer and its old interval; unschedule it first to change
    // that.
    if (std::ranges::count(scheduledActions, action, &Timer::action) > 0) return;
    scheduledActions.push_back({action, RunRepeatedly(action, interval)});
}

void IScheduler::ScheduleOnce(std::function<void()> action, float delay) {
    RunOnce(std::move(action), delay);
}

void IScheduler::Unschedule(const Delegate<>& action) {
    const auto timer = std::ranges::find(scheduledActions, action, &Timer::action);
    if (timer == scheduledActions.end()) return;
    // Copied out, because erase destroys the entry that holds it.
    const Task<> routine = timer->routine;
    scheduledActions.erase(timer);
    routine.Cancel();
}

void IScheduler::UnscheduleAllByTarget(const Object& target) {
    // Walks a copy, since Unschedule erases from the list itself.
    for (const Timer& timer : std::vector(scheduledActions)) {
        if (timer.action.Target() == &target) Unschedule(timer.action);
    }
}

Task<> IScheduler::RunRepeatedly(Delegate<> action, float interval) {
    for (;;) {
        // Waits first: with an interval of 2 the first run comes after 2 seconds, not at once.
        co_await Seconds(interval);
        Guarded(action);
    }
}

Task<> IScheduler::RunOnce(std::function<void()> action, float delay) {
    co_await Seconds(delay);
    if (action) action();
}

}  // namespace velmoria
