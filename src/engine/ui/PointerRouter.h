// Turns the pointer's presses, moves and wheel turns into hovering, clicks, drags and scrolling on a canvas.
#pragma once

#include "engine/device/Input.h"
#include "engine/scene/Component.h"

namespace vantor::ui {

class Block;
class Canvas;
class Control;
class Scroller;

class PointerRouter {
public:
    explicit PointerRouter(Canvas& canvas) : canvas_(canvas) {}

    // True when the event was the UI's.
    bool Handle(const InputEvent& event);

private:
    // From a press on the UI to its release.
    struct Gesture {
        Ref<Control> control;
        Ref<Scroller> scroller;
        float startY = 0;
        float lastY = 0;
        bool scrolling = false;
        // The speed of the drag is measured over short stretches.
        double stretchStart = 0;
        float stretchY = 0;
        float speed = 0;
    };

    bool Press(Vec2 pixel);
    void Drag(Vec2 pixel);
    void DragScroller(float y);
    void Release(Vec2 pixel);
    void Cancel();
    bool Hover(Block* hit);
    bool Turn(Vec2 pixel, float notches);
    bool IsOverPressed(Vec2 pixel);

    Canvas& canvas_;
    std::optional<Gesture> gesture_;
    Ref<Control> hovered_;
};

}  // namespace vantor::ui
