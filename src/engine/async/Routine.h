// The machinery under Task: one piece of asynchronous work, and who waits for it.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "base/Ref.h"

namespace velmoria {

/// Thrown into a coroutine that awaits a cancelled task, which then counts as cancelled too. It is
/// no `std::exception`, so that handlers of real errors let it pass.
struct TaskCancelled {};

class Routine : public std::enable_shared_from_this<Routine> {
public:
    enum class Status { Pending, Succeeded, Failed, Cancelled };

    Status GetStatus() const { return status_; }
    bool IsPending() const { return status_ == Status::Pending; }

    /// Adopts a coroutine that is about to run for the first time.
    void Begin(std::coroutine_handle<> frame, Tie tie);
    void TieTo(const Object& owner) { tie_ = owner; }

    /// The coroutine is about to wait: for `other` to end, or until `ready` holds.
    void WaitFor(Routine& other);
    void WaitUntil(std::function<bool()> ready);

    /// Records the outcome; the first one holds.
    void Settle(Status status, std::exception_ptr error = nullptr);
    /// After `Settle`: frees the coroutine, and lets those that wait go on.
    void Conclude();
    void Cancel();
    /// Throws what the work failed with, or `TaskCancelled`.
    void ThrowUnlessSucceeded();

private:
    friend class Routines;

    bool ShouldEnd() const { return cancelRequested_ || tie_.Broken(); }
    void Resume();

    Status status_ = Status::Pending;
    std::exception_ptr error_;
    std::coroutine_handle<> frame_;
    Tie tie_;
    std::function<bool()> ready_;
    std::vector<std::shared_ptr<Routine>> waiters_;
    bool executing_ = false;
    bool cancelRequested_ = false;
    bool observed_ = false;
};

/// All coroutines that have not ended. The engine steps them.
class Routines {
public:
    static Routines& Current();

    /// Resumes those whose wait is over. One that began to wait in this frame is left for the next.
    void Update();
    /// Ends those whose owner has gone, and logs the failures that nobody awaited.
    void Sweep();
    void CancelAll();
    int Count() const;

private:
    friend class Routine;

    std::vector<std::shared_ptr<Routine>> live_;
    std::vector<std::shared_ptr<Routine>> failed_;
};

}  // namespace velmoria
