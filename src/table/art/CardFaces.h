// Composes the drawings of the cards, as SVG documents, from the pieces in assets/art/cards.svg and courts.svg.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/SvgSheet.h"
#include "rules/Card.h"

namespace vantor {

// The card with a clear margin of 3 all round, which gives its edge room to be smooth.
inline constexpr SvgBox kCardDrawing{-128, -180, 256, 360};
inline constexpr SvgBox kSuitDrawing{-56, -56, 112, 112};

std::string DrawCardFace(const SvgSheet& cards, const SvgSheet& courts, int cardId);
std::string DrawCardBack(const SvgSheet& cards);
std::string DrawSuit(const SvgSheet& cards, CardColor suit);
// The played-count text ("OO--") as a column of lamps.
std::string DrawTally(const SvgSheet& cards, std::string_view text);

}  // namespace vantor
