#include "match/CardWait.h"

#include <utility>

#include "match/MatchContext.h"
#include "match/TableCards.h"

namespace vantor {

CardWait::CardWait(MatchContext& match) : TaskOwner(match.runtime.loop), match_(match) {}

Task<ChosenCard> CardWait::WaitForCardClick(DueMove move) {
    waitForCardClick_ = {};
    awaited_ = move;
    if (A_CardModelBase* early = std::exchange(pendingAuthoritativeNetworkCard_, nullptr)) {
        match_.runtime.log.Info("[NetworkGame] Consuming pending authoritative card in {}. card={}",
                                move.isPlayerTurn ? "WaitForCardClick" : "WaitForNetworkCardClick", early->Name());
        Offer(*early);
    }
    return waitForCardClick_.GetTask();
}

Task<ChosenCard> CardWait::WaitForCardClickWithTimeLimit(DueMove move, int seconds) {
    const Task<ChosenCard> click = WaitForCardClick(move);
    // After a resume the camera is still on its way to the table. The clock starts once the cards can be reached,
    // and a card chosen before then is played at once.
    if (const double settling = match_.ports.secondsUntilTableInView(); settling > 0) {
        if (co_await FirstOf(click, loop().Delay(settling)) == 0) co_return click.Result();
    }
    for (int secondsLeft = seconds; secondsLeft > 0; --secondsLeft) {
        match_.Raise(match_.channels.timeTickEvent, secondsLeft);
        if (co_await FirstOf(click, loop().Delay(1)) == 0) co_return click.Result();
    }
    awaited_.reset();
    match_.Raise(match_.channels.timeUpEvent);
    co_return {.timedOut = true};
}

void CardWait::TryResolveClickedCard(A_CardModelBase* card) {
    if (!card) return;
    if (awaited_) return Offer(*card);
    if (!match_.remoteSeat) return;
    pendingAuthoritativeNetworkCard_ = card;
    match_.runtime.log.Info("[NetworkGame] Buffered authoritative card before wait source was ready. card={}",
                            card->Name());
}

void CardWait::Cancel() {
    StopTasks();
    awaited_.reset();
    pendingAuthoritativeNetworkCard_ = nullptr;
}

// Any other card would leave the hands unequal, and the round could never be played out.
void CardWait::Offer(A_CardModelBase& card) {
    const bool isChoice = card.IsInTrick() ? awaited_->mayEndTrick
                                           : FindInHand(match_.dealer, awaited_->isPlayerTurn, card.AsCard()) == &card;
    if (!isChoice) {
        match_.runtime.log.Warning("[GameController] Ignoring a card that the mover cannot choose. card={}",
                                   card.Name());
        return;
    }
    awaited_.reset();
    waitForCardClick_.TrySetResult(ChosenCard{&card});
}

}  // namespace vantor
