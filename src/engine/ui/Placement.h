// Where a block is on the screen once its own transform and those of its ancestors are applied.
#pragma once

#include "engine/render/canvas/DrawList.h"

namespace vantor::ui {

// A local point is in canvas units from the block's top left corner, with y pointing down.
struct Placement {
    Vec2 center{0};      // in pixels
    Vec2 size{0};        // in canvas units
    Vec2 scale{1};       // pixels per canvas unit
    float rotation = 0;  // radians, anticlockwise
    float opacity = 1;
    float canvasScale = 1;  // pixels per canvas unit where nothing is scaled
    Rect visible;           // the part of the screen that the blocks around it leave unclipped
    bool clipped = false;   // whether any of them clips

    Rect Local() const { return {0, 0, size.x, size.y}; }
    Vec2 ToScreen(Vec2 local) const { return center + Rotated((local - size / 2.0f) * scale, rotation); }
    Vec2 ToLocal(Vec2 pixel) const { return Rotated(pixel - center, -rotation) / scale + size / 2.0f; }
    float ToPixels(float units) const { return units * (std::abs(scale.x) + std::abs(scale.y)) / 2; }
    Color Shown(Color color) const { return color.WithAlpha(color.a * opacity); }

    // The upright rectangle around the whole block.
    Rect Bounds() const {
        const Vec2 extent = size * scale;
        return Rect::Around(center,
                            glm::abs(Rotated({extent.x, 0}, rotation)) + glm::abs(Rotated({0, extent.y}, rotation)));
    }

    // An upright shape is moved to whole pixels, which keeps its edges crisp.
    DrawShape Shape(const Rect& local, float radius) const {
        Rect rect = Rect::Around(ToScreen(local.Center()), glm::abs(local.Size() * scale));
        if (rotation == 0 && !rect.IsEmpty()) {
            const Vec2 corner = glm::round(rect.Min());
            rect = Rect::Between(corner, corner + glm::max(glm::round(rect.Size()), 1.0f));
        }
        return {rect, ToPixels(radius), rotation};
    }
};

}  // namespace vantor::ui
