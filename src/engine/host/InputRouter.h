// Hands input to the canvas, and what the canvas leaves to the collider under the pointer.
#pragma once

#include <optional>

#include "engine/device/Input.h"
#include "engine/scene/Component.h"

namespace vantor {

class BoxCollider;
namespace ui {
class Canvas;
}

class InputRouter {
public:
    explicit InputRouter(Scene& scene) : scene_(scene) {}

    void Handle(const InputEvent& event);

    // The object that a press on this pixel would reach.
    SceneObject* ObjectAt(Vec2 pixel) const;
    ui::Canvas* Canvas() const;

private:
    BoxCollider* ColliderAt(Vec2 pixel) const;
    void Dispatch(const InputEvent& event);

    Scene& scene_;
    Ref<BoxCollider> hovered_;
};

}  // namespace vantor
