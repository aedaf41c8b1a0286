/*
 * Checks coroutine tasks, timers and the semaphore on one loop. The coroutines of Worker append
 * words to its trace, so a test starts some, turns the loop with Drain, RunFor, RunFrames or
 * Await, and compares the trace or the captured log with what should have happened. A word that is
 * missing proves as much as one that is there.
 */
#include <gtest/gtest.h>

#include <thread>

#include "base/Semaphore.h"
#include "support/TestRuntime.h"

namespace vantor {
namespace {

struct Worker final : TaskOwner {
    using TaskOwner::TaskOwner;

    Task<int> Answer(double seconds) {
        // The guard runs when the coroutine's frame goes, so it leaves its word after a stop
        // during the delay as well as after a normal end.
        const auto done = Finally([this] { trace += "finally "; });
        co_await loop().Delay(seconds);
        co_return 42;
    }
    Task<> Note(Task<int> task) {
        try {
            const int value = co_await task;
            trace += std::to_string(value) + " ";
        } catch (const OperationCanceled&) {
            trace += "canceled ";
        }
    }
    Task<> Fail(double seconds) {
        if (seconds > 0) co_await loop().Delay(seconds);
        throw std::runtime_error("boom");
    }
    Routine Inner() {
        co_await loop().Delay(1);
        trace += "inner ";
    }
    Routine Outer() { co_await Inner(); }
    Task<> StopSelf() {
        // Stopping from within does not cut the coroutine off at once: "before" is still written,
        // and the next co_await is where it ends.
        StopTasks();
        trace += "before ";
        co_await Task<>();
        trace += "after ";
    }
    // The name is taken by value because the frame outlives the caller's temporary string.
    Task<> Hold(Semaphore* semaphore, std::string name, CancellationToken cancellation = {}) {
        // The permit lives in the frame, so finishing or stopping the coroutine gives it back.
        const auto permit = co_await semaphore->Acquire(cancellation);
        trace += name;
        co_await loop().Delay(1);
    }

    std::string trace;
};

struct TaskTest : testing::Test, test::TestRuntime {
    Worker worker{loop};
};

TEST_F(TaskTest, EveryWaiterResumesOnTheLoopAndNotInsideTheCompletion) {
    const CompletionSource<int> source;
    worker.Note(source.GetTask());
    worker.Note(source.GetTask());
    EXPECT_TRUE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetResult(8));
    EXPECT_EQ(worker.trace, "");
    loop.Drain();
    EXPECT_EQ(worker.trace, "7 7 ");
}

TEST_F(TaskTest, NothingResumesIntoADestroyedOwnerEvenWhenItWasReady) {
    auto doomed = std::make_unique<Worker>(loop);
    const CompletionSource<int> source;
    doomed->Note(source.GetTask());
    worker.Note(doomed->Answer(1));
    // The doomed waiter is now ready but has not run. Resuming it after the reset would touch a
    // destroyed object.
    source.TrySetResult(1);
    doomed.reset();
    RunFor(2);
    EXPECT_EQ(worker.trace, "canceled ");
    EXPECT_EQ(log.Text(), "");
}

TEST_F(TaskTest, StoppingRunsGuardsReachesInnerRoutinesAndWorksFromWithin) {
    worker.Answer(1).Stop();
    // Had the stop missed Inner, its one second delay would end within RunFor and add "inner ".
    worker.Outer().Stop();
    worker.StopSelf();
    RunFor(2);
    EXPECT_EQ(worker.trace, "finally before ");
}

TEST_F(TaskTest, OnlyAFailureThatNobodyAwaitsIsLogged) {
    // The argument 0 fails before the first suspension and 1 fails after it; both ways must reach
    // the awaiter.
    EXPECT_THROW(Await(worker.Fail(0)), std::runtime_error);
    EXPECT_THROW(Await(worker.Fail(1)), std::runtime_error);
    EXPECT_EQ(log.Text(), "");
    worker.Fail(0);
    worker.Fail(1);
    RunFor(2);
    EXPECT_EQ(log.Count("boom"), 2);
}

TEST_F(TaskTest, PausingHoldsGameTimeButNotRealTime) {
    loop.SetTimeScale(0);
    const Task<> game = loop.Delay(1);
    // The result is the index of the task that finished first, here the real time delay.
    EXPECT_EQ(Await(FirstOf(game, loop.DelayRealtime(5))), 1);
    loop.SetTimeScale(1);
    Await(game);
    // Five paused seconds and then one of game time.
    EXPECT_NEAR(clock.Now(), 6, 0.01);
}

TEST_F(TaskTest, CancellationEndsADelayAndADroppedTimerNeverFires) {
    const CancellationSource source;
    const Task<> delay = loop.Delay(10, source.Token());
    loop.After(1, [] { FAIL(); }).Disconnect();
    const Connection timer = loop.After(2, [&] { source.Cancel(); });
    EXPECT_THROW(Await(delay), OperationCanceled);
    EXPECT_NEAR(clock.Now(), 2, 0.01);
}

TEST_F(TaskTest, ADroppedOrReplacedTimerLetsGoOfItsCallbackAtOnce) {
    const auto held = std::make_shared<int>();
    Connection timer = loop.After(50, [held] {});
    // Assigning drops the timer held before, so one of 101 remains. The use count of 2 is held
    // itself and the copy in that timer's callback.
    for (int i = 0; i < 100; ++i) timer = loop.After(50, [held] {});
    EXPECT_EQ(loop.TimerCount(), 1);
    EXPECT_EQ(held.use_count(), 2);
    timer.Disconnect();
    // Release gives up the handle but leaves the timer running, so it still counts.
    loop.After(50, [held] {}).Release();
    EXPECT_EQ(loop.TimerCount(), 1);
    EXPECT_EQ(held.use_count(), 2);
}

TEST_F(TaskTest, TheSemaphoreServesInOrderAndSurvivesStoppedAndCancelledWaiters) {
    Semaphore semaphore;
    const CancellationSource cancelled, kept;
    // "a" takes the permit and the others queue. Once x is stopped, y cancelled and "a" stopped,
    // the permit passes to "b", which keeps it for a second, and then to "c".
    const Task<> first = worker.Hold(&semaphore, "a");
    worker.Hold(&semaphore, "x").Stop();
    worker.Hold(&semaphore, "y", cancelled.Token());
    worker.Hold(&semaphore, "b", kept.Token());
    worker.Hold(&semaphore, "c");
    cancelled.Cancel();
    first.Stop();
    RunFor(0.5);
    EXPECT_EQ(worker.trace, "ab");
    RunFor(2);
    EXPECT_EQ(worker.trace, "abc");
    EXPECT_FALSE(semaphore.IsTaken());
}

TEST_F(TaskTest, ACallPostedFromAnotherThreadRunsOnTheMainThread) {
    bool ranOnMainThread = false;
    // Joining first ensures that the call is queued before the frames run.
    std::thread([&] { loop.Post([&] { ranOnMainThread = loop.IsMainThread(); }); }).join();
    RunFrames();
    EXPECT_TRUE(ranOnMainThread);
}

}  // namespace
}  // namespace vantor
