/*
 * Turns text into one glyph for each character, breaks the glyphs into lines and cuts the lines to
 * a box. The constructor settles fonts and kerning, so the later steps only add up advances. Break
 * comes first, then Truncate if wanted, then Extent. Lines hold indices into glyphs_ and mean
 * nothing without the object that made them.
 */
#include "engine/ui/text/ShapedText.h"

#include <algorithm>

#include "engine/ui/text/Fonts.h"
#include "engine/ui/text/RichText.h"

namespace vantor::ui {
namespace {

// Text must still fit a block that was sized to it, whatever rounding did on the way.
constexpr float kSlack = 0.01f;
constexpr float kSpacesInTab = 4;

bool IsInvisible(char32_t code) {
    const bool isControl = code < ' ' || (code >= 0x7F && code < 0xA0);
    const bool isJoinerOrDirectionMark = (code >= 0x200B && code <= 0x200F) || (code >= 0x202A && code <= 0x202E);
    const bool isVariationOrByteOrderMark = (code >= 0xFE00 && code <= 0xFE0F) || code == 0xFEFF;
    return isControl || isJoinerOrDirectionMark || isVariationOrByteOrderMark;
}

ShapedText::Glyph Shape(const StyledCharacter& character, const TextStyle& style, Fonts& fonts) {
    const bool isTab = character.code == '\t';
    // Keeps its place with no font and no advance. A line feed takes this path too, and Break
    // finds it by its code.
    if (!isTab && IsInvisible(character.code)) return {.code = character.code, .lineScale = character.scale};
    const Typeface typeface = style.serifHeadings && character.scale > 1 ? Typeface::Serif : style.typeface;
    const auto [font, code, scale] = fonts.Choose(typeface, style.bold || character.bold, isTab ? ' ' : character.code);
    const float size = character.scale * scale;
    // A space is measured with its font but stored without one, which exempts it from kerning and
    // lets MakeLine trim it. A tab becomes a space four times as wide.
    return {code == ' ' ? nullptr : font,
            code,
            font->Advance(code) * size * (isTab ? kSpacesInTab : 1),
            size,
            character.scale,
            character.color};
}

}  // namespace

ShapedText::ShapedText(std::string_view text, const TextStyle& style, Fonts& fonts) {
    const std::vector<StyledCharacter> characters = ParseRichText(text, style.richText);
    glyphs_.reserve(characters.size());
    for (const StyledCharacter& character : characters) {
        const Glyph glyph = Shape(character, style, fonts);
        if (glyph.font && !glyphs_.empty() && glyphs_.back().font == glyph.font) {
            // Kerning goes into the advance of the glyph before, so summing advances includes it.
            glyphs_.back().advance += glyph.font->Kerning(glyphs_.back().code, glyph.code) * glyph.size;
        }
        glyphs_.push_back(glyph);
    }
    if (style.overflow == Overflow::Ellipsis) ellipsis_ = Shape({U'…', 1, false, std::nullopt}, style, fonts);
}

ShapedText::Lines ShapedText::Break(float width) const {
    Lines lines;
    std::size_t begin = 0;
    std::size_t wordStart = 0;
    float used = 0;
    for (std::size_t i = 0; i < glyphs_.size();) {
        const Glyph& glyph = glyphs_[i];
        // Spaces never fill a line, as they have no font; they may hang over the edge. Requiring i
        // > begin puts at least one glyph on each full line, without which a glyph wider than
        // `width` would loop forever.
        const bool isFull = glyph.font && i > begin && used + glyph.advance > width + kSlack;
        if (glyph.code == '\n' || isFull) {
            const std::size_t end = isFull && wordStart > begin ? wordStart : i;
            lines.push_back(MakeLine(begin, end));
            // A full line resumes at the word that did not fit, which is measured again; a line
            // feed is skipped. With advances of 1 and width 4, "ab cd" overflows at 'd' and
            // resumes at 'c'.
            begin = i = isFull ? end : end + 1;
            used = 0;
            continue;
        }
        used += glyph.advance;
        ++i;
        if (glyph.code == ' ') wordStart = i;
    }
    lines.push_back(MakeLine(begin, glyphs_.size()));
    return lines;
}

void ShapedText::Truncate(Lines& lines, Vec2 box) const {
    std::size_t kept = 0;
    for (float bottom = 0; kept < lines.size(); ++kept) {
        bottom += lines[kept].scale * kLineHeight;
        // The first line stays even when it is taller than the box.
        if (kept > 0 && bottom > box.y + kSlack) break;
    }
    const bool droppedLines = kept < lines.size();
    lines.resize(kept);

    for (Line& line : lines) {
        // When lines were dropped, the last one kept gets the ellipsis even if it fits.
        if (line.width <= box.x + kSlack && !(droppedLines && &line == &lines.back())) continue;
        line.ellipsis = true;
        line.width += ellipsis_.advance;
        // Ten glyphs of 1 in a box of 8 with an ellipsis of 1 make 11, so three go. Spaces before
        // the ellipsis go too.
        while (line.end > line.begin && (line.width > box.x || !glyphs_[line.end - 1].font)) {
            line.width -= glyphs_[--line.end].advance;
        }
    }
}

Vec2 ShapedText::Extent(const Lines& lines) {
    Vec2 extent(0);
    for (const Line& line : lines) extent = {std::max(extent.x, line.width), extent.y + line.scale * kLineHeight};
    return extent;
}

ShapedText::Line ShapedText::MakeLine(std::size_t begin, std::size_t end) const {
    while (end > begin && !glyphs_[end - 1].font) --end;
    // An empty line is as tall as plain text. Others start from 0, so a line wholly at scale 0.5
    // is only half as tall.
    Line line{.begin = begin, .end = end, .scale = begin < end ? 0.0f : 1.0f};
    for (std::size_t i = begin; i < end; ++i) {
        line.width += glyphs_[i].advance;
        line.scale = std::max(line.scale, glyphs_[i].lineScale);
    }
    return line;
}

}  // namespace vantor::ui
