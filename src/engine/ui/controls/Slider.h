// Chooses a number by dragging. A value below the minimum becomes the minimum, else one above the maximum becomes the
// maximum; every change of the value is reported, whoever made it.
#pragma once

#include "base/Signal.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/TrackColors.h"

namespace vantor::ui {

class Slider : public Control {
public:
    using Control::Control;

    float Min() const { return min_; }
    float Max() const { return max_; }
    float Value() const { return value_; }
    void SetMin(float min);
    void SetMax(float max);
    void SetValue(float value);
    void SetColors(const TrackColors& colors) { Restyle(colors_, colors); }

    Signal<float> onChanged;

protected:
    void OnPress(Vec2 point) override { OnDrag(point); }
    void OnDrag(Vec2 point) override;
    bool OnKey(Key key) override;
    bool KeepsDrag() const override { return true; }
    void PaintBody(DrawList& list, const Placement& at) override;

private:
    TrackColors colors_;
    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
};

}  // namespace vantor::ui
