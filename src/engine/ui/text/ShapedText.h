// A label's text as glyphs, and its breaking into lines. Everything is measured in ems of the label's font size,
// so one shaping serves every size and every screen.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/ui/text/TextStyle.h"

namespace vantor {
class Font;
}

namespace vantor::ui {

class Fonts;

class ShapedText {
public:
    static constexpr float kLineHeight = 1.28f;

    // One for each character. Spaces and control characters have no font.
    struct Glyph {
        Font* font = nullptr;
        char32_t code = 0;
        float advance = 0;
        float size = 1;       // to draw it at
        float lineScale = 1;  // how much taller it makes its line
        std::optional<Color> color{};
    };

    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float scale = 1;
        bool ellipsis = false;  // Ellipsis() follows its last glyph and is part of its width
    };
    using Lines = std::vector<Line>;

    ShapedText(std::string_view text, const TextStyle& style, Fonts& fonts);

    const std::vector<Glyph>& Glyphs() const { return glyphs_; }
    const Glyph& Ellipsis() const { return ellipsis_; }

    // Breaks at line feeds and, to stay within `width`, after spaces, or inside a word that is too long by itself.
    // There is always at least one line.
    Lines Break(float width) const;
    // Drops the lines and glyphs that lie outside `box` and marks where it did.
    void Truncate(Lines& lines, Vec2 box) const;
    static Vec2 Extent(const Lines& lines);

private:
    Line MakeLine(std::size_t begin, std::size_t end) const;

    std::vector<Glyph> glyphs_;
    Glyph ellipsis_;
};

}  // namespace vantor::ui
