// A one-permit semaphore for coroutines: `auto permit = co_await semaphore.Acquire();`
// Waiters are served in order. The permit returns when its holder leaves the scope, fails or is stopped.
#pragma once

#include <deque>
#include <memory>

#include "base/Cancellation.h"
#include "base/Task.h"

namespace vantor {

class Semaphore {
public:
    using Permit = std::shared_ptr<void>;

    // Await the task directly: for as long as a copy of it exists, so does its permit.
    Task<Permit> Acquire(const CancellationToken& cancellation = {});
    bool IsTaken() const { return queue_->taken; }

private:
    struct Queue {
        bool taken = false;
        std::deque<std::shared_ptr<CompletionSource<Permit>>> waiters;
    };
    static void ServeNext(const std::shared_ptr<Queue>& queue);

    std::shared_ptr<Queue> queue_ = std::make_shared<Queue>();
};

}  // namespace vantor
