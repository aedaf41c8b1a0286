/*
 * Turns a press, a drag or an arrow key into a number between two limits and paints track and knob
 * from it. All routes, the limit setters included, end in SetValue, which applies the limits and
 * emits onChanged only when the value differs.
 */
#include "engine/ui/controls/Slider.h"

#include <algorithm>

namespace vantor::ui {
namespace {

constexpr float kKnobSize = 30;
constexpr float kTrackHeight = 10;
constexpr float kKeySteps = 20;

}  // namespace

void Slider::SetMin(float min) {
    Restyle(min_, min);
    SetValue(value_);
}

void Slider::SetMax(float max) {
    Restyle(max_, max);
    SetValue(value_);
}

// Not std::clamp: the maximum may lie below the minimum.
void Slider::SetValue(float value) {
    value = value < min_ ? min_ : std::min(value, max_);
    // NaN passes through both comparisons above and equals nothing, so it needs its own test.
    if (value == value_ || std::isnan(value)) return;
    Restyle(value_, value);
    onChanged.Emit(value);
}

void Slider::OnDrag(Vec2 point) {
    // The knob's centre travels from 15 to width - 15: at width 230, x = 65 gives 50 / 200 = 0.25.
    const float share = (point.x - kKnobSize / 2) / (Size().x - kKnobSize);
    if (max_ > min_) SetValue(Lerp(min_, max_, share));
}

bool Slider::OnKey(Key key) {
    if (key != Key::Left && key != Key::Right) return false;
    // One twentieth of the range, 0.05 for 0 to 1.
    if (max_ > min_) SetValue(value_ + (max_ - min_) / (key == Key::Left ? -kKeySteps : kKeySteps));
    return true;
}

void Slider::PaintBody(DrawList& list, const Placement& at) {
    Control::PaintBody(list, at);
    const float share = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
    const Vec2 knob(Lerp(kKnobSize / 2, at.size.x - kKnobSize / 2, share), at.size.y / 2);
    const float top = knob.y - kTrackHeight / 2;
    PaintPill(list, at, {0, top, at.size.x, kTrackHeight}, colors_.track);
    PaintPill(list, at, {0, top, knob.x, kTrackHeight}, colors_.fill);
    PaintPill(list, at, Rect::Around(knob, Vec2(kKnobSize)), colors_.fill);
    PaintPill(list, at, Rect::Around(knob, Vec2(kKnobSize - 6)), Lit(colors_.knob));
}

}  // namespace vantor::ui
