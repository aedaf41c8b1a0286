// An SVG file used as a sheet of named pieces: every `<g id="...">` can be cut out and composed into a new drawing.
// The SVG reader knows no `use`, so this is how one hand-drawn piece serves many pictures. A piece that is shown
// alone states its bounds in a `data-box="x y width height"` attribute.
#pragma once

#include <string>
#include <string_view>

namespace vantor {

// A rectangle in the units of a drawing, y down.
struct SvgBox {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};

class SvgSheet {
public:
    explicit SvgSheet(std::string svg) : svg_(std::move(svg)) {}

    // The markup of a piece. Both throw std::runtime_error when the sheet lacks what is asked for.
    std::string_view Piece(std::string_view id) const;
    SvgBox Box(std::string_view id) const;

    // A whole document that shows `box` of `markup`, which may refer to the sheet's gradients.
    std::string Document(SvgBox box, std::string_view markup) const;

private:
    std::string svg_;
};

}  // namespace vantor
