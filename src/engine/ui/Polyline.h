// A block that draws one line through points, in its own colour or with colours that change along the line.
#pragma once

#include <vector>

#include "engine/ui/Block.h"

namespace vantor::ui {

class Polyline : public Block {
public:
    struct ColorKey {
        float position = 0;  // from 0 at the first point to 1 at the last, counted in points
        Color color;

        bool operator==(const ColorKey&) const = default;
    };

    explicit Polyline(SceneObject& object);

    // As shares of the block's size from its centre, y up: (-0.5, -0.5) is its bottom left corner. The line so follows
    // the block when the screen changes.
    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(const std::vector<Vec2>& points) { Restyle(points_, points); }
    // In canvas units.
    void SetLineWidth(float width) { Restyle(lineWidth_, width); }
    // In rising order. Without keys the line has the block's colour.
    const std::vector<ColorKey>& Gradient() const { return gradient_; }
    void SetGradient(const std::vector<ColorKey>& keys) { Restyle(gradient_, keys); }
    Color ColorAt(float position) const;

protected:
    void PaintBody(DrawList& list, const Placement& at) override;

private:
    std::vector<Vec2> points_;
    std::vector<ColorKey> gradient_;
    float lineWidth_ = 2;
};

}  // namespace vantor::ui
