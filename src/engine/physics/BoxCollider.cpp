/*
 * Finds where rays meet boxes that may be moved, turned and scaled. Intersect solves one box in
 * the object's own space, and Raycast keeps the nearest result over the colliders of a scene.
 */
#include "engine/physics/BoxCollider.h"

#include <algorithm>

#include "engine/scene/Scene.h"

namespace vantor {

Vec3 BoxCollider::WorldCenter() const {
    return object().WorldMatrix() * Vec4(center, 1);
}

// The ray is inside the box where it is between the two faces of all three axes at once.
std::optional<float> BoxCollider::Intersect(const Ray& ray) const {
    const Mat4 toWorld = object().WorldMatrix();
    // A box scaled to nothing along an axis has no inverse matrix and cannot be hit.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Mat4 toLocal = glm::inverse(toWorld);
    const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - center;
    // With w = 0 the translation is left out. The direction is not normalised again, so distances
    // along it remain those of the world ray.
    const Vec3 direction = toLocal * Vec4(ray.direction, 0);

    float enter = -std::numeric_limits<float>::infinity();
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        const float half = size[axis] / 2;
        // A ray parallel to these faces never crosses them, and dividing by zero would spoil the
        // limits.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > half) return std::nullopt;
            continue;
        }
        const float low = (-half - origin[axis]) / direction[axis];
        const float high = (half - origin[axis]) / direction[axis];
        enter = std::max(enter, std::min(low, high));
        leave = std::min(leave, std::max(low, high));
    }
    // For a unit box at the origin, a ray from z = -3 along +z enters at 2.5 and leaves at 3.5.
    // From the centre it gets -0.5 and 0.5, and the negative entry means no hit.
    return enter >= 0 && enter <= leave ? std::optional(enter) : std::nullopt;
}

std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                  const std::function<bool(const BoxCollider&)>& accept) {
    std::optional<RaycastHit> nearest;
    for (BoxCollider* collider : scene.Root().GetAllInChildren<BoxCollider>(false)) {
        if (!collider->IsEnabled() || (accept && !accept(*collider))) continue;
        const auto distance = collider->Intersect(ray);
        if (!distance || *distance > maxDistance) continue;
        // Lowering the limit makes later colliders beat this one; at an equal distance the later
        // one wins.
        maxDistance = *distance;
        nearest = {collider, *distance, ray.origin + ray.direction * *distance};
    }
    return nearest;
}

}  // namespace vantor
