/*
 * Shifts a column of children by a position that is set directly or carried on by a glide.
 * ScrollTo keeps the position from going below 0, and ScrollOffset caps it at the range once the
 * layout is settled. Update moves a glide on by calling ScrollTo, which stops it, and then Fling
 * with a lower speed.
 */
#include "engine/ui/controls/Scroller.h"

#include <algorithm>

#include "base/Loop.h"
#include "engine/ui/controls/TrackColors.h"

namespace vantor::ui {
namespace {

constexpr float kFriction = 3.5f;  // a second
constexpr float kSlowestGlide = 40;
constexpr float kBarWidth = 4;
constexpr float kBarMargin = 6;
constexpr float kShortestBar = 28;
// Rounding must not make content that just fits scrollable.
constexpr float kSmallestRange = 0.5f;

}  // namespace

Scroller::Scroller(SceneObject& object) : Block(object) {
    SetLayout({.flow = Flow::Column});
    SetClipsChildren(true);
    SetBlocksPointer(true);
}

float Scroller::Position() {
    return Settle() ? ScrollOffset().y : position_;
}

float Scroller::Range() {
    return Settle() ? SettledRange() : 0;
}

void Scroller::ScrollTo(float position) {
    speed_ = 0;
    Restyle(position_, std::max(position, 0.0f));
}

void Scroller::ScrollToIndex(int index) {
    Block* child = Settle() ? ChildAt(index) : nullptr;
    // Centres the child: with its centre at 500 in a view 300 high, the position becomes 350.
    if (child) ScrollTo(PlaceOf(*child)->Center().y - Size().y / 2);
    // Past the showing children there is only the end.
    if (!child && index > 0) ScrollTo(Range());
}

void Scroller::Reveal(Block& inner) {
    const std::optional<Rect> place = PlaceOf(inner);
    if (!place) return;
    const Edges& padding = Effective().padding;
    // Moves no further than needed. In a view of 300 at position 0, a block from 350 to 400 with a
    // padding of 10 gives 110. The top is applied last, so it wins when the block is taller than
    // the view.
    ScrollTo(std::min(std::max(Position(), place->Max().y + padding.bottom - Size().y), place->y - padding.top));
}

void Scroller::Fling(float speed) {
    speed_ = std::abs(speed) < kSlowestGlide ? 0 : speed;
    if (IsGliding()) Repaint();
}

void Scroller::Update() {
    if (!IsGliding()) return;
    const float seconds = loop().UnscaledDeltaTime();
    // Kept because ScrollTo sets speed_ to 0.
    const float speed = speed_;
    const float target = Position() + speed * seconds;
    ScrollTo(target);
    // At either end the glide is not renewed and so stops. The exponential makes the slowing
    // independent of the frame rate: after 0.2 seconds about half the speed is left.
    if (target > 0 && target < Range()) Fling(speed * std::exp(-kFriction * seconds));
}

void Scroller::OnDisable() {
    Block::OnDisable();
    speed_ = 0;
}

Vec2 Scroller::ScrollOffset() {
    // Capped here because the range can shrink with the content.
    position_ = std::min(position_, SettledRange());
    return {0, position_};
}

float Scroller::SettledRange() const {
    const float range = ArrangedHeight() - SettledSize().y;
    return range < kSmallestRange ? 0 : range;
}

void Scroller::PaintOverChildren(DrawList& list, const Placement& at) {
    if (SettledRange() == 0) return;
    const float track = at.size.y - 2 * kBarMargin;
    // A view of 400 on content of 1600 has a track of 388 and a bar of 97. At the end of the range
    // the bar starts at 297 and stops at 394, the margin's distance from the bottom.
    const float length = std::max(track * at.size.y / ArrangedHeight(), kShortestBar);
    const float top = kBarMargin + (track - length) * position_ / SettledRange();
    const float fromEdge = std::max((Effective().padding.right + kBarWidth) / 2, kBarWidth) + GetBorder().width;
    PaintPill(list, at, {at.size.x - fromEdge, top, kBarWidth, length}, barColor_);
}

}  // namespace vantor::ui
