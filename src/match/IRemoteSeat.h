// The other side of an online match, as the game loop sees it.
//
// Both peers run the same loop in lockstep. No move is applied where it is made: the local player's choice goes to
// the seat, and every move of either side comes back through `GameController::TryResolveClickedCard` once the host has
// accepted it. The loop needs its peer in three places only: for a seed, at a barrier and when a move is due. A seat
// that has lost its peer can therefore let the loop run on, and abort only if it comes to one of them; a game whose
// last move has arrived is then still finished and booked.
//
// Whether a match is online is settled when it starts; clearing `isNetworkGame` later does not make it a local one.
// Any of these calls may abort the match.
#pragma once

#include <string>

#include "base/Task.h"

namespace vantor {

class A_CardModelBase;

// The move that the loop is waiting for.
struct DueMove {
    bool isPlayerTurn = false;
    // The mover leads and an exchange is complete, so a card on the table is a valid choice.
    bool mayEndTrick = false;
};

class IRemoteSeat {
public:
    virtual ~IRemoteSeat() = default;

    // The host deals the first round.
    virtual bool IsHost() const = 0;

    // At the start of the match.
    virtual void ResetNetworkLayoutReadiness() = 0;
    // At the start of the match, and once a second while a round waits for the model's `ShufflingSeed`.
    virtual void HostSendDeckSeed() = 0;
    // The barrier after each shuffle ("deck-shuffled") and each deal ("trick-dealed").
    virtual Task<> WaitForNetworkLayoutReadyAsync(std::string phaseName) = 0;

    // The loop has begun to wait for a move of either side, and no card for it had arrived yet.
    virtual void OnMoveDue(DueMove move) = 0;
    // The player clicked a card in the hand or on the table, whether or not a move is due.
    virtual void SubmitClickedCard(A_CardModelBase& card) = 0;
    // Self-play chose the player's due move; null takes or releases the trick.
    virtual void SubmitNetworkSelfPlayCard(A_CardModelBase* card) = 0;
    // A move is over, whatever its outcome.
    virtual void ReleaseNetworkPlayGuards(bool actorIsPlayer) = 0;

    // The result is booked. `wonGameEvent` follows exactly once, even if this fails or the match is aborted meanwhile.
    virtual Task<> CompleteNetworkGameNormallyAsync(std::string reason) = 0;
    // The loop has been stopped: guards, broadcasts and barriers are void.
    virtual void OnMatchAborted() = 0;
    virtual bool IsNetworkExitInProgress() const = 0;
    // After the abort, when the player left by the exit button.
    virtual Task<> LeaveNetworkGameAfterLocalAbortAsync() = 0;
};

}  // namespace vantor
