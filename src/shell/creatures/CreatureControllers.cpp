/*
 * Turns match events into creature animations: a handler unpacks the GameModel from the event
 * data, reads the flags it needs and plays at most one state on the Animator it was given. The two
 * creatures share out the player's cards, the wizard answering a seven, ten or ace and the bat the
 * other values. The names passed to Play have to match the states in the creatures' designs.
 */
#include "shell/creatures/CreatureControllers.h"

#include "engine/tween/Animator.h"
#include "rules/GameModel.h"

namespace vantor {
namespace {

const GameModel& ModelOf(const EventData& data) {
    return *std::any_cast<GameModel*>(data);
}

// The turn has already passed when a played card is announced.
bool PlayerHasPlayed(const GameModel& model) {
    return !model.Player.isMyTurn;
}

bool IsPoint(CardValue value) {
    return value == CardValue::ten || value == CardValue::Ace;
}

}  // namespace

void BatController::OnPlayedCard(Component* /*sender*/, const EventData& data) {
    const GameModel& model = ModelOf(data);
    const CardValue value = model.lastPlayedCardValue;
    if (PlayerHasPlayed(model) && value != CardValue::seven && !IsPoint(value)) myAnim.Play("Attack");
}

void BatController::OnWonTrick(Component* /*sender*/, const EventData& data) {
    myAnim.Play(ModelOf(data).Player.IsTrickOwner ? "TakeDamage" : "SpellCast");
}

void BatController::OnWonGAme(Component* /*sender*/, const EventData& data) {
    myAnim.Play(ModelOf(data).PlayerWonLastGame == GameModel::WonState::Won ? "Die" : "SpellCast");
}

void WizardController::OnPlayedCard(Component* /*sender*/, const EventData& data) {
    const GameModel& model = ModelOf(data);
    if (!PlayerHasPlayed(model)) return;
    if (model.lastPlayedCardValue == CardValue::seven) myAnim.Play("ThrowProjectile");
    if (IsPoint(model.lastPlayedCardValue)) myAnim.Play("MeleeAttack01");
}

void WizardController::OnWonTrick(Component* /*sender*/, const EventData& data) {
    const GameModel& model = ModelOf(data);
    // A trick without points leaves the wizard still, although the bat reacts to it.
    if (model.PointsInTrick > 0) myAnim.Play(model.Player.IsTrickOwner ? "TakeDamage" : "Summon");
}

void WizardController::OnWonRound(Component* /*sender*/, const EventData& data) {
    // Anything but Lost makes the wizard fall, whereas the bat falls only on Won.
    myAnim.Play(ModelOf(data).Player.WonLastRound == GameModel::WonState::Lost ? "Summon" : "Die");
}

}  // namespace vantor
