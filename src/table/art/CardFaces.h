// Composes the drawings of the cards, as SVG documents, from the pieces in assets/art/cards.svg and courts.svg.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/SvgSheet.h"

namespace vantor {

// The card with a clear margin of 3 all round, which gives its edge room to be smooth.
inline constexpr SvgBox kCardDrawing{-128, -180, 256, 360};

std::string DrawCardFace(const SvgSheet& cards, const SvgSheet& courts, int cardId);
std::string DrawCardBack(const SvgSheet& cards);
// The played-count text ("OO--") as a column of lamps.
std::string DrawTally(const SvgSheet& cards, std::string_view text);

}  // namespace vantor
