// Coroutines for a single-threaded game.
//
// A Task starts at once, may be awaited by any number of callers, and resumes on the main loop: completing a task
// never runs its waiters on the spot. Dropping a Task lets it run on; a failure that nobody awaits is logged.
//
// Every coroutine belongs to a TaskOwner: the object it is a member of, or else its first TaskOwner argument (the
// Loop is one). It dies with its owner, so nothing ever resumes into a destroyed object. Whoever awaits a stopped
// task gets OperationCanceled. Take all other arguments by value, and never write a capturing lambda as a coroutine.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "base/TaskOwner.h"

namespace vantor {

// The end of a cancelled or stopped task. It is not logged as a failure.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

namespace detail {

// What a task is apart from its value: its outcome, its waiters and, for a coroutine, its frame.
class TaskCore : public std::enable_shared_from_this<TaskCore> {
public:
    void Begin(const TaskOwner& owner, std::coroutine_handle<> frame, bool isRoutine);
    bool SuspendOn(const std::shared_ptr<TaskCore>& awaited);
    void Finish(std::exception_ptr failure);
    void Stop();
    void OnDone(std::function<void()> callback);
    void RethrowFailure();

    bool done = false;
    bool observed = false;
    std::exception_ptr error;

private:
    friend class vantor::Loop;
    friend class vantor::TaskOwner;

    void Resume();
    void Detach();
    void DestroyFrame();

    Loop* loop_ = nullptr;
    const TaskOwner* owner_ = nullptr;
    std::coroutine_handle<> frame_;
    std::uint64_t id_ = 0;
    bool isRoutine_ = false;
    bool running_ = false;
    bool stopRequested_ = false;
    std::weak_ptr<TaskCore> awaited_;
    std::vector<std::function<void()>> callbacks_;
};

template <class T>
struct TaskState : TaskCore {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskCore {};

template <class First, class... Rest>
const TaskOwner& FindOwner(First& first, Rest&... rest) {
    if constexpr (std::is_convertible_v<First*, const TaskOwner*>) {
        return first;
    } else {
        static_assert(sizeof...(Rest) > 0, "a coroutine is a member of a TaskOwner or takes one by reference");
        return FindOwner(rest...);
    }
}

template <class T>
struct PromiseResult {
    void return_value(T value) { state->value.emplace(std::move(value)); }
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
};
template <>
struct PromiseResult<void> {
    void return_void() {}
    std::shared_ptr<TaskState<void>> state = std::make_shared<TaskState<void>>();
};

template <class Handle, class T, bool isRoutine>
struct Promise : PromiseResult<T> {
    template <class... Args>
    explicit Promise(Args&... args) {
        this->state->Begin(FindOwner(args...), std::coroutine_handle<Promise>::from_promise(*this), isRoutine);
    }
    Handle get_return_object() { return Handle(this->state); }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_never final_suspend() noexcept {
        this->state->Finish(failure);
        return {};
    }
    void unhandled_exception() { failure = std::current_exception(); }

    std::exception_ptr failure;
};

}  // namespace detail

template <class T = void>
class Task {
public:
    using promise_type = detail::Promise<Task, T, false>;

    // An empty task counts as done; only a Task<void> may be awaited while empty.
    Task() = default;
    explicit Task(std::shared_ptr<detail::TaskState<T>> state) : state_(std::move(state)) {}

    bool IsDone() const { return !state_ || state_->done; }
    bool IsRunning() const { return !IsDone(); }
    bool HasFailed() const { return state_ && state_->error; }

    // The value of a task that is done; throws its failure.
    T Result() const {
        if (state_) state_->RethrowFailure();
        if constexpr (!std::is_void_v<T>) {
            if (!state_) throw std::logic_error("An empty task has no result.");
            return *state_->value;
        }
    }

    // Ends the coroutine at the point where it waits; if it is running right now, at its next co_await.
    void Stop() const {
        if (state_) state_->Stop();
    }

    // Promises to look at the outcome later, so that a failure is not logged as unnoticed.
    const Task& Observe() const {
        if (state_) state_->observed = true;
        return *this;
    }

    // Calls back inside the completion, or now if it is past. For adapters; game code awaits instead.
    void OnDone(std::function<void()> callback) const { state_ ? state_->OnDone(std::move(callback)) : callback(); }

    bool await_ready() const noexcept { return false; }
    template <class Promise>
    bool await_suspend(std::coroutine_handle<Promise> waiter) const {
        return waiter.promise().state->SuspendOn(state_);
    }
    T await_resume() const { return Result(); }

private:
    std::shared_ptr<detail::TaskState<T>> state_;
};

// A timed routine: a task that also ends when its scene object is deactivated. Stopping a routine stops the routine
// that it is awaiting.
class Routine : public Task<> {
public:
    using promise_type = detail::Promise<Routine, void, true>;
    using Task<>::Task;
};

// A task that is completed by hand. Copies share the task. The first outcome wins; later ones return false.
template <class T = void>
class CompletionSource {
public:
    Task<T> GetTask() const { return Task<T>(state_); }
    bool IsDone() const { return state_->done; }

    bool TrySetResult() const
        requires std::is_void_v<T>
    {
        return TryFinish(nullptr);
    }
    template <class Value = T>
    bool TrySetResult(Value&& value) const
        requires(!std::is_void_v<T>)
    {
        if (!IsDone()) state_->value.emplace(std::forward<Value>(value));
        return TryFinish(nullptr);
    }
    bool TrySetException(std::exception_ptr failure) const { return TryFinish(std::move(failure)); }
    template <class Error>
    bool TryFail(Error error) const {
        return TryFinish(std::make_exception_ptr(std::move(error)));
    }
    bool TrySetCanceled() const { return TryFail(OperationCanceled()); }

private:
    bool TryFinish(std::exception_ptr failure) const {
        if (IsDone()) return false;
        state_->Finish(std::move(failure));
        return true;
    }

    std::shared_ptr<detail::TaskState<T>> state_ = std::make_shared<detail::TaskState<T>>();
};

template <class T>
Task<T> TaskFromResult(T value) {
    CompletionSource<T> source;
    source.TrySetResult(std::move(value));
    return source.GetTask();
}

// Completes with 0 or 1 when that task is the first to be done, in whatever way. Both run on.
template <class A, class B>
Task<int> FirstOf(const Task<A>& first, const Task<B>& second) {
    CompletionSource<int> winner;
    first.Observe().OnDone([winner] { winner.TrySetResult(0); });
    second.Observe().OnDone([winner] { winner.TrySetResult(1); });
    return winner.GetTask();
}

}  // namespace vantor
