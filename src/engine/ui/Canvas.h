// The root of the UI: a block that covers the screen, paints the blocks below it and hands them the player's input.
//
// Blocks are measured in canvas units. The canvas is scaled so that 540x960 units just fit on an upright screen and
// 960x540 on a wide one; a screen of other proportions has more units in one direction.
#pragma once

#include <string>

#include "base/Signal.h"
#include "engine/device/Input.h"
#include "engine/ui/Block.h"
#include "engine/ui/PointerRouter.h"
#include "engine/ui/text/Fonts.h"

namespace vantor::ui {

class Canvas final : public Block {
public:
    static constexpr float kShortSide = 540;
    static constexpr float kLongSide = 960;

    explicit Canvas(SceneObject& object);

    Fonts& fonts() { return fonts_; }
    // Pixels per canvas unit.
    float Scale() const;

    // True when the UI took the event; otherwise it is meant for the world behind.
    bool Handle(const InputEvent& event);
    // Nobody needs to call this before asking for a size or a place: those are always up to date.
    void UpdateLayout() { Settle(); }
    // Appends this frame's drawing.
    void Paint(DrawList& list);
    // The topmost block at that pixel among those that take the pointer.
    Block* HitTest(Vec2 pixel);

    // The focus follows presses and the Tab key. A control that is hidden loses it.
    Block* Focused() const { return focused_.Get(); }
    void SetFocus(Block* block);
    // False when no text input has the focus.
    bool ReplaceFocusedText(const std::string& text);

    // The id of the input device that steers the focus, of which there is one, and the block or null.
    Signal<unsigned, Block*> onFocusChanged;

protected:
    bool FitScreen() override;

private:
    bool HandleKeyboard(const InputEvent& event);
    bool IsReachable(Control& control);
    Control* ReachableFocus();
    void FocusNext();

    Fonts fonts_;
    PointerRouter pointer_{*this};
    Ref<Block> focused_;
    bool showsFocusRing_ = false;
    bool portrait_;
};

}  // namespace vantor::ui
