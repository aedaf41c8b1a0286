// One frame of the UI as plain data, back to front, in screen pixels with y pointing down.
// ui::Canvas fills it and CanvasPass draws it, so everything but the drawing itself works without OpenGL.
#pragma once

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "engine/Math.h"

namespace vantor {

class Font;

// Turns `v` anticlockwise as seen on the screen.
inline Vec2 Rotated(Vec2 v, float radians) {
    if (radians == 0) return v;
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {v.x * c + v.y * s, v.y * c - v.x * s};
}

// A rounded rectangle, turned about its centre.
struct DrawShape {
    Rect rect;
    float radius = 0;
    float rotation = 0;
};

struct DrawFill {
    DrawShape shape;
    Color top;
    Color bottom;
};

// Lies inside the shape's edge.
struct DrawBorder {
    DrawShape shape;
    Color color;
    float width = 1;
};

// Fades out from `blur` inside the shape's edge to `blur` outside it.
struct DrawShadow {
    DrawShape shape;
    Color color;
    float blur = 0;
    float hiddenInset = -1;  // when not negative, everything this far inside the edge gets covered and is left out
};

// A PNG or SVG file, as large as fits into the shape with its proportions kept.
struct DrawImage {
    DrawShape shape;
    Vec2 restSize;  // of the shape when nothing is scaled: the size at which the picture is made
    std::string file;
    Color tint;
};

struct DrawGlyph {
    Font* font = nullptr;
    char32_t code = 0;
    Vec2 pen{0};     // on the baseline
    float size = 0;  // of the em square when nothing is scaled
    float scale = 1;
    float rotation = 0;
    Color color;
};

struct DrawLine {
    struct Point {
        Vec2 position{0};
        Color color;
    };
    std::vector<Point> points;
    float width = 1;
};

// Confines everything up to the next DrawClip.
struct DrawClip {
    Rect rect;
};

using DrawItem = std::variant<DrawFill, DrawBorder, DrawShadow, DrawImage, DrawGlyph, DrawLine, DrawClip>;

struct DrawList {
    std::vector<DrawItem> items;

    void Clear() { items.clear(); }
};

}  // namespace vantor
