/*
 * Converts between Euler degrees and quaternions, builds and blends rotations, and intersects
 * rectangles. FromEuler and ToEuler rely on the same axis order, so they must change together.
 */
#include "engine/Math.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

namespace vantor {

Quat FromEuler(Vec3 degrees) {
    const Vec3 angles = glm::radians(degrees);
    return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
           glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Rounding can push the element just past 1, where asin would give NaN.
    const float sinX = std::clamp(-m[2][1], -1.0F, 1.0F);
    // Looking straight up or down, y and z turn about the same axis; y takes the whole turn.
    const bool locked = std::abs(sinX) > 0.99999F;
    // When locked, only the difference of y and z survives at x = 90: (90, 30, 10) comes back as
    // (90, 20, 0).
    const float y = locked ? std::atan2(-m[0][2], m[0][0]) : std::atan2(m[2][0], m[2][2]);
    const float z = locked ? 0 : std::atan2(m[0][1], m[1][1]);
    return glm::degrees(Vec3(std::asin(sinX), y, z));
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    return glm::quatLookAtLH(glm::normalize(forward), up);
}

Quat Slerp(Quat from, Quat to, float t) {
    // slerp may negate `to` to take the shorter arc, so the end is returned exactly.
    return t == 1 ? to : glm::normalize(glm::slerp(from, to, t));
}

Rect Rect::Intersection(const Rect& other) const {
    const float left = std::max(x, other.x);
    const float top = std::max(y, other.y);
    // Without the clamp, rectangles that lie apart would get a negative size.
    return {left, top, std::max(0.0F, std::min(x + width, other.x + other.width) - left),
            std::max(0.0F, std::min(y + height, other.y + other.height) - top)};
}

}  // namespace vantor
