// Card utilities that the opponents share, beside the move rules. "Trump" means any card that beats the current
// trick: one of the led value, or a seven.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "rules/Card.h"
#include "rules/MoveRules.h"

namespace vantor {

class Random;

// A count for each card value, indexed by the `CardValue` number.
using ValueCounts = std::span<const int>;

inline int CountOf(ValueCounts counts, CardValue value) {
    return counts[static_cast<std::size_t>(value)];
}

namespace AIBase {

struct PlayTrumpInfo {
    // The last card of the led value, else the last seven.
    std::optional<Card> bestTrumpCard;
    // When a seven was led, each seven counts twice.
    std::int16_t trumpCount = 0;
    std::int16_t sevenCount = 0;
};

PlayTrumpInfo isCanPlayTrump(CardSpan cards, CardValue trumpValue);

// The card whose value was played less often, else the one the hand holds fewer of, else the higher one.
Card ChooseBetterCard(Card first, Card second, ValueCounts handCounts, ValueCounts cardsPlayed);

// The most often played values first; equals keep their order.
void SortByPlayCount(Cards& cards, ValueCounts memory);

std::optional<Card> DoRandomCard(CardSpan cards, Random& random);

// The further behind, the likelier a bluff.
bool PaarBluff(int opponentScore, int myScore, Random& random);

}  // namespace AIBase
}  // namespace vantor
