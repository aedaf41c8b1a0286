// The main loop of one App or server: time, timers, ready coroutines, sockets and calls from other threads.
//
// The loop never sleeps by itself. Its host calls Tick() and then lets IdleSeconds() pass, on the real clock or on a
// virtual one. Game time is real time multiplied by the time scale; a scale of 0 pauses the game.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "base/Cancellation.h"
#include "base/Signal.h"
#include "base/Task.h"

namespace vantor {

class Clock;
class Log;

class Loop final : public TaskOwner {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr double kLongestIdleSeconds = 0.05;

    Loop(Clock& clock, Log& log);
    ~Loop();

    Clock& clock() const { return clock_; }
    Log& log() const { return log_; }

    Task<> Delay(double gameSeconds, const CancellationToken& cancellation = {});
    Task<> DelayRealtime(double seconds, const CancellationToken& cancellation = {});
    Task<> NextFrame();

    // Calls back once after real time, unless the connection is dropped first.
    Connection After(double seconds, std::function<void()> callback);

    // Runs an action on the loop soon, never inside this call. Only Post may be called from another thread.
    void Defer(std::function<void()> action);
    void Post(std::function<void()> action);
    bool IsMainThread() const;

    // Adds a source of outside events, such as sockets. It must not block, and returns whether it did any work.
    Connection AddPoller(std::function<bool()> poll);

    double GameTime() const { return gameTime_; }
    float DeltaTime() const { return deltaTime_; }
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    std::int64_t FrameCount() const { return frameCount_; }
    double TimeScale() const { return timeScale_; }
    void SetTimeScale(double scale) { timeScale_ = scale; }

    // Asks for the next tick at the frame rate; without it an idle loop ticks only now and then.
    void RequestFrame() { frameRequested_ = true; }

    // One frame: posted calls, pollers, the waiters for this frame, timers, and then `onFrame`.
    void Tick();
    // Runs ready coroutines and deferred actions until none is left.
    void Drain();
    // How long the host may wait before the next tick.
    double IdleSeconds() const;
    // The timers and delays still to come, for tests and diagnostics.
    std::size_t TimerCount() const;

    // Runs an action and logs what it throws.
    void Guarded(const std::function<void()>& action);
    // Stops every coroutine and drops every timer, for good. Called before the objects they use are destroyed.
    void Close();

    Signal<> onFrame;

private:
    friend class TaskOwner;
    friend class detail::TaskCore;

    struct Timer {
        std::function<void()> callback;
        bool connected = true;
    };
    struct Poller {
        std::function<bool()> poll;
        bool connected = true;
    };
    using Timers = std::map<std::pair<double, std::uint64_t>, std::shared_ptr<Timer>>;
    struct Mailbox;

    Connection Schedule(Timers& timers, double due, std::function<void()> callback);
    Task<> Wait(Timers& timers, double due, const CancellationToken& cancellation);
    void FireDue(Timers& timers, double now);
    void RunPosted();
    void RunPollers();
    void StopWhere(const std::function<bool(const detail::TaskCore&)>& matches);

    Clock& clock_;
    Log& log_;
    std::unique_ptr<Mailbox> mailbox_;
    std::deque<std::function<void()>> ready_;
    std::map<std::uint64_t, detail::TaskCore*> coroutines_;
    std::vector<CompletionSource<>> frameWaiters_;
    std::vector<std::shared_ptr<Poller>> pollers_;
    Timers gameTimers_;
    Timers realTimers_;
    std::uint64_t lastId_ = 0;
    std::int64_t frameCount_ = 0;
    double lastTick_;
    double pollEagerlyUntil_ = 0;
    double gameTime_ = 0;
    double timeScale_ = 1;
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    bool frameRequested_ = false;
    bool draining_ = false;
    bool closed_ = false;
};

}  // namespace vantor
