// Between the card objects on the table and the plain values that the rules and the opponents work on.
#pragma once

#include <optional>
#include <vector>

#include "rules/Card.h"

namespace vantor {

class A_CardModelBase;
class DeckView;

using CardObjects = std::vector<A_CardModelBase*>;

Card ValueOf(const A_CardModelBase& card);
Cards ValuesOf(const CardObjects& cards);

Cards HandOf(const DeckView& table, bool player);
Cards TrickOf(const DeckView& table);
// Null for no card, and for one that the side does not hold.
A_CardModelBase* FindInHand(const DeckView& table, bool player, std::optional<Card> card);
bool IsInHand(const DeckView& table, bool player, const A_CardModelBase& card);
bool IsInTrick(const DeckView& table, const A_CardModelBase& card);

}  // namespace vantor
