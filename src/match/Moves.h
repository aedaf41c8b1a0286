// One move of one side: announce the turn, obtain a card, judge it, play it and book it.
#pragma once

#include "base/Task.h"
#include "rules/MoveRules.h"

namespace vantor {

class A_CardModelBase;
class AutoSave;
class MoveSources;
struct MatchContext;

class Moves final : public TaskOwner {
public:
    Moves(MatchContext& match, MoveSources& sources, AutoSave& autoSave);

    Task<InteractionOutcome> handleInteraction(bool isPlayerTurn);

private:
    void TakeOrReleaseTrick(bool isPlayerTurn);
    void RejectCard(Card card, bool isPlayerTurn);
    Task<> PlayCard(A_CardModelBase* card, bool isPlayerTurn);

    MatchContext& match_;
    MoveSources& sources_;
    AutoSave& autoSave_;
};

}  // namespace vantor
