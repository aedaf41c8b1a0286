// Reports the colliders that come to overlap its own, once each time they enter. It looks once a tick, after
// everything has moved, and compares upright boxes: a turned collider counts as the upright box around it.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/physics/BoxCollider.h"

namespace vantor {

class TriggerVolume final : public Component {
public:
    TriggerVolume(SceneObject& object, const BoxCollider& volume) : Component(object), volume_(volume) {}

    Signal<BoxCollider&> onTriggerEnter;

private:
    void LateUpdate() override;
    void OnDisable() override { inside_.clear(); }

    const BoxCollider& volume_;
    std::vector<Ref<BoxCollider>> inside_;
};

}  // namespace vantor
