// A perspective camera that looks along its object's z axis. The first one that is active and enabled shows the
// scene; a disabled one can serve as a stored pose.
#pragma once

#include <functional>

#include "engine/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace vantor {

// How the view lands on the screen, in pixels.
struct Lens {
    float focalLength;
    Vec2 center;  // where the camera's axis meets the screen
};

class Camera final : public Component {
public:
    explicit Camera(SceneObject& object, float fieldOfView = 60) : Component(object), fieldOfView_(fieldOfView) {}

    static Camera* Main(const Scene& scene);

    // Vertical, in degrees.
    float FieldOfView() const { return fieldOfView_; }
    void SetFieldOfView(float degrees);
    Tween TweenFieldOfView(float to, TweenSettings settings);
    // Jolts the view without touching the object's transform, so it can overlap a move.
    Tween Shake(float strengthFactor, float duration, float frequency);

    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;
    // Screen points are pixels from the top left.
    Ray ScreenPointToRay(Vec2 point) const;
    Vec2 WorldToScreenPoint(Vec3 position) const;

    float nearPlane = 0.3F;
    float farPlane = 300;
    Color background{0, 0, 0};
    // When set, it decides what a field of view means on a screen of that size.
    std::function<Lens(float fieldOfView, Vec2 screenSize)> lens;

private:
    float fieldOfView_;
    Vec3 jolt_{0};
};

}  // namespace vantor
