#include "base/Loop.h"

#include <algorithm>
#include <mutex>
#include <thread>

#include "base/Clock.h"
#include "base/Log.h"

namespace vantor {
namespace {

// Sums of frame times fall a hair short of the round figure that a timer waits for.
constexpr double kTimerSlack = 1e-7;

// Traffic comes in bursts: a reply tends to follow a request, and the next request the reply.
constexpr double kEagerPollingSeconds = 0.2;
constexpr double kEagerPollInterval = 0.002;
constexpr int kMaxPollPasses = 256;
constexpr double kPollBudgetSeconds = 0.03;

}  // namespace

struct Loop::Mailbox {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::mutex mutex;
    std::vector<std::function<void()>> actions;
};

Loop::Loop(Clock& clock, Log& log)
    : TaskOwner(*this), clock_(clock), log_(log), mailbox_(std::make_unique<Mailbox>()), lastTick_(clock.Now()) {}

Loop::~Loop() {
    Close();
    // A timer's connection may outlive the loop; from here on it finds the loop gone.
    EndLifetime();
}

void Loop::Close() {
    closed_ = true;
    StopWhere([](const detail::TaskCore&) { return true; });
    std::exchange(gameTimers_, {});
    std::exchange(realTimers_, {});
    std::exchange(frameWaiters_, {});
    std::exchange(ready_, {});
}

void Loop::StopWhere(const std::function<bool(const detail::TaskCore&)>& matches) {
    std::vector<std::shared_ptr<detail::TaskCore>> newestFirst;
    for (auto it = coroutines_.rbegin(); it != coroutines_.rend(); ++it) {
        if (matches(*it->second)) newestFirst.push_back(it->second->shared_from_this());
    }
    for (const auto& task : newestFirst) task->Stop();
}

Task<> Loop::Delay(double gameSeconds, const CancellationToken& cancellation) {
    return Wait(gameTimers_, gameTime_ + gameSeconds, cancellation);
}

Task<> Loop::DelayRealtime(double seconds, const CancellationToken& cancellation) {
    return Wait(realTimers_, clock_.Now() + seconds, cancellation);
}

Task<> Loop::NextFrame() {
    return frameWaiters_.emplace_back().GetTask();
}

Connection Loop::After(double seconds, std::function<void()> callback) {
    return Schedule(realTimers_, clock_.Now() + seconds, std::move(callback));
}

Task<> Loop::Wait(Timers& timers, double due, const CancellationToken& cancellation) {
    const CompletionSource<> elapsed;
    Schedule(timers, due, [elapsed] { elapsed.TrySetResult(); }).Release();
    cancellation.OnCancel([elapsed] { elapsed.TrySetCanceled(); });
    return elapsed.GetTask();
}

// A dropped timer leaves at once, not when it would have been due: a server that replaces a timer with each request
// would otherwise hold all of them, and whatever their callbacks hold, for the whole delay.
Connection Loop::Schedule(Timers& timers, double due, std::function<void()> callback) {
    const auto timer = std::make_shared<Timer>(Timer{std::move(callback)});
    const auto key = std::pair(due, ++lastId_);
    timers.emplace(key, timer);
    return Connection(std::shared_ptr<bool>(timer, &timer->connected), [&timers, key, loop = Lifetime()] {
        if (loop.expired()) return;
        // Taken out before it is destroyed, so that whatever its callback's captures do as they go finds the map whole.
        const auto dropped = timers.extract(key);
    });
}

void Loop::FireDue(Timers& timers, double now) {
    // A timer set by a callback waits for the next tick, so a zero delay in a loop cannot hold up the frame.
    const std::uint64_t newest = lastId_;
    auto it = timers.begin();
    while (it != timers.end() && it->first.first <= now + kTimerSlack) {
        if (it->first.second > newest) {
            ++it;
            continue;
        }
        const auto timer = timers.extract(it).mapped();
        if (std::exchange(timer->connected, false)) Guarded(std::exchange(timer->callback, nullptr));
        Drain();
        it = timers.begin();
    }
}

void Loop::Defer(std::function<void()> action) {
    if (!closed_) ready_.push_back(std::move(action));
}

void Loop::Post(std::function<void()> action) {
    const std::scoped_lock lock(mailbox_->mutex);
    mailbox_->actions.push_back(std::move(action));
}

bool Loop::IsMainThread() const {
    return std::this_thread::get_id() == mailbox_->mainThread;
}

Connection Loop::AddPoller(std::function<bool()> poll) {
    const auto& poller = pollers_.emplace_back(std::make_shared<Poller>(Poller{std::move(poll)}));
    return Connection(std::shared_ptr<bool>(poller, &poller->connected));
}

void Loop::Tick() {
    const double now = clock_.Now();
    const double elapsed = now - std::exchange(lastTick_, now);
    gameTime_ += elapsed * timeScale_;
    unscaledDeltaTime_ = static_cast<float>(elapsed);
    deltaTime_ = static_cast<float>(elapsed * timeScale_);
    ++frameCount_;
    frameRequested_ = false;

    const auto frameWaiters = std::exchange(frameWaiters_, {});
    RunPosted();
    RunPollers();
    for (const auto& waiter : frameWaiters) waiter.TrySetResult();
    Drain();
    FireDue(realTimers_, now);
    FireDue(gameTimers_, gameTime_);
    Guarded([this] { onFrame.Emit(); });
    Drain();
}

void Loop::RunPosted() {
    {
        const std::scoped_lock lock(mailbox_->mutex);
        for (auto& action : mailbox_->actions) Defer(std::move(action));
        mailbox_->actions.clear();
    }
    Drain();
}

// Polls until all is quiet, so that a chain of calls to a server in this process need not take a frame each.
void Loop::RunPollers() {
    std::erase_if(pollers_, [](const auto& poller) { return !poller->connected; });
    for (int pass = 0; pass < kMaxPollPasses; ++pass) {
        bool worked = false;
        for (std::size_t i = 0; i < pollers_.size(); ++i) {
            const auto poller = pollers_[i];
            if (poller->connected) Guarded([&] { worked |= poller->poll(); });
            Drain();
        }
        if (!worked) return;
        pollEagerlyUntil_ = clock_.Now() + kEagerPollingSeconds;
        if (clock_.Now() >= lastTick_ + kPollBudgetSeconds) return;
    }
}

void Loop::Drain() {
    if (std::exchange(draining_, true)) return;
    while (!ready_.empty()) {
        const auto action = std::move(ready_.front());
        ready_.pop_front();
        Guarded(action);
    }
    draining_ = false;
}

void Loop::Guarded(const std::function<void()>& action) {
    try {
        action();
    } catch (const OperationCanceled&) {
        return;
    } catch (const std::exception& error) {
        log_.Error("Unhandled failure: {}", error.what());
    }
}

std::size_t Loop::TimerCount() const {
    return gameTimers_.size() + realTimers_.size();
}

double Loop::IdleSeconds() const {
    if (!ready_.empty()) return 0;
    const double now = clock_.Now();
    const double sinceTick = now - lastTick_;
    double idle = kLongestIdleSeconds;
    if (now < pollEagerlyUntil_) idle = kEagerPollInterval;
    if (frameRequested_ || !frameWaiters_.empty()) idle = std::min(idle, kFrameSeconds - sinceTick);
    if (!realTimers_.empty()) idle = std::min(idle, realTimers_.begin()->first.first - now);
    if (!gameTimers_.empty() && timeScale_ > 0) {
        idle = std::min(idle, (gameTimers_.begin()->first.first - gameTime_) / timeScale_ - sinceTick);
    }
    return std::max(idle, 0.0);
}

}  // namespace vantor
