// Runs loops on a virtual clock, as fast as the machine allows.
#pragma once

#include <functional>
#include <vector>

namespace vantor {

class Loop;
class VirtualClock;

// Ticks until the condition holds (true) or `limitSeconds` have passed (false).
bool RunVirtuallyUntil(const std::vector<Loop*>& loops, VirtualClock& clock, const std::function<bool()>& condition,
                       double limitSeconds);
bool RunVirtuallyUntil(Loop& loop, VirtualClock& clock, const std::function<bool()>& condition, double limitSeconds);
void RunVirtuallyFor(Loop& loop, VirtualClock& clock, double seconds);

}  // namespace vantor
