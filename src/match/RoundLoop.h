// One round: deal, trick, deal, trick, until the deck is played out or a rule break ends it.
#pragma once

#include "base/Task.h"
#include "rules/MoveRules.h"

namespace vantor {

class AutoSave;
class Moves;
struct MatchContext;

class RoundLoop final : public TaskOwner {
public:
    RoundLoop(MatchContext& match, Moves& moves, AutoSave& autoSave);

    // A fresh round begins with the whole deck in the draw pile; a resumed one goes on wherever its cards lie.
    Task<> playRounds(bool resumeExistingRound);

private:
    bool CardsLeftToPlay() const;
    void StartFreshRound();
    bool ReuseRestoredTrick();
    Task<> DealTrick();
    // The rule break that ends the round, if the trick had one.
    Task<BreakeRuleOrigin> PlayTrick();
    Task<> CollectTrick();
    void calculateRoundWinner(BreakeRuleOrigin origin);
    void TeachQai();

    MatchContext& match_;
    Moves& moves_;
    AutoSave& autoSave_;
};

}  // namespace vantor
