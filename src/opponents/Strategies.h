// The four strategies of the rule-based opponent. Each is an ordered list in which the first rule that applies decides.
//
// The explanations are German: "Dicken" are tens and Aces, a "Lusche" is neither one of those nor a seven, "stechen"
// is to beat the trick and "abschmeißen" to throw a card away.
#pragma once

#include <optional>
#include <string_view>

#include "opponents/AIBase.h"
#include "opponents/IAIPlayer.h"

namespace vantor {

class Log;

struct Decision {
    std::optional<Card> card;
    std::string_view Explanation;
    // Set when the rule that decided says whether this is a bluff.
    std::optional<bool> Bluff;
};

// The card to lead. Never a seven, so none when the hand holds nothing else.
struct SearchBestCardStrategy {
    static Decision Execute(CardSpan handCards, ValueCounts cardsPlayed, int cardsPlayedCount, Log& log);
};

// The card that costs least to throw away.
struct SafePlayStrategy {
    static Decision Execute(CardSpan handCards, ValueCounts cardsPlayedMemory, CardValue trumpValue, Log& log);
};

// The answer to the leader's card: beat it or throw a card away.
struct ResponseStrategy {
    static Decision Execute(const MoveSituation& situation, Random& random, Log& log);
};

// The leader's choice after an exchange: a beating card extends the trick, none closes it.
struct ExtendStrategy {
    static Decision Execute(const MoveSituation& situation);
};

}  // namespace vantor
