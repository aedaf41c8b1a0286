// Brings a coroutine of a foreign library, which may be running on any thread, over to the main loop:
//
//     co_await switcher.SwitchToMainThread();
//
// The game's own Tasks never leave that loop and have no use for it.
#pragma once

#include <coroutine>

#include "base/Loop.h"

namespace vantor {

class MainThreadSwitcher {
public:
    struct SwitchToMainThreadAwaitable {
        // Before Capture there is nowhere to go, and the coroutine carries on where it is.
        bool await_ready() const { return !_context || _context->IsMainThread(); }
        void await_suspend(std::coroutine_handle<> continuation) const {
            _context->Post([continuation] { continuation.resume(); });
        }
        void await_resume() const {}

        Loop* _context;
    };

    void Capture(Loop& mainLoop) { _mainThreadContext = &mainLoop; }
    SwitchToMainThreadAwaitable SwitchToMainThread() const { return {_mainThreadContext}; }

private:
    Loop* _mainThreadContext = nullptr;
};

}  // namespace vantor
