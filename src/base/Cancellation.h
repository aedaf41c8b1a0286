// Cooperative cancellation: the source cancels, the holders of its tokens notice.
#pragma once

#include <functional>
#include <optional>

#include "base/Task.h"

namespace vantor {

// A default token is never cancelled.
class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return cancelled_ && cancelled_->IsDone(); }
    void ThrowIfCancellationRequested() const {
        if (IsCancellationRequested()) throw OperationCanceled();
    }

    // Calls back when this token is cancelled, or now if it has been.
    void OnCancel(std::function<void()> callback) const {
        if (cancelled_) cancelled_->OnDone(std::move(callback));
    }

private:
    friend class CancellationSource;
    explicit CancellationToken(Task<> cancelled) : cancelled_(std::move(cancelled)) {}

    std::optional<Task<>> cancelled_;
};

class CancellationSource {
public:
    CancellationToken Token() const { return CancellationToken(cancelled_.GetTask()); }
    void Cancel() const { cancelled_.TrySetResult(); }

private:
    CompletionSource<> cancelled_;
};

}  // namespace vantor
