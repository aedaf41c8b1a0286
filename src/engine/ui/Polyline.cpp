/*
 * Draws a line whose points are shares of the block's size. PaintBody converts them to pixels at
 * each painting and asks ColorAt for a colour by each point's place in the list.
 */
#include "engine/ui/Polyline.h"

#include <algorithm>

namespace vantor::ui {

Polyline::Polyline(SceneObject& object) : Block(object) {
    SetColor({1, 1, 1, 1});
    SetLayout({.width = Fill(), .height = Fill()});
}

Color Polyline::ColorAt(float position) const {
    if (gradient_.empty()) return GetColor();
    // Finds the first key beyond the position, so the keys on either side differ and the division
    // below is never by zero. Between keys at 0.2 and 0.6, position 0.3 mixes in a quarter of the
    // later colour.
    const auto after = std::ranges::upper_bound(gradient_, position, {}, &ColorKey::position);
    if (after == gradient_.begin()) return after->color;
    const auto before = std::prev(after);
    if (after == gradient_.end()) return before->color;
    return Lerp(before->color, after->color, (position - before->position) / (after->position - before->position));
}

void Polyline::PaintBody(DrawList& list, const Placement& at) {
    // Also keeps the division by the number of points less one from being by zero.
    if (points_.size() < 2) return;
    DrawLine line{.width = at.ToPixels(lineWidth_)};
    for (const Vec2 point : points_) {
        const float position = static_cast<float>(line.points.size()) / static_cast<float>(points_.size() - 1);
        line.points.push_back(
            {at.ToScreen(Vec2(0.5f + point.x, 0.5f - point.y) * at.size), at.Shown(ColorAt(position))});
    }
    list.items.emplace_back(std::move(line));
}

}  // namespace vantor::ui
