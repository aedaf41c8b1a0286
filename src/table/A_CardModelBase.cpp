/*
 * Ties a card's collider to the game event and each change of id to a redraw. A press first
 * finishes the running tweens and then raises the event; the pointer leaving clears Selected. The
 * drawing is left to the derived view through setUI.
 */
#include "table/A_CardModelBase.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameEvent.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "table/CardSlot.h"

namespace vantor {

A_CardModelBase::A_CardModelBase(SceneObject& object, BoxCollider& collider, GameEvent& cardClickedEvent)
    : Component(object),
      collider_(collider),
      cardClickedEvent_(cardClickedEvent),
      pressed_(collider.onPointerDown.Connect([this] { OnPressed(); })),
      left_(collider.onPointerExit.Connect([this] { Selected = false; })) {}

void A_CardModelBase::SetId(int id) {
    card_.id = id;
    setUI();
}

bool A_CardModelBase::IsInTrick() const {
    return parentCardSlot_ && parentCardSlot_->object().Tag() == CardSlot::kTrickTag;
}

void A_CardModelBase::Shake() {
    // Finishes earlier tweens first, so the new ones start from the card's resting pose and not
    // from the middle of a movement.
    CompleteTweens();
    Tween::ShakeLocalRotation(object(), {.strength = {0, 0, 15}, .duration = 1});
    Tween::PunchLocalPosition(object(), {.strength = {0, 0, -1}, .duration = 0.5F});
}

void A_CardModelBase::CompleteTweens() {
    Tween::CompleteAll(object());
}

std::string A_CardModelBase::LayedCardsText(int layedCardsOfThisValue) {
    constexpr int kSuits = kCardIdCount / kValuesPerSuit;
    // Counts outside the range become 0, which keeps both string lengths from going negative: 3
    // gives "OOO-", 5 gives "----".
    const int marks = layedCardsOfThisValue > 0 && layedCardsOfThisValue <= kSuits ? layedCardsOfThisValue : 0;
    return std::string(marks, 'O') + std::string(kSuits - marks, '-');
}

void A_CardModelBase::OnPressed() {
    CompleteTweens();
    cardClickedEvent_.Raise(this, Name());
}

Cards ToCards(std::span<A_CardModelBase* const> cards) {
    Cards values;
    for (const A_CardModelBase* card : cards) values.push_back(card->AsCard());
    return values;
}

}  // namespace vantor
