/*
 * Flips a state on each click and paints a track whose knob sits at the end for that state.
 */
#include "engine/ui/controls/Toggle.h"

namespace vantor::ui {
namespace {

constexpr Vec2 kTrackSize{50, 28};
constexpr float kKnobSize = 22;

}  // namespace

void Toggle::SetOn(bool on) {
    if (on == on_) return;
    Restyle(on_, on);
    onChanged.Emit(on);
}

void Toggle::OnClick() {
    // Listeners of onChanged hear of the new state before Button handles the click.
    SetOn(!on_);
    Button::OnClick();
}

void Toggle::PaintBody(DrawList& list, const Placement& at) {
    Button::PaintBody(list, at);
    const Vec2 center(at.size.x - kSwitchRoom / 2, at.size.y / 2);
    // (50 - 28) / 2 = 11 either way leaves the knob 3 units from the track's edge on all sides.
    const Vec2 travel((kTrackSize.x - kTrackSize.y) / 2, 0);
    PaintPill(list, at, Rect::Around(center, kTrackSize), on_ ? colors_.fill : colors_.track);
    PaintPill(list, at, Rect::Around(on_ ? center + travel : center - travel, Vec2(kKnobSize)), colors_.knob);
}

}  // namespace vantor::ui
