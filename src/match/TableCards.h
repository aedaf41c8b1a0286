// Between the card objects on the table and the plain values that the rules and the opponents work on.
#pragma once

#include <optional>

#include "table/DeckView.h"

namespace vantor {

inline Cards HandOf(const DeckView& table, bool player) {
    return ToCards(player ? table.GetPlayerHandCardsSnapshot() : table.GetOpponentHandCardsSnapshot());
}

inline Cards TrickOf(const DeckView& table) {
    return ToCards(table.GetTrickSlotsCards());
}

// Null for no card, and for one that the side does not hold.
inline A_CardModelBase* FindInHand(const DeckView& table, bool player, std::optional<Card> card) {
    A_CardModelBase* held = nullptr;
    int handIndex = -1;
    return card && table.TryGetHandcardById(player, card->id, held, handIndex) ? held : nullptr;
}

}  // namespace vantor
