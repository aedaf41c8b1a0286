/*
 * Steers pointer events to the control and the scroller under them. A press stores both in a
 * gesture, and Drag lets the scroller take over once the pointer has moved far enough, which drops
 * the control and with it the click. Release ends the gesture, then clicks or flings. While a
 * gesture lasts, moves go to Drag instead of changing the hover.
 */
#include "engine/ui/PointerRouter.h"

#include "base/Clock.h"
#include "base/Runtime.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Control.h"
#include "engine/ui/controls/Scroller.h"

namespace vantor::ui {
namespace {

// In canvas units.
constexpr float kDragThreshold = 10;
constexpr float kWheelStep = 72;

// The speed is worked out only after at least this long, so that it is not divided by a tiny time.
constexpr double kStretchSeconds = 0.03;
// A pointer that has rested this long is let go of without a fling.
constexpr double kRestSeconds = 0.1;

// If the control found is not interactable, none further out is tried.
Control* UsableControlAt(Block* hit) {
    Control* control = hit ? hit->Enclosing<Control>() : nullptr;
    return control && control->Interactable() ? control : nullptr;
}

// Passes over scrollers whose content fits, so that a list around them can move instead.
Scroller* MovableScrollerAt(Block* hit) {
    for (Block* block = hit; block; block = block->ParentBlock()) {
        auto* scroller = dynamic_cast<Scroller*>(block);
        if (scroller && scroller->Range() > 0) return scroller;
    }
    return nullptr;
}

}  // namespace

bool PointerRouter::Handle(const InputEvent& event) {
    // Read before the event is handled, because Release clears the gesture and the event must
    // still be reported as the UI's.
    const bool captured = gesture_.has_value();
    switch (event.kind) {
        case InputEvent::Kind::PointerDown:
            return Press(event.position);
        case InputEvent::Kind::PointerMove:
            if (!captured) return Hover(canvas_.HitTest(event.position));
            Drag(event.position);
            return true;
        case InputEvent::Kind::PointerUp:
            if (captured) Release(event.position);
            return captured;
        case InputEvent::Kind::PointerLeave:
            return Hover(nullptr);
        case InputEvent::Kind::Wheel:
            return Turn(event.position, event.wheel);
        default:
            return false;
    }
}

bool PointerRouter::Press(Vec2 pixel) {
    // A second press without a release between them drops the first gesture and its pressed look.
    Cancel();
    Block* hit = canvas_.HitTest(pixel);
    Control* control = UsableControlAt(hit);
    Scroller* scroller = MovableScrollerAt(hit);
    if (scroller && scroller->IsGliding()) {
        // The press only catches the list; whatever was passing under it was not meant.
        scroller->Fling(0);
        control = nullptr;
    }
    if (control && control->KeepsDrag()) scroller = nullptr;
    if (hit) gesture_ = {.control = control, .scroller = scroller, .startY = pixel.y, .lastY = pixel.y};

    // A press that finds no usable control, or only catches a gliding list, passes null here.
    canvas_.SetFocus(control);
    if (control) {
        control->Restyle(control->pressed_, true);
        control->OnPress(control->PlacementOnScreen().ToLocal(pixel));
    }
    return hit != nullptr;
}

void PointerRouter::Drag(Vec2 pixel) {
    Gesture& gesture = *gesture_;
    // The threshold is in canvas units and the pointer in pixels: at a scale of 2 it takes more
    // than 20 pixels. lastY still holds the place of the press, so the first scroll also covers
    // the distance moved until then.
    if (!gesture.scrolling && gesture.scroller &&
        std::abs(pixel.y - gesture.startY) > kDragThreshold * canvas_.Scale()) {
        if (gesture.control) gesture.control->Restyle(gesture.control->pressed_, false);
        Hover(nullptr);
        gesture.control = nullptr;
        gesture.scrolling = true;
        gesture.stretchStart = canvas_.runtime().clock.Now();
        gesture.stretchY = pixel.y;
    }
    if (gesture.scrolling) return DragScroller(pixel.y);

    Control* control = gesture.control.Get();
    if (!control || !control->Settle()) return;
    // The pressed look goes when the pointer leaves the control and returns with it, unless the
    // control keeps its drag.
    control->Restyle(control->pressed_, control->KeepsDrag() || IsOverPressed(pixel));
    if (control->Interactable()) control->OnDrag(control->PlacementOnScreen().ToLocal(pixel));
}

void PointerRouter::DragScroller(float y) {
    Gesture& gesture = *gesture_;
    if (!gesture.scroller) return;
    gesture.scroller->ScrollTo(gesture.scroller->Position() + (std::exchange(gesture.lastY, y) - y) / canvas_.Scale());

    const double now = canvas_.runtime().clock.Now();
    if (now - gesture.stretchStart < kStretchSeconds) return;
    // Moving from 300 to 270 in 0.05 seconds at a scale of 2 gives 300 canvas units a second.
    gesture.speed = (gesture.stretchY - y) / canvas_.Scale() / static_cast<float>(now - gesture.stretchStart);
    gesture.stretchStart = now;
    gesture.stretchY = y;
}

void PointerRouter::Release(Vec2 pixel) {
    // Copied because Cancel clears gesture_; IsOverPressed reads gesture_ and so must come before
    // Cancel. The gesture is over by the time OnClick runs.
    const Gesture gesture = *gesture_;
    const bool clicked = IsOverPressed(pixel);
    Cancel();
    // Each measured stretch renews stretchStart, so a long time since then means the pointer has
    // rested.
    if (gesture.scrolling && gesture.scroller && canvas_.runtime().clock.Now() - gesture.stretchStart < kRestSeconds) {
        gesture.scroller->Fling(gesture.speed);
    }
    if (clicked) gesture.control->OnClick();
    // The click may have opened a window over what was hovered.
    if (hovered_) Hover(canvas_.HitTest(pixel));
}

void PointerRouter::Cancel() {
    if (gesture_ && gesture_->control) gesture_->control->Restyle(gesture_->control->pressed_, false);
    gesture_.reset();
}

bool PointerRouter::Hover(Block* hit) {
    Control* control = UsableControlAt(hit);
    if (hovered_ && hovered_.Get() != control) hovered_->Restyle(hovered_->hovered_, false);
    // This is the router's own reference; the control's member of the same name is the flag that
    // changes its look.
    hovered_ = control;
    if (control) control->Restyle(control->hovered_, true);
    return hit != nullptr;
}

bool PointerRouter::Turn(Vec2 pixel, float notches) {
    Block* hit = canvas_.HitTest(pixel);
    Scroller* scroller = MovableScrollerAt(hit);
    if (!scroller) return hit != nullptr;
    scroller->ScrollTo(scroller->Position() - notches * kWheelStep);
    // The content has moved under a resting pointer, so what it hovers is looked up again.
    return Hover(canvas_.HitTest(pixel));
}

bool PointerRouter::IsOverPressed(Vec2 pixel) {
    return gesture_->control && UsableControlAt(canvas_.HitTest(pixel)) == gesture_->control.Get();
}

}  // namespace vantor::ui
