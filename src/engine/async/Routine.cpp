/*
 * Carries a coroutine from its first run to its end. Begin enters it in `live_`, and at each wait
 * it is either listed with the routine it awaits or given a condition that Update asks. Settle
 * records the outcome, then Conclude frees the frame and resumes the waiters. Sweep cancels what
 * has lost its owner, forgets what has ended and logs unobserved failures.
 */
#include "engine/async/Routine.h"

#include <algorithm>
#include <utility>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/scene/Time.h"

namespace velmoria {

void Routine::Begin(std::coroutine_handle<> frame, Tie tie) {
    frame_ = frame;
    tie_ = std::move(tie);
    executing_ = true;
    Routines::Current().live_.push_back(shared_from_this());
}

void Routine::WaitFor(Routine& other) {
    executing_ = false;
    other.waiters_.push_back(shared_from_this());
}

void Routine::WaitUntil(std::function<bool()> ready) {
    executing_ = false;
    // A wait begun in frame 10 is first asked in frame 11; until then `ready` is not called.
    ready_ = [ready = std::move(ready), frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && ready();
    };
}

void Routine::Settle(Status status, std::exception_ptr error) {
    if (!IsPending()) return;
    status_ = status;
    error_ = std::move(error);
    // The failure is kept until the next Sweep, which leaves time for an awaiting coroutine to
    // observe it.
    if (error_) Routines::Current().failed_.push_back(shared_from_this());
}

void Routine::Conclude() {
    // The frame's promise owns a reference to this routine, so destroying it could otherwise free
    // the routine halfway through.
    const std::shared_ptr<Routine> self = shared_from_this();
    ready_ = nullptr;
    // A task ended by a TaskSource has no frame.
    if (frame_) std::exchange(frame_, nullptr).destroy();
    for (const auto& waiter : std::exchange(waiters_, {})) waiter->Resume();
}

void Routine::Cancel() {
    if (!IsPending()) return;
    // A coroutine cannot be freed under its own feet: it ends at its next wait.
    cancelRequested_ = true;
    if (executing_) return;
    Settle(Status::Cancelled);
    Conclude();
}

void Routine::ThrowUnlessSucceeded() {
    observed_ = true;
    if (status_ == Status::Failed) std::rethrow_exception(error_);
    if (status_ != Status::Succeeded) throw TaskCancelled{};
}

void Routine::Resume() {
    if (!IsPending()) return;
    if (ShouldEnd()) return Cancel();
    // Cleared before resuming, because the coroutine may set its next condition during the call.
    ready_ = nullptr;
    executing_ = true;
    frame_.resume();
}

Routines& Routines::Current() {
    return PerRun<Routines>();
}

void Routines::Update() {
    // By index: a coroutine may start others.
    for (std::size_t i = 0; i < live_.size(); ++i) {
        // A reference to the routine, not to its entry: starting another coroutine may move the
        // entries of `live_`.
        Routine& routine = *live_[i];
        if (!routine.ready_ || routine.ShouldEnd()) continue;
        try {
            if (routine.ready_()) routine.Resume();
        } catch (...) {
            routine.Settle(Routine::Status::Failed, std::current_exception());
            routine.Conclude();
        }
    }
}

void Routines::Sweep() {
    for (std::size_t i = 0; i < live_.size(); ++i) {
        if (live_[i]->ShouldEnd()) live_[i]->Cancel();
    }
    std::erase_if(live_, [](const auto& routine) { return !routine->IsPending(); });
    for (const auto& routine : std::exchange(failed_, {})) {
        if (!routine->observed_) Log::Exception(routine->error_);
    }
}

void Routines::CancelAll() {
    // All are marked first, so that ending one resumes no other.
    for (const auto& routine : live_) routine->cancelRequested_ = true;
    Sweep();
}

int Routines::Count() const {
    // Ended routines remain in `live_` until Sweep, so only pending ones count.
    return static_cast<int>(std::ranges::count_if(live_, &Routine::IsPending));
}

}  // namespace velmoria
