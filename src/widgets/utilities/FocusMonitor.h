// Logs every change of the UI's focus and remembers the last focused block, so that the focus can be put back.
#pragma once

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace vantor {

namespace ui {
class Block;
class Canvas;
}  // namespace ui

class FocusMonitor final : public Component {
public:
    FocusMonitor(SceneObject& object, ui::Canvas& canvas) : Component(object), canvas_(canvas) {}

    Routine RefocusAfterDelay();

    Ref<ui::Block> fallbackFocusTarget;

protected:
    void OnEnable() override;
    void OnDisable() override { focusChanged_.Disconnect(); }

private:
    void OnFocusChanged(unsigned controlId, ui::Block* focused);

    ui::Canvas& canvas_;
    Connection focusChanged_;
    Ref<ui::Block> lastFocused;
};

}  // namespace vantor
