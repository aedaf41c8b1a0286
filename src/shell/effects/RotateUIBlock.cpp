/*
 * Starts a turn from the object's present angles, replacing a turn already running.
 */
#include "shell/effects/RotateUIBlock.h"

#include "engine/scene/SceneObject.h"

namespace vantor {

void RotateUIBlock::StartRotation() {
    constexpr float kShortestAxis = 0.00001F;
    rotationTween.Stop();
    // Normalizing a zero vector would divide by zero, so a tiny axis means no turn. An axis of (0,
    // 0, 2) still turns by rotationDegrees, not twice that.
    const Vec3 axis = glm::length(rotationAxis) > kShortestAxis ? glm::normalize(rotationAxis) : Vec3(0);
    const Vec3 from = object().LocalEulerAngles();
    rotationTween = Tween::LocalEulerAngles(object(), from, from + axis * rotationDegrees,
                                            {duration, ease, loop ? TweenSettings::kEndless : 1});
}

}  // namespace vantor
