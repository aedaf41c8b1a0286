#include "base/Task.h"

#include "base/Loop.h"

namespace vantor {

std::weak_ptr<void> TaskOwner::Lifetime() const {
    if (!lifetime_ && !ended_) lifetime_ = std::make_shared<char>();
    return lifetime_;
}

TaskOwner::~TaskOwner() {
    EndLifetime();
}

void TaskOwner::EndLifetime() {
    ended_ = true;
    lifetime_.reset();
    StopTasks();
}

void TaskOwner::AllowRoutines(bool allowed) {
    routinesAllowed_ = allowed;
    if (!allowed) StopRoutines();
}

void TaskOwner::Stop(bool routinesOnly) {
    if (taskCount_ == 0) return;
    loop_.StopWhere(
        [&](const detail::TaskCore& task) { return task.owner_ == this && (task.isRoutine_ || !routinesOnly); });
}

namespace detail {

void TaskCore::Begin(const TaskOwner& owner, std::coroutine_handle<> frame, bool isRoutine) {
    loop_ = &owner.loop();
    frame_ = frame;
    isRoutine_ = isRoutine;
    running_ = true;
    stopRequested_ = owner.ended_ || loop_->closed_ || (isRoutine && !owner.routinesAllowed_);
    if (stopRequested_) return;
    owner_ = &owner;
    ++owner.taskCount_;
    id_ = ++loop_->lastId_;
    loop_->coroutines_.emplace(id_, this);
}

bool TaskCore::SuspendOn(const std::shared_ptr<TaskCore>& awaited) {
    if (stopRequested_) {
        awaited_ = awaited;
        DestroyFrame();
        return true;
    }
    if (!awaited) return false;
    awaited->observed = true;
    if (awaited->done) return false;

    running_ = false;
    awaited_ = awaited;
    awaited->callbacks_.emplace_back([weak = weak_from_this()] {
        const auto waiter = weak.lock();
        if (waiter && waiter->frame_) waiter->loop_->Defer([waiter] { waiter->Resume(); });
    });
    return true;
}

void TaskCore::Resume() {
    if (!frame_) return;
    awaited_.reset();
    running_ = true;
    frame_.resume();
}

void TaskCore::Finish(std::exception_ptr failure) {
    const auto keepAlive = shared_from_this();
    Detach();
    frame_ = nullptr;
    done = true;
    error = std::move(failure);
    // The caller of a coroutine that fails before its first wait has yet to await it, so the check comes later.
    if (error && loop_ && !stopRequested_) {
        loop_->Defer([keepAlive] {
            if (!keepAlive->observed) keepAlive->RethrowFailure();
        });
    }
    for (const auto& callback : std::exchange(callbacks_, {})) callback();
}

void TaskCore::Stop() {
    if (!frame_ || stopRequested_) return;
    stopRequested_ = true;
    Detach();
    if (!running_) DestroyFrame();
}

void TaskCore::Detach() {
    if (!owner_) return;
    --owner_->taskCount_;
    owner_ = nullptr;
    loop_->coroutines_.erase(id_);
}

void TaskCore::DestroyFrame() {
    const auto keepAlive = shared_from_this();
    const auto inner = awaited_.lock();
    if (inner && isRoutine_ && inner->isRoutine_) inner->Stop();
    std::exchange(frame_, nullptr).destroy();
    Finish(std::make_exception_ptr(OperationCanceled()));
}

void TaskCore::OnDone(std::function<void()> callback) {
    if (done) return callback();
    callbacks_.push_back(std::move(callback));
}

void TaskCore::RethrowFailure() {
    if (!done) throw std::logic_error("The task is still running.");
    observed = true;
    if (error) std::rethrow_exception(error);
}

}  // namespace detail
}  // namespace vantor
