/*
 * Turns a card into an action name and finds a card for such a name again; the suit is lost on the
 * way, so of two cards with the same value the first one in the hand is taken.
 */
#include "opponents/learning/QActionMapper.h"

#include "base/Log.h"
#include "base/Text.h"

namespace vantor::QActionMapper {

std::string ActionFor(std::optional<Card> card) {
    return card ? std::string(kPlayPrefix) + ToString(card->Value()) : kCloseTrick;
}

std::optional<Card> MapToHandCard(std::string_view action, CardSpan hand, const Log& log) {
    if (action.starts_with(kPlayPrefix)) return MapToCards(action.substr(kPlayPrefix.size()), hand, log);
    // Just the log differs between an empty and an unknown action; "CloseTrick" passes without a
    // message.
    if (action.empty()) {
        log.Error("QActionMapper: Action is null or empty");
    } else if (action != kCloseTrick) {
        log.Error("QActionMapper: Invalid action prefix: {}", action);
    }
    return std::nullopt;
}

std::optional<Card> MapToCards(std::string_view cardValue, CardSpan cards, const Log& log) {
    for (const Card card : cards) {
        if (ToString(card.Value()) == cardValue) return card;
    }
    // Reached when no value name matched exactly, which includes an empty hand.
    std::vector<std::string> names;
    for (const Card card : cards) names.push_back(card.GetShortName());
    log.Error("❌ QActionMapper: Card '{}' not found in hand. Current hand: {}", cardValue, Join(names, ", "));
    return std::nullopt;
}

}  // namespace vantor::QActionMapper
