// A place on the table that holds a stack of cards and decides whether they can be clicked.
// A card lies in at most one slot, and its ParentCardSlot() names that slot.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "table/A_CardModelBase.h"

namespace vantor {

class CardSlot final : public Component {
public:
    // The scene tag of the trick's places.
    static constexpr std::string_view kTrickTag = "GameSlot";

    struct Options {
        bool isSinglecardSlot = false;
        bool DebugVisible = false;  // keeps the slot's own marker mesh visible
        // The scene name that a card takes while it lies here, by which scripts find it.
        std::string cardName = "Card";
    };

    CardSlot(SceneObject& object, Options options) : Component(object), options_(std::move(options)) {}

    // Takes the card from its previous slot and puts it on top; it does not move the card's object. False for null.
    // Throws std::logic_error when a single-card slot is taken.
    bool AddCard(A_CardModelBase* card);
    void RemoveCard(A_CardModelBase& card);

    // Both are null when the slot is empty.
    A_CardModelBase* TopCard() const { return CardList.empty() ? nullptr : CardList.back(); }
    A_CardModelBase* BottomCard() const;
    int GetCardCountInSlot() const { return static_cast<int>(CardList.size()); }
    // Bottom first.
    CardObjects GetCardsSnapshot() const { return CardList; }
    // 0 for the bottom card; the card count for a card that is not here.
    int IndexOf(const A_CardModelBase& card) const;

    bool CardsAreClickable() const { return cardsAreClickable; }
    void SetCardsAreClickable(bool clickable);

private:
    void Awake() override;
    void HideMarker();

    Options options_;
    CardObjects CardList;
    bool cardsAreClickable = false;
};

using CardSlots = std::vector<CardSlot*>;

}  // namespace vantor
