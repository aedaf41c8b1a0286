/*
 * Numbers the barriers with a rising phase and keeps reports and waiters by that number. Begin
 * closes play, a release or cancellation completes the waiter, and Passed reopens play and drops
 * what is no longer needed.
 */
#include "online/game/LayoutBarriers.h"

#include <utility>

namespace vantor {

Task<bool> LayoutBarriers::Begin() {
    ++phase_;
    readyForPlay_ = false;
    return waiters_[phase_].GetTask();
}

void LayoutBarriers::Passed(int phase) {
    readyForPlay_ = true;
    // Later phases stay, so a report that came early for the next barrier still counts there.
    const auto forget = [phase](auto& byPhase) { byPhase.erase(byPhase.begin(), byPhase.upper_bound(phase)); };
    forget(waiters_);
    forget(reported_);
    forget(repeated_);
}

LayoutBarriers::Reported LayoutBarriers::Report(int phase, cloud::ClientId client) {
    // At phase 4, reports of 4, 5 and 6 are kept, while 3 and 7 are refused, which bounds the
    // maps.
    if (phase < phase_ || phase > phase_ + 2) return Reported::Refused;
    if (reported_[phase].insert(client).second) return Reported::Taken;
    return repeated_[phase].insert(client).second ? Reported::Repeated : Reported::RepeatedAgain;
}

std::size_t LayoutBarriers::ReportedBy(int phase) const {
    const auto found = reported_.find(phase);
    return found == reported_.end() ? 0 : found->second.size();
}

bool LayoutBarriers::ReleaseIfComplete(int phase, std::size_t connected) {
    if (phase != phase_ || ReportedBy(phase) < connected) return false;
    waiters_[phase].TrySetResult(true);
    return true;
}

bool LayoutBarriers::Release(int phase) {
    if (phase != phase_) return false;
    // A lookup with [] would add a waiter for a barrier that has already been passed.
    if (const auto waiter = waiters_.find(phase); waiter != waiters_.end()) waiter->second.TrySetResult(true);
    readyForPlay_ = true;
    return true;
}

void LayoutBarriers::CancelAll() {
    // The map is emptied first, so nothing a waiter sets off can disturb this iteration.
    for (const auto& [phase, waiter] : std::exchange(waiters_, {})) waiter.TrySetResult(false);
    reported_.clear();
    repeated_.clear();
    readyForPlay_ = true;
}

void LayoutBarriers::Reset() {
    CancelAll();
    phase_ = 0;
}

}  // namespace vantor
