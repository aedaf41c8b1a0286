// The base of every class with coroutines. Its coroutines are stopped when it is destroyed.
#pragma once

#include <functional>
#include <memory>
#include <utility>

namespace vantor {

class Loop;
namespace detail {
class TaskCore;
}

// Runs an action when it goes out of scope, unless its owner has been destroyed by then.
class [[nodiscard]] ScopeGuard {
public:
    ScopeGuard(std::weak_ptr<void> owner, std::function<void()> action)
        : owner_(std::move(owner)), action_(std::move(action)) {}
    ScopeGuard(ScopeGuard&&) = default;
    ScopeGuard& operator=(ScopeGuard&&) = delete;
    ~ScopeGuard() {
        if (!owner_.expired()) action_();
    }

private:
    std::weak_ptr<void> owner_;
    std::function<void()> action_;
};

class TaskOwner {
public:
    explicit TaskOwner(Loop& loop) : loop_(loop) {}
    TaskOwner(const TaskOwner&) = delete;
    TaskOwner& operator=(const TaskOwner&) = delete;

    Loop& loop() const { return loop_; }

    // Ends every task and routine of this owner where it waits.
    void StopTasks() { Stop(false); }
    void StopRoutines() { Stop(true); }

    // Expires when this object is destroyed.
    std::weak_ptr<void> Lifetime() const;

    // `auto done = Finally([this] { busy = false; });` also runs when the coroutine fails or is stopped.
    ScopeGuard Finally(std::function<void()> action) const { return {Lifetime(), std::move(action)}; }

protected:
    ~TaskOwner();

    // While routines are not allowed, a new one ends at its first wait.
    void AllowRoutines(bool allowed);
    void EndLifetime();

private:
    friend class detail::TaskCore;

    void Stop(bool routinesOnly);

    Loop& loop_;
    mutable std::shared_ptr<char> lifetime_;
    mutable int taskCount_ = 0;
    bool routinesAllowed_ = true;
    bool ended_ = false;
};

}  // namespace vantor
