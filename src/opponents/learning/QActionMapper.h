// Moves as the brain names them, and back: "Play_seven", "Play_Jack", or "CloseTrick" for playing no card.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "rules/Card.h"

namespace vantor {
class Log;
}

namespace vantor::QActionMapper {

inline constexpr std::string_view kPlayPrefix = "Play_";
inline constexpr char kCloseTrick[] = "CloseTrick";

std::string ActionFor(std::optional<Card> card);
// No card for "CloseTrick"; also none, with an error in the log, for an action that fits no card of the hand.
std::optional<Card> MapToHandCard(std::string_view action, CardSpan hand, const Log& log);
// The first card whose value has this name.
std::optional<Card> MapToCards(std::string_view cardValue, CardSpan cards, const Log& log);

}  // namespace vantor::QActionMapper
