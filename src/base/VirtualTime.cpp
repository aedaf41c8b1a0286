/*
 * Moves a virtual clock from one due moment of the loops to the next and ticks every loop after
 * each step. The vector overload does the work and the other two functions call it. The clock and
 * the loops have to share the same time, or the idle times read from the loops would not match the
 * steps.
 */
#include "base/VirtualTime.h"

#include <algorithm>

#include "base/Clock.h"
#include "base/Loop.h"

namespace vantor {

bool RunVirtuallyUntil(const std::vector<Loop*>& loops, VirtualClock& clock, const std::function<bool()>& condition,
                       double limitSeconds) {
    // Every tick takes some time, so that even a loop that is never idle reaches the limit.
    constexpr double kShortestStep = 0.001;
    // Sums of doubles may end a hair short of the limit; without the slack the run could add a
    // last, meaningless step.
    constexpr double kSlack = 1e-9;
    const double end = clock.Now() + limitSeconds;
    for (Loop* loop : loops) loop->Drain();
    while (!condition()) {
        const double remaining = end - clock.Now();
        if (remaining <= kSlack) return false;
        double step = remaining;
        // With 2 s remaining and loops idle for 0.5 s and 0 s, the step is 0.001 s. With only
        // 0.0004 s remaining it stays 0.0004 s, so a step never aims past the end.
        for (const Loop* loop : loops) step = std::min(step, std::max(loop->IdleSeconds(), kShortestStep));
        clock.Advance(step);
        for (Loop* loop : loops) loop->Tick();
    }
    return true;
}

bool RunVirtuallyUntil(Loop& loop, VirtualClock& clock, const std::function<bool()>& condition, double limitSeconds) {
    return RunVirtuallyUntil(std::vector{&loop}, clock, condition, limitSeconds);
}

void RunVirtuallyFor(Loop& loop, VirtualClock& clock, double seconds) {
    // The condition never holds, so the run ends only at the limit, and its false is no failure
    // here.
    RunVirtuallyUntil(loop, clock, [] { return false; }, seconds);
}

}  // namespace vantor
