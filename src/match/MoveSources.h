// Where the card of a move comes from: the player, a computer opponent, self-play or the remote seat. Also the hint,
// which asks the same computer.
#pragma once

#include "match/CardWait.h"
#include "opponents/AI.h"

namespace vantor {

class MoveSources final : public TaskOwner {
public:
    MoveSources(MatchContext& match, CardWait& wait);

    Task<ChosenCard> GetInteractionCard(DueMove move);
    // Lets the computer answer the player's pending wait, unless the player is quicker.
    void TriggerSelfPlayForCurrentTurn();
    void ShowHint();

private:
    Task<ChosenCard> WaitForOutsideCard(DueMove move);
    Task<ChosenCard> GetStaticAIResponse(bool forPlayer);
    Task<ChosenCard> GetQAIResponse(DueMove move);
    Task<> AnswerPendingWait();
    MoveSituation SituationOf(bool player) const;

    MatchContext& match_;
    CardWait& wait_;
    AI ai_;
    Task<> selfPlay_;
};

}  // namespace vantor
