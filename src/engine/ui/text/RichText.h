// The markup of labels: <b>, <color=#RRGGBB>, <color=#RRGGBBAA>, <color=red>, <size=1.5em>, <size=150%>, their
// closing tags in any order, and <lt> for a literal '<'. Whatever is no such tag is shown as it stands.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace vantor::ui {

// Makes text from outside (a player's name, a server's error) show as it stands when put into markup.
std::string Literal(std::string_view text);

struct StyledCharacter {
    char32_t code = 0;
    float scale = 1;  // of the label's font size
    bool bold = false;
    std::optional<Color> color;
};

// With `markup` off every character is taken as it stands.
std::vector<StyledCharacter> ParseRichText(std::string_view text, bool markup = true);

// What a reader sees: valid UTF-8 without tags.
std::string VisibleText(std::string_view text, bool markup = true);

}  // namespace vantor::ui
