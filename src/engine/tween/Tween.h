// A handle to a running tween or sequence; Tweens.h starts them. Dropping the handle leaves the
// tween running, and every operation on one that has ended does nothing.
#pragma once

#include <functional>
#include <memory>

#include "base/Ref.h"
#include "engine/tween/Ease.h"

namespace velmoria {

struct Timeline;

class Tween {
public:
    static constexpr int Forever = -1;

    Tween() = default;
    explicit Tween(const std::shared_ptr<Timeline>& timeline) : timeline_(timeline) {}

    /// Out-quad unless set. A sequence has no ease of its own: each step keeps its own.
    Tween SetEase(Ease ease);
    /// Waits before the first loop only.
    Tween SetDelay(float seconds);
    /// Every loop starts again from the values that the first one found.
    Tween SetLoops(int count);
    /// Runs on the clock that the time scale does not slow.
    Tween SetUnscaled();
    /// Ends the tween, without completing it, when `owner` goes. So does the loss of a target.
    Tween SetLink(const Object& owner);
    /// Gives a sequence a target, by which `Tweens::Kill` finds it.
    Tween SetTarget(const Object& target);
    Tween OnUpdate(std::function<void()> callback);
    /// Not called when the tween is killed. The tween is no longer active during the call.
    Tween OnComplete(std::function<void()> callback);

    // A sequence takes its steps over: from then on they run and end only with it.
    /// Starts `step` when all earlier steps have ended.
    Tween Append(const Tween& step);
    /// Starts `step` together with the step appended last.
    Tween Join(const Tween& step);
    Tween AppendInterval(float seconds);
    Tween AppendCallback(std::function<void()> callback);

    bool IsActive() const;
    /// Stops where it is.
    void Kill() const;

    bool operator==(const Tween& other) const {
        return !timeline_.owner_before(other.timeline_) && !other.timeline_.owner_before(timeline_);
    }

private:
    template <class Change>
    Tween Edit(Change change);

    std::weak_ptr<Timeline> timeline_;
};

}  // namespace velmoria
