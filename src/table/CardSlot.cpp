/*
 * Keeps the two sides of a card's membership in step: the slot's list and the card's pointer back
 * to its slot. Cards are held by plain pointers and not owned. The list order is the stacking
 * order, from which CardMover works out heights.
 */
#include "table/CardSlot.h"

#include <algorithm>
#include <stdexcept>

#include "base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace vantor {

bool CardSlot::AddCard(A_CardModelBase* card) {
    if (!card) return false;
    // This check comes before any change, so after the throw the card still lies in its old slot.
    if (options_.isSinglecardSlot && !CardList.empty()) {
        throw std::logic_error(object().Name() + " takes a single card and already holds one.");
    }
    // Leaving the old slot first also covers a card that is already here: it moves to the top and
    // is not listed twice.
    if (card->parentCardSlot_) card->parentCardSlot_->RemoveCard(*card);
    card->Collider().SetEnabled(cardsAreClickable);
    card->parentCardSlot_ = this;
    card->object().SetName(options_.cardName);
    CardList.push_back(card);
    return true;
}

void CardSlot::RemoveCard(A_CardModelBase& card) {
    // A card that lies elsewhere is left alone and keeps its slot.
    if (std::erase(CardList, &card) == 0) return;
    card.parentCardSlot_ = nullptr;
    if (CardList.empty()) HideMarker();
}

A_CardModelBase* CardSlot::BottomCard() const {
    if (!CardList.empty()) return CardList.front();
    log().Warning("No Cards in Slot");
    return nullptr;
}

int CardSlot::IndexOf(const A_CardModelBase& card) const {
    return static_cast<int>(std::ranges::find(CardList, &card) - CardList.begin());
}

void CardSlot::SetCardsAreClickable(bool clickable) {
    // The flag is stored as well, because AddCard applies it to cards that arrive later.
    cardsAreClickable = clickable;
    for (const A_CardModelBase* card : CardList) card->Collider().SetEnabled(clickable);
}

void CardSlot::Awake() {
    if (!options_.DebugVisible) HideMarker();
}

void CardSlot::HideMarker() {
    if (auto* marker = object().Get<MeshRenderer>()) marker->SetEnabled(false);
}

}  // namespace vantor
