/*
 * Derives the view and projection matrices from the object's pose, the shake and the field of
 * view. Both conversions between screen and world go through these matrices, so they agree with
 * the picture during a shake or with a custom lens.
 */
#include "engine/render/Camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/device/Device.h"
#include "engine/scene/Scene.h"

namespace vantor {

Camera* Camera::Main(const Scene& scene) {
    Camera* camera = nullptr;
    const auto isLive = [&](SceneObject& object) { return (camera = object.Get<Camera>()) && camera->IsEnabled(); };
    // After a failed search `camera` may still point at a disabled camera, hence the explicit
    // null.
    return scene.Root().Search(isLive, false) ? camera : nullptr;
}

void Camera::SetFieldOfView(float degrees) {
    if (std::exchange(fieldOfView_, degrees) != degrees) object().Invalidate();
}

Tween Camera::TweenFieldOfView(float to, TweenSettings settings) {
    return Tween::Custom(object(), fieldOfView_, to, settings, [this](float degrees) { SetFieldOfView(degrees); });
}

Tween Camera::Shake(float strengthFactor, float duration, float frequency) {
    constexpr float kDegrees = 1.2F;
    return Tween::Custom(object(), 0.0F, 1.0F, {duration, Ease::Linear}, [=, this](float t) {
        const float phase = t * duration * frequency * glm::pi<float>();
        // Each axis swings at its own rate. The factor 1 - t fades the swing, from at most 1.2
        // degrees at strength 1 to zero at the end, so no tilt remains.
        jolt_ = glm::sin(phase * Vec3(1.13F, 0.83F, 1)) * (kDegrees * strengthFactor * (1 - t));
        object().Invalidate();
    });
}

Mat4 Camera::ViewMatrix() const {
    // Multiplied on the right, the jolt turns the camera about its own axes and leaves its
    // position alone.
    return glm::inverse(object().WorldMatrix() * glm::mat4_cast(FromEuler(jolt_)));
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 size = glm::max(scene().device().ScreenSize(), 1);
    if (!lens) return glm::perspectiveLH_NO(glm::radians(fieldOfView_), size.x / size.y, nearPlane, farPlane);

    const auto [focalLength, center] = lens(fieldOfView_, size);
    // Turns the focal length back into a vertical angle: 500 pixels on a screen 1000 high give 90
    // degrees.
    Mat4 projection =
        glm::perspectiveLH_NO(2 * std::atan(size.y / 2 / focalLength), size.x / size.y, nearPlane, farPlane);
    // This column is multiplied by depth, which the perspective division cancels, so the shift is
    // equal at all depths. A centre at 600 of 800 pixels gives 0.5.
    projection[2].x = 2 * center.x / size.x - 1;
    projection[2].y = 1 - 2 * center.y / size.y;
    return projection;
}

Ray Camera::ScreenPointToRay(Vec2 point) const {
    // Pixel y runs down and clip y runs up: the top left pixel corner becomes (-1, 1).
    const Vec2 clip = (point / Vec2(scene().device().ScreenSize()) * 2.0F - 1.0F) * Vec2(1, -1);
    const Mat4 toWorld = glm::inverse(ViewMatrix());
    const Vec4 nearPoint = glm::inverse(ProjectionMatrix()) * Vec4(clip, -1, 1);
    return {toWorld[3], glm::normalize(Vec3(toWorld * Vec4(Vec3(nearPoint) / nearPoint.w, 0)))};
}

Vec2 Camera::WorldToScreenPoint(Vec3 position) const {
    const Vec4 clip = ProjectionMatrix() * ViewMatrix() * Vec4(position, 1);
    return (Vec2(clip.x, -clip.y) / clip.w + 1.0F) / 2.0F * Vec2(scene().device().ScreenSize());
}

}  // namespace vantor
