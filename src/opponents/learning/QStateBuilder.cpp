/*
 * Writes a situation as one text key, so that situations which differ only in the order of the
 * hand share a state.
 */
#include "opponents/learning/QStateBuilder.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Text.h"

namespace vantor::QStateBuilder {
namespace {

int BoolToInt(bool flag) {
    return flag ? 1 : 0;
}

std::string FormatCards(CardSpan cards) {
    std::vector<std::string> texts;
    for (const Card card : cards) texts.push_back(FormatCard(card));
    return Join(texts, ",");
}

}  // namespace

QLearning::State_Class Build(CardSpan handCards, CardSpan trickCards, const GameModel::PlayerState& mover,
                             const GameModel::PlayerState& other) {
    return {SerializeState(handCards, trickCards, mover, other), {}};
}

std::string SerializeState(CardSpan handCards, CardSpan trickCards, const GameModel::PlayerState& mover,
                           const GameModel::PlayerState& other) {
    // Sorts a copy, since the span belongs to the caller. A hand of 10, 7, 8 becomes 7,8,10, while
    // the trick is written as it came.
    Cards hand(handCards.begin(), handCards.end());
    std::ranges::sort(hand, {}, &Card::Value);
    return fmt::format("H:{}|T:{}|P:{}|O:{}|NTP:{}|NTO:{}", FormatCards(hand), FormatCards(trickCards),
                       mover.RoundPoints, other.RoundPoints, BoolToInt(mover.HasNoTrick), BoolToInt(other.HasNoTrick));
}

std::string FormatCard(Card card) {
    // The card's value is one below the written number: a seven holds 6 and gives "7".
    return std::to_string(static_cast<int>(card.Value()) + 1);
}

}  // namespace vantor::QStateBuilder
