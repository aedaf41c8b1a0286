/*
 * Cuts pieces out of SVG text by plain string search and wraps them into documents of their own.
 * Nothing is parsed as XML, so the markup must be spelled just as the searches expect it.
 */
#include "engine/render/SvgSheet.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace vantor {
namespace {

constexpr auto kNotFound = std::string_view::npos;

// Empty when `open` is missing; everything after `open` when only `close` is.
std::string_view Between(std::string_view text, std::string_view open, std::string_view close) {
    const size_t start = text.find(open);
    if (start == kNotFound) return {};
    text.remove_prefix(start + open.size());
    return text.substr(0, text.find(close));
}

}  // namespace

// The view points into svg_, so it must not outlive the sheet.
std::string_view SvgSheet::Piece(std::string_view id) const {
    const std::string_view svg = svg_;
    const size_t start = svg.find(fmt::format(R"(<g id="{}")", id));
    constexpr std::string_view kClose = "</g>";
    int depth = 0;
    // Groups are counted so that the end of a nested one does not end the piece: with one group
    // inside, the depth runs 1, 2, 1, 0.
    for (size_t tag = start; tag != kNotFound; tag = svg.find('<', tag + 1)) {
        const std::string_view rest = svg.substr(tag);
        if (rest.starts_with("<g ") || rest.starts_with("<g>")) ++depth;
        if (rest.starts_with(kClose) && --depth == 0) return svg.substr(start, tag + kClose.size() - start);
    }
    throw std::runtime_error(fmt::format("The drawing has no piece '{}'", id));
}

SvgBox SvgSheet::Box(std::string_view id) const {
    std::istringstream numbers{std::string(Between(Piece(id), "data-box=\"", "\""))};
    SvgBox box;
    if (numbers >> box.x >> box.y >> box.width >> box.height) return box;
    throw std::runtime_error(fmt::format("The piece '{}' states no bounds", id));
}

std::string SvgSheet::Document(SvgBox box, std::string_view markup) const {
    // The view box has the document's own size, so the piece is not scaled.
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{2}" height="{3}" viewBox="{0} {1} {2} {3}">)"
                       "<defs>{4}</defs>{5}</svg>",
                       box.x, box.y, box.width, box.height, Between(svg_, "<defs>", "</defs>"), markup);
}

}  // namespace vantor
