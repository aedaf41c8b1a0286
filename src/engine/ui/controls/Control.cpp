/*
 * Keeps a control's look and focus in step with its state. The flags are set from outside by the
 * pointer and focus handling, and read here when the colour and opacity are worked out.
 */
#include "engine/ui/controls/Control.h"

#include <algorithm>

#include "engine/ui/Canvas.h"

namespace vantor::ui {
namespace {

constexpr float kDisabledOpacity = 0.55f;
constexpr float kHoverLight = 0.1f;
constexpr float kPressShade = 0.22f;

}  // namespace

Control::Control(SceneObject& object) : Block(object) {
    SetBlocksPointer(true);
}

void Control::OnDisable() {
    Block::OnDisable();
    hovered_ = pressed_ = false;
    // Only the control that has the focus clears it, so disabling another leaves the focus alone.
    if (Canvas* canvas = focused_ ? Enclosing<Canvas>() : nullptr) canvas->SetFocus(nullptr);
}

bool Control::OnKey(Key key) {
    if (key == Key::Enter) OnClick();
    return key == Key::Enter;
}

float Control::ShownOpacity() const {
    return Opacity() * (interactable_ ? 1 : kDisabledOpacity);
}

Color Control::Lit(Color color) const {
    if (!interactable_ || !(pressed_ || hovered_)) return color;
    // Pressed wins over hovered when both are set.
    const Color lit =
        pressed_ ? Lerp(color, Color{0, 0, 0}, kPressShade) : Lerp(color, Color{1, 0.92f, 0.75f}, kHoverLight);
    // A control without a body gets a faint one.
    return lit.WithAlpha(std::max(color.a, kHoverLight));
}

}  // namespace vantor::ui
