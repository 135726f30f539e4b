// Coroutines. A task runs at once, up to its first wait, and goes on whether or not anyone keeps
// its handle. A member function of an Object ends with that object, as does a function whose first
// parameter is a reference to one: after a wait, that object always still exists. A failure that
// nobody awaits is logged at the end of the frame.
//
// Take all other parameters by value, and never make a lambda with captures a coroutine: what they
// refer to is gone after the first wait. The locals of a coroutine that ends with its object are
// destroyed after that object, so their destructors must not use it.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/async/Routine.h"

namespace velmoria {

template <class T = void>
class Task;

namespace detail {

template <class T>
struct TaskState : Routine {
    void Succeed(T result) {
        if (!IsPending()) return;
        value.emplace(std::move(result));
        Settle(Status::Succeeded);
    }
    T Result() {
        ThrowUnlessSucceeded();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *value;
        } else {
            return std::move(*value);
        }
    }

    std::optional<T> value;
};

template <>
struct TaskState<void> : Routine {
    void Succeed() { Settle(Status::Succeeded); }
    void Result() { ThrowUnlessSucceeded(); }
};

template <class T>
struct PromiseResult {
    void return_value(T value) { state->Succeed(std::move(value)); }

    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};

template <>
struct PromiseResult<void> {
    void return_void() { state->Succeed(); }

    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

template <class T>
struct Promise : PromiseResult<T> {
    struct End : std::suspend_always {
        void await_suspend(std::coroutine_handle<Promise> self) noexcept {
            self.promise().state->Conclude();
        }
    };

    Promise() = default;
    template <std::derived_from<Object> Owner, class... Rest>
    explicit Promise(Owner& owner, Rest&...) : tie(owner) {}

    Task<T> get_return_object() {
        this->state->Begin(std::coroutine_handle<Promise>::from_promise(*this), tie);
        return Task<T>(this->state);
    }
    std::suspend_never initial_suspend() { return {}; }
    End final_suspend() noexcept { return {}; }
    void unhandled_exception() {
        try {
            throw;
        } catch (const TaskCancelled&) {
            this->state->Settle(Routine::Status::Cancelled);
        } catch (...) {
            this->state->Settle(Routine::Status::Failed, std::current_exception());
        }
    }

    Tie tie;
};

}  // namespace detail

/// A copyable handle. Any number of coroutines may await it, but a result that cannot be copied
/// goes to the first. An empty `Task<>` counts as done.
template <class T>
class Task {
public:
    using promise_type = detail::Promise<T>;

    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    /// Whether the handle holds a task at all.
    explicit operator bool() const { return state_ != nullptr; }
    bool IsRunning() const { return Is(Routine::Status::Pending); }
    bool Succeeded() const { return Is(Routine::Status::Succeeded); }
    bool Failed() const { return Is(Routine::Status::Failed); }

    /// Of a task that has ended: its value, or its exception thrown again.
    T Result() const {
        if (state_) return state_->Result();
        if constexpr (!std::is_void_v<T>) throw TaskCancelled{};
    }

    /// Ends the coroutine where it waits; its locals are destroyed.
    void Cancel() const {
        if (state_) state_->Cancel();
    }
    /// Makes the coroutine end with `owner`, in place of the object it was tied to.
    Task TiedTo(const Object& owner) const {
        if (state_) state_->TieTo(owner);
        return *this;
    }

    auto operator co_await() const { return Awaiter{*this}; }

private:
    struct Awaiter;

    bool Is(Routine::Status status) const { return state_ && state_->GetStatus() == status; }

    std::shared_ptr<detail::TaskState<T>> state_;
};

template <class T>
struct Task<T>::Awaiter {
    bool await_ready() const { return !task.IsRunning(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) const {
        waiter.promise().state->WaitFor(*task.state_);
    }
    T await_resume() const { return task.Result(); }

    Task task;
};

/// A task that is ended by hand, which turns a callback into something to await. Copies share the
/// task. The first outcome holds, and those that wait go on before the call returns.
template <class T = void>
class TaskSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }

    template <class... Value>
    void SetResult(Value&&... value) const {
        state_->Succeed(std::forward<Value>(value)...);
        state_->Conclude();
    }
    void Cancel() const { state_->Cancel(); }

private:
    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

/// A wait that is looked at once a frame, after the per-frame steps, from the next frame on.
struct [[nodiscard]] Wait {
    bool await_ready() const { return over; }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> waiter) {
        waiter.promise().state->WaitUntil(std::move(ready));
    }
    void await_resume() const {}

    std::function<bool()> ready;
    bool over = false;
};

Wait NextFrame();
/// Of scaled game time.
Wait Seconds(double seconds);
Wait RealSeconds(double seconds);
/// Does not wait at all when the condition holds already.
Wait Until(std::function<bool()> condition);

}  // namespace velmoria
