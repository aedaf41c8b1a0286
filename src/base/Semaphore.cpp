#include "base/Semaphore.h"

namespace vantor {

Task<Semaphore::Permit> Semaphore::Acquire(const CancellationToken& cancellation) {
    const CompletionSource<Permit> waiter;
    // The token refers to the wait only weakly, or it would keep the permit for as long as it lives.
    const auto entry = queue_->waiters.emplace_back(std::make_shared<CompletionSource<Permit>>(waiter));
    cancellation.OnCancel([weak = std::weak_ptr(entry)] {
        if (const auto pending = weak.lock()) pending->TrySetCanceled();
    });
    if (!queue_->taken) ServeNext(queue_);
    return waiter.GetTask();
}

void Semaphore::ServeNext(const std::shared_ptr<Queue>& queue) {
    std::erase_if(queue->waiters, [](const auto& waiter) { return waiter->IsDone(); });
    queue->taken = !queue->waiters.empty();
    if (!queue->taken) return;

    const auto next = std::move(queue->waiters.front());
    queue->waiters.pop_front();
    next->TrySetResult(Permit(queue.get(), [weak = std::weak_ptr(queue)](void*) {
        if (const auto alive = weak.lock()) ServeNext(alive);
    }));
}

}  // namespace vantor
