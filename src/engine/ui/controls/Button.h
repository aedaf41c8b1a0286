// A block that can be clicked. Its caption and icon are ordinary child blocks.
#pragma once

#include "base/Signal.h"
#include "engine/ui/controls/Control.h"

namespace vantor::ui {

class Button : public Control {
public:
    using Control::Control;

    Signal<> onClick;

protected:
    void OnClick() override { onClick.Emit(); }
    Color ShownColor() const override { return Lit(GetColor()); }
};

}  // namespace vantor::ui
