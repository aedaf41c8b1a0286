/*
 * Sends each event to the canvas first and to the box colliders only when the canvas does not take
 * it. Between events, `hovered_` remembers the collider under the pointer, so that leaving it can
 * be reported. ObjectAt asks in the same order but emits nothing.
 */
#include "engine/host/InputRouter.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace vantor {

// What one event sets off has run before the next one arrives.
void InputRouter::Handle(const InputEvent& event) {
    scene_.loop().Guarded([&] { Dispatch(event); });
    scene_.loop().Drain();
}

void InputRouter::Dispatch(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    scene_.onUserActivity.Emit();
    ui::Canvas* canvas = Canvas();
    const bool taken = canvas && canvas->Handle(event);
    // Other kinds of event end here and leave `hovered_` as it was.
    if (event.kind != Kind::PointerDown && event.kind != Kind::PointerMove && event.kind != Kind::PointerLeave) return;

    // An event that the canvas took counts as being over no collider: moving from a collider onto
    // a button still emits that collider's onPointerExit.
    BoxCollider* collider = taken || event.kind == Kind::PointerLeave ? nullptr : ColliderAt(event.position);
    const BoxCollider* previous = std::exchange(hovered_, collider).Get();
    if (previous && previous != collider) previous->onPointerExit.Emit();
    if (collider && event.kind == Kind::PointerDown) collider->onPointerDown.Emit();
}

SceneObject* InputRouter::ObjectAt(Vec2 pixel) const {
    ui::Canvas* canvas = Canvas();
    const Component* hit = canvas ? canvas->HitTest(pixel) : nullptr;
    if (!hit) hit = ColliderAt(pixel);
    return hit ? &hit->object() : nullptr;
}

ui::Canvas* InputRouter::Canvas() const {
    return scene_.Root().GetInChildren<ui::Canvas>(false);
}

BoxCollider* InputRouter::ColliderAt(Vec2 pixel) const {
    const Camera* camera = Camera::Main(scene_);
    const auto hit = camera ? Raycast(scene_, camera->ScreenPointToRay(pixel)) : std::nullopt;
    return hit ? hit->collider : nullptr;
}

}  // namespace vantor
