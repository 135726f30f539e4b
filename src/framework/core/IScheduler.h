// Delayed and repeating actions on scaled time. They run on across scene loads.
#pragma once

#include <functional>
#include <vector>

#include "engine/async/Task.h"
#include "framework/core/Delegate.h"
#include "framework/core/UnityAllSceneSingleton.h"

namespace velmoria {

class IScheduler : public UnityAllSceneSingletonVisible<IScheduler> {
public:
    /// The first run comes one interval from now. An action that is scheduled keeps its timer.
    void Schedule(Delegate<> action, float interval);
    /// Cannot be cancelled: wrap an action that may outlive its object in `TiedTo`.
    void ScheduleOnce(std::function<void()> action, float delay);
    void Unschedule(const Delegate<>& action);
    void UnscheduleAllByTarget(const Object& target);

private:
    struct Timer {
        Delegate<> action;
        Task<> routine;
    };

    Task<> RunRepeatedly(Delegate<> action, float interval);
    Task<> RunOnce(std::function<void()> action, float delay);

    std::vector<Timer> scheduledActions;
};

}  // namespace velmoria
