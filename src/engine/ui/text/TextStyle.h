// How a label sets its text.
#pragma once

#include "engine/Math.h"
#include "engine/ui/Layout.h"

namespace vantor::ui {

enum class Typeface { Sans, Serif };

enum class Overflow {
    Visible,   // text that does not fit sticks out
    Ellipsis,  // ... or is cut off with "…"
};

struct TextStyle {
    Typeface typeface = Typeface::Sans;
    bool serifHeadings = false;  // text that markup enlarges is set in the serif
    float size = 18;
    bool bold = false;
    // With maxSize above 0 the text takes the largest size in this range at which it fits the block.
    // The room that the block asks for is still that of `size`.
    float minSize = 0;
    float maxSize = 0;
    Align alignX = Align::Start;
    Align alignY = Align::Center;
    bool wrap = true;
    Overflow overflow = Overflow::Visible;
    bool richText = true;
    Color outline{0, 0, 0, 0};  // keeps text readable on any background

    bool operator==(const TextStyle&) const = default;
};

}  // namespace vantor::ui
