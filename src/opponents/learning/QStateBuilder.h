// Turns a game situation into the state that the brain knows it by, such as `H:7,8,10|T:11|P:2|O:3|NTP:0|NTO:1`:
// the sorted hand, the trick in play order, both sides' round points, and whether each side is still without a trick.
// Suits play no part in the game, so they are left out. Stored brains depend on this form.
#pragma once

#include <string>

#include "qlearning/State.h"
#include "rules/Card.h"
#include "rules/GameModel.h"

namespace vantor::QStateBuilder {

QLearning::State_Class Build(CardSpan handCards, CardSpan trickCards, const GameModel::PlayerState& mover,
                             const GameModel::PlayerState& other);
std::string SerializeState(CardSpan handCards, CardSpan trickCards, const GameModel::PlayerState& mover,
                           const GameModel::PlayerState& other);
// "7" for a seven, "14" for an Ace.
std::string FormatCard(Card card);

}  // namespace vantor::QStateBuilder
