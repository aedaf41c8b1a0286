/*
 * Turns the card objects lying on the table into plain card values and finds the object that
 * belongs to a value. The snapshots are taken from the deck view on each call, so a result does
 * not follow later moves.
 */
#include "match/TableCards.h"

#include <algorithm>

#include "table/DeckView.h"

namespace vantor {
namespace {

CardObjects HandObjects(const DeckView& table, bool player) {
    return player ? table.GetPlayerHandCardsSnapshot() : table.GetOpponentHandCardsSnapshot();
}

}  // namespace

Card ValueOf(const A_CardModelBase& card) { return {card.Id()}; }

Cards ValuesOf(const CardObjects& cards) {
    Cards values;
    for (const A_CardModelBase* card : cards) values.push_back(ValueOf(*card));
    return values;
}

Cards HandOf(const DeckView& table, bool player) { return ValuesOf(HandObjects(table, player)); }

Cards TrickOf(const DeckView& table) { return ValuesOf(table.GetTrickSlotsCards()); }

A_CardModelBase* FindInHand(const DeckView& table, bool player, std::optional<Card> card) {
    for (A_CardModelBase* held : HandObjects(table, player)) {
        // An empty optional equals no card, so asking for no card ends in null, as does a card the
        // side does not hold.
        if (ValueOf(*held) == card) return held;
    }
    return nullptr;
}

bool IsInHand(const DeckView& table, bool player, const A_CardModelBase& card) {
    // Compares addresses, not values: another object with the same card does not count.
    return std::ranges::count(HandObjects(table, player), &card) > 0;
}

bool IsInTrick(const DeckView& table, const A_CardModelBase& card) { return std::ranges::count(table.GetTrickSlotsCards(), &card) > 0; }

}  // namespace vantor
