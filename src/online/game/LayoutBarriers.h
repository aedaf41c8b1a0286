// The barriers at which both peers of a network game meet after each shuffle and each deal, so that neither plays
// on a table that the other has not laid out yet.
//
// Each peer counts its barriers. A guest reports the one it reaches and waits for the host's release; the host
// waits until every connected client, itself included, has reported it, and then releases it. What a peer has
// passed, and what lies far ahead of it, comes from no honest peer and is not kept. This keeps the count only: the
// game sends and logs.
#pragma once

#include <cstddef>
#include <map>
#include <set>

#include "base/Task.h"
#include "cloud/peer/NetworkObject.h"

namespace vantor {

class LayoutBarriers {
public:
    // The barrier this peer is at, or last passed; 0 before the first of a match.
    int Phase() const { return phase_; }
    // No barrier is open: a move may be played.
    bool ReadyForPlay() const { return readyForPlay_; }

    // Opens the next barrier. The task gives true at its release and false when it is cancelled.
    Task<bool> Begin();
    // Without a connection there is nobody to wait for.
    void Skip() { readyForPlay_ = true; }
    // The barrier `phase` has been passed; what is left of it and of those before it is forgotten.
    void Passed(int phase);

    enum class Reported {
        Taken,
        // The client had reported it already: worth a word the first time only.
        Repeated,
        RepeatedAgain,
        // A phase that no honest client reports.
        Refused,
    };
    // Host: `client` has reached `phase`.
    Reported Report(int phase, cloud::ClientId client);
    // Host: how many have reached `phase`.
    std::size_t ReportedBy(int phase) const;
    // Host: every connected client has reached the open barrier; it is released here.
    bool ReleaseIfComplete(int phase, std::size_t connected);

    // Guest: the host's release of `phase`. False, and nothing changes, unless it is the barrier this peer is at.
    bool Release(int phase);

    // Cancels every open barrier: a match ends.
    void CancelAll();
    // As at the start of a match.
    void Reset();
    // What is kept for the other peer.
    std::size_t Held() const { return reported_.size() + repeated_.size() + waiters_.size(); }

private:
    int phase_ = 0;
    bool readyForPlay_ = true;
    std::map<int, std::set<cloud::ClientId>> reported_;
    std::map<int, std::set<cloud::ClientId>> repeated_;
    std::map<int, CompletionSource<bool>> waiters_;
};

}  // namespace vantor
