// An on/off switch, painted at the right edge of its block. A click anywhere on the block flips it.
#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TrackColors.h"

namespace vantor::ui {

class Toggle : public Button {
public:
    // What the right padding must leave free for the switch, margins included.
    static constexpr float kSwitchRoom = 72;

    using Button::Button;

    bool IsOn() const { return on_; }
    // Reports a change through onChanged, as a click does.
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on) { Restyle(on_, on); }
    void SetColors(const TrackColors& colors) { Restyle(colors_, colors); }

    Signal<bool> onChanged;

protected:
    void OnClick() override;
    void PaintBody(DrawList& list, const Placement& at) override;

private:
    TrackColors colors_;
    bool on_ = false;
};

}  // namespace vantor::ui
