/*
 * Sizes the root of the block tree to the screen and connects it with drawing and input. Pointer
 * events go to the router, which can find its block through HitTest; text and keys go to the
 * focused control, provided that IsReachable still finds it uncovered. Tab moves the focus and
 * turns on the focus ring, and the next pointer press turns the ring off again.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/device/Device.h"
#include "engine/render/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/ui/controls/Scroller.h"
#include "engine/ui/controls/TextInput.h"

namespace vantor::ui {
namespace {

constexpr unsigned kOnlyFocusDevice = 0;
constexpr Color kFocusRingColor{1, 1, 1, 0.9f};
constexpr float kFocusRingWidth = 2;

Vec2 ScreenOf(const Scene& scene) {
    // At least one pixel each way, so that Scale never becomes zero and FitScreen can divide by
    // it.
    return glm::max(scene.device().ScreenSize(), 1);
}

}  // namespace

Canvas::Canvas(SceneObject& object)
    : Block(object), fonts_(scene().assets().PathOf("fonts")), portrait_(scene().device().IsPortrait()) {}

float Canvas::Scale() const {
    const Vec2 screen = ScreenOf(scene());
    // The tighter side decides. For 1536x2048 pixels the ratios are 2.84 and 2.13, so the scale is
    // 2.13 and the canvas measures 720x960 units.
    return std::min(std::min(screen.x, screen.y) / kShortSide, std::max(screen.x, screen.y) / kLongSide);
}

bool Canvas::FitScreen() {
    size_ = ScreenOf(scene()) / Scale();
    if (std::exchange(portrait_, scene().device().IsPortrait()) != portrait_) {
        for (Block* block : object().GetAllInChildren<Block>(false)) block->Forget();
    }
    return true;
}

bool Canvas::Handle(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::Text || event.kind == InputEvent::Kind::KeyDown) return HandleKeyboard(event);
    if (event.kind == InputEvent::Kind::PointerDown) Restyle(showsFocusRing_, false);
    return pointer_.Handle(event);
}

void Canvas::Paint(DrawList& list) {
    if (!Settle()) return;
    PaintTree(list, PlacementOnScreen());
    // Painted after the whole tree, when the clips of all blocks have been taken back, so a
    // scroller does not cut the ring. Covering the control hides the ring but leaves the focus
    // where it is.
    if (Control* control = showsFocusRing_ ? ReachableFocus() : nullptr) {
        const Placement at = control->PlacementOnScreen();
        const DrawShape ring = at.Shape(at.Local().Grown(kFocusRingWidth), control->cornerRadius_ + kFocusRingWidth);
        list.items.emplace_back(DrawBorder{ring, kFocusRingColor, at.ToPixels(kFocusRingWidth)});
    }
}

Block* Canvas::HitTest(Vec2 pixel) {
    return Settle() ? HitTree(pixel, PlacementOnScreen()) : nullptr;
}

void Canvas::SetFocus(Block* block) {
    Block* before = focused_.Get();
    if (block == before) return;
    focused_ = block;
    // Flags and text input change before the signal goes out, so its listeners find the new state.
    if (auto* control = dynamic_cast<Control*>(before)) control->focused_ = false;
    if (auto* control = dynamic_cast<Control*>(block)) control->focused_ = true;
    scene().device().SetTextInput(dynamic_cast<TextInput*>(block) != nullptr);
    Repaint();
    onFocusChanged.Emit(kOnlyFocusDevice, block);
}

bool Canvas::ReplaceFocusedText(const std::string& text) {
    auto* input = dynamic_cast<TextInput*>(ReachableFocus());
    if (input) input->SetText(text);
    return input != nullptr;
}

bool Canvas::HandleKeyboard(const InputEvent& event) {
    if (event.kind == InputEvent::Kind::KeyDown && event.key == Key::Tab) {
        // Tab counts as taken even when there is no control to go to.
        FocusNext();
        return true;
    }
    Control* control = ReachableFocus();
    if (!control) return false;
    return event.kind == InputEvent::Kind::Text ? control->OnText(event.text) : control->OnKey(event.key);
}

// The keyboard must not get at what a window covers. A control that is scrolled away counts as its scroller does.
bool Canvas::IsReachable(Control& control) {
    if (!control.Interactable() || !control.Settle()) return false;
    // Each search starts at the parent, or a scroller would find itself forever. That parent
    // exists: after Settle the chain ends at the canvas, which is neither a control nor a
    // scroller.
    Block* probe = &control;
    while (Scroller* scroller = probe->ParentBlock()->Enclosing<Scroller>()) probe = scroller;
    // Only the centre is probed, so a window over it makes the control unreachable even if its
    // edges still show.
    const Block* hit = HitTest(probe->ScreenRect().Center());
    return hit && hit->object().IsSelfOrDescendantOf(probe->object());
}

Control* Canvas::ReachableFocus() {
    auto* control = dynamic_cast<Control*>(focused_.Get());
    return control && IsReachable(*control) ? control : nullptr;
}

void Canvas::FocusNext() {
    std::vector<Control*> controls = object().GetAllInChildren<Control>(false);
    // Puts the current control last: with B focused, A B C D becomes C D A B. The search thus
    // wraps around and comes back to B if nothing else is reachable. Without a focused control it
    // starts at the first.
    if (const auto current = std::ranges::find(controls, focused_.Get()); current != controls.end()) {
        std::ranges::rotate(controls, current + 1);
    }
    const auto next = std::ranges::find_if(controls, [this](Control* control) { return IsReachable(*control); });
    if (next == controls.end()) return;
    // The chosen control may be scrolled out of sight, as IsReachable then judged its scroller
    // instead.
    Restyle(showsFocusRing_, true);
    (*next)->ScrollIntoView();
    SetFocus(*next);
}

}  // namespace vantor::ui
