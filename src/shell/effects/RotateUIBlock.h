// Turns its object while it is enabled, once or without end. A disabled block keeps the angle it had.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vantor {

class RotateUIBlock final : public Component {
public:
    using Component::Component;

    void StartRotation();

    Vec3 rotationAxis{0, 0, 1};
    float rotationDegrees = 360;
    float duration = 2;
    bool loop = true;
    Ease ease = Ease::Linear;

private:
    void OnEnable() override { StartRotation(); }
    void OnDisable() override { rotationTween.Stop(); }

    Tween rotationTween;
};

}  // namespace vantor
