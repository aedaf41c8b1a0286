// A block that answers to the pointer and, while it has the focus, to the keyboard. The Canvas drives it.
#pragma once

#include <string_view>

#include "engine/device/Input.h"
#include "engine/ui/Block.h"

namespace vantor::ui {

class Control : public Block {
public:
    explicit Control(SceneObject& object);

    // A control that is not interactable is dimmed and ignores input, but still covers what lies under it.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable) { Restyle(interactable_, interactable); }

    bool IsHovered() const { return hovered_; }
    bool IsPressed() const { return pressed_; }
    bool HasFocus() const { return focused_; }

protected:
    // Points are local (Placement.h).
    virtual void OnPress(Vec2 /*point*/) {}
    virtual void OnDrag(Vec2 /*point*/) {}
    // Released where it was pressed, or Enter.
    virtual void OnClick() {}
    // These two say whether they used the input.
    virtual bool OnKey(Key key);
    virtual bool OnText(std::string_view /*text*/) { return false; }
    // Otherwise a scroller around the control takes over once the pointer has moved a little.
    virtual bool KeepsDrag() const { return false; }

    void OnDisable() override;
    float ShownOpacity() const override;
    // Lighter under the pointer and darker while pressed.
    Color Lit(Color color) const;

private:
    friend class Canvas;
    friend class PointerRouter;

    bool interactable_ = true;
    bool hovered_ = false;
    bool pressed_ = false;
    bool focused_ = false;
};

}  // namespace vantor::ui
