/*
 * Stateless helpers that find a hand's beating cards, rank cards by how often their values were
 * played, and make random choices from the caller's random source.
 */
#include "opponents/AIBase.h"

#include <algorithm>
#include <functional>
#include <tuple>

#include "base/Random.h"

namespace vantor::AIBase {

PlayTrumpInfo isCanPlayTrump(CardSpan cards, CardValue trumpValue) {
    PlayTrumpInfo info;
    // Sevens go first so that a match of the led value replaces them: with a Jack led, a Jack and
    // two sevens give the Jack, `trumpCount` 3 and `sevenCount` 2.
    for (const CardValue beating : {CardValue::seven, trumpValue}) {
        for (const Card card : cards) {
            if (card.Value() != beating) continue;
            info.bestTrumpCard = card;
            ++info.trumpCount;
        }
    }
    info.sevenCount = static_cast<std::int16_t>(std::ranges::count(cards, CardValue::seven, &Card::Value));
    return info;
}

Card ChooseBetterCard(Card first, Card second, ValueCounts handCounts, ValueCounts cardsPlayed) {
    const auto rank = [&](CardValue value) {
        return std::tuple(CountOf(cardsPlayed, value), CountOf(handCounts, value), -static_cast<int>(value));
    };
    return rank(first.Value()) < rank(second.Value()) ? first : second;
}

void SortByPlayCount(Cards& cards, ValueCounts memory) {
    const auto playCount = [memory](Card card) { return CountOf(memory, card.Value()); };
    for (auto next = cards.begin(); next != cards.end(); ++next) {
        // An insertion sort: the cards before `next` are in order, and `upper_bound` finds the
        // place behind equal counts. Play counts 1, 3, 2 become 3, 1, 2 and then 3, 2, 1.
        std::rotate(std::ranges::upper_bound(cards.begin(), next, playCount(*next), std::greater(), playCount), next,
                    next + 1);
    }
}

std::optional<Card> DoRandomCard(CardSpan cards, Random& random) {
    if (cards.empty()) return std::nullopt;
    return cards[random.Range(0, static_cast<int>(cards.size()))];
}

bool PaarBluff(int opponentScore, int myScore, Random& random) {
    // Three points behind, the factor is 4, so a draw of 0.5 or more bluffs; at equal scores the
    // draw itself would have to reach 2.
    return random.Value() * static_cast<float>(opponentScore - myScore + 1) >= 2;
}

}  // namespace vantor::AIBase
