/*
 * Spells a card's suit and value, either as enumerator names or as a number with a suit sign.
 */
#include "rules/Card.h"

#include "rules/EnumName.h"

namespace vantor {
namespace {

const char* SuitSign(CardColor color) {
    switch (color) {
        case CardColor::hearts:
            return "♥";
        case CardColor::diamonds:
            return "♦";
        case CardColor::spades:
            return "♠";
        case CardColor::clubs:
            return "♣";
    }
    return "?";
}

}  // namespace

std::string ToString(CardColor color) {
    return EnumName(color, 1, {"hearts", "diamonds", "spades", "clubs"});
}

std::string ToString(CardValue value) {
    // -1 lies below the first named number, so `EnumName` would write "-1" here.
    if (value == CardValue::undefined) return "undefined";
    return EnumName(
        value, 1,
        {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten", "Jack", "Queen", "King", "Ace"});
}

std::string Card::Name() const {
    return ToString(Color()) + " " + ToString(Value());
}

std::string Card::GetShortName() const {
    // The enumerators run one below the printed rank: seven is 6 and prints as 7, Ace is 13 and
    // prints as 14.
    return std::to_string(static_cast<int>(Value()) + 1) + SuitSign(Color());
}

}  // namespace vantor
