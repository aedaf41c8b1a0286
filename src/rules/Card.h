// A playing card as a plain value: its id, and the suit, value and names that follow from it.
// The enumerators' spellings and numbers appear in saved games and on screen.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vantor {

enum class CardColor { hearts = 1, diamonds, spades, clubs };

enum class CardValue {
    undefined = -1,
    two = 1,
    three,
    four,
    five,
    six,
    seven,
    eight,
    nine,
    ten,
    Jack,
    Queen,
    King,
    Ace
};

inline constexpr int kValuesPerSuit = 13;
inline constexpr int kCardIdCount = 52;
inline constexpr int kHandSize = 4;
inline constexpr int kMaxTrickSize = 2 * kHandSize;

// The enumerator's name ("spades", "seven", "Ace"); the number itself for a value that has none.
std::string ToString(CardColor color);
std::string ToString(CardValue value);

struct Card {
    int id = 0;  // (suit - 1) * 13 + (value - 1)

    static constexpr Card Of(CardColor color, CardValue value) {
        return {(static_cast<int>(color) - 1) * kValuesPerSuit + static_cast<int>(value) - 1};
    }

    constexpr CardColor Color() const { return static_cast<CardColor>(id / kValuesPerSuit + 1); }
    constexpr CardValue Value() const { return static_cast<CardValue>(id % kValuesPerSuit + 1); }

    std::string Name() const;          // "hearts seven"
    std::string GetShortName() const;  // "7♥", "14♣"

    friend constexpr bool operator==(Card, Card) = default;
};

using Cards = std::vector<Card>;
using CardSpan = std::span<const Card>;

}  // namespace vantor
