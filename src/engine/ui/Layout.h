// How a block is sized and placed, and how it places its children. Lengths are in canvas units (see Canvas.h).
#pragma once

#include <limits>
#include <optional>

namespace vantor::ui {

struct Length {
    enum class Unit {
        Auto,     // what the content needs, or all the room there is where the block is stretched
        Units,    // canvas units
        Percent,  // of the room inside the parent's padding
        Fill,     // along a row or column: a weighted share of what the other children leave; else all the room
    };

    constexpr Length() = default;
    constexpr Length(float units) : value(units), unit(Unit::Units) {}  // NOLINT: a plain number is a length
    constexpr Length(float amount, Unit kind) : value(amount), unit(kind) {}

    float value = 0;
    Unit unit = Unit::Auto;

    bool operator==(const Length&) const = default;
};

inline constexpr Length kAuto;
constexpr Length Percent(float percent) {
    return {percent, Length::Unit::Percent};
}
constexpr Length Fill(float weight = 1) {
    return {weight, Length::Unit::Fill};
}

// Stretch widens a block whose length is Auto and centres any other.
enum class Align { Start, Center, End, Stretch };

// How much of the spare room comes before something that is so aligned.
constexpr float ShareBefore(Align align) {
    return align == Align::Start ? 0 : align == Align::End ? 1 : 0.5f;
}

enum class Flow {
    Stack,   // children lie on top of each other; by default centred
    Row,     // left to right; by default centred vertically. When room is short the widest Auto children give way.
    Column,  // top to bottom; by default stretched across. When room is short the scrollers in it give way.
    Grid,    // lines of `columns` equally wide cells; by default stretched both ways
};

struct Edges {
    constexpr Edges() = default;
    constexpr Edges(float all) : Edges(all, all) {}  // NOLINT: a plain number is the same on every side
    constexpr Edges(float x, float y) : Edges(x, y, x, y) {}
    constexpr Edges(float l, float t, float r, float b) : left(l), top(t), right(r), bottom(b) {}

    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Edges&) const = default;
};

struct Layout {
    // The block within its parent.
    Length width{};
    Length height{};
    float minWidth = 0;
    float minHeight = 0;
    float maxWidth = std::numeric_limits<float>::infinity();
    float maxHeight = std::numeric_limits<float>::infinity();
    std::optional<Align> alignX{};  // instead of the parent's contentX
    std::optional<Align> alignY{};
    Length offsetX{};  // moves the block right from where it was placed, in units or percent
    Length offsetY{};  // ... and down
    Edges margin{};
    bool floating = false;   // aligned within the whole parent, padding included, and taking no room there
    bool collapsed = false;  // left out altogether: for what belongs to one orientation only

    // Its children within it.
    Flow flow = Flow::Stack;
    int columns = 2;
    float gap = 0;
    Edges padding{};
    std::optional<Align> contentX{};  // instead of the flow's default
    std::optional<Align> contentY{};

    bool operator==(const Layout&) const = default;
};

}  // namespace vantor::ui
