// The wait for a card that comes from outside: a click, or a move that the host has accepted. At most one is pending.
#pragma once

#include <optional>

#include "base/Task.h"
#include "match/IRemoteSeat.h"

namespace vantor {

struct MatchContext;

struct ChosenCard {
    A_CardModelBase* card = nullptr;  // none ends the trick
    bool timedOut = false;
};

class CardWait final : public TaskOwner {
public:
    explicit CardWait(MatchContext& match);

    Task<ChosenCard> WaitForCardClick(DueMove move);
    // The move clock, in game time.
    Task<ChosenCard> WaitForCardClickWithTimeLimit(DueMove move, int seconds);

    void TryResolveClickedCard(A_CardModelBase* card);
    std::optional<DueMove> AwaitedMove() const { return awaited_; }
    // Drops the pending wait and a card that came early.
    void Cancel();

private:
    void Offer(A_CardModelBase& card);

    MatchContext& match_;
    std::optional<DueMove> awaited_;
    CompletionSource<ChosenCard> waitForCardClick_;
    A_CardModelBase* pendingAuthoritativeNetworkCard_ = nullptr;
};

}  // namespace vantor
