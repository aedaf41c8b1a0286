// A box that rays and the pointer can hit while it is active and enabled.
#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "base/Signal.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

class BoxCollider final : public Component {
public:
    explicit BoxCollider(SceneObject& object, Vec3 size = Vec3(1), Vec3 center = Vec3(0))
        : Component(object), size(size), center(center) {}

    Vec3 WorldCenter() const;
    // How far along the ray it enters the box. A ray that starts inside does not hit.
    std::optional<float> Intersect(const Ray& ray) const;

    // In the object's own space.
    Vec3 size;
    Vec3 center;

    Signal<> onPointerDown;
    Signal<> onPointerExit;
};

struct RaycastHit {
    BoxCollider* collider;
    float distance;
    Vec3 point;
};

// The nearest collider along a ray whose direction has length 1.
std::optional<RaycastHit> Raycast(const Scene& scene, const Ray& ray,
                                  float maxDistance = std::numeric_limits<float>::infinity(),
                                  const std::function<bool(const BoxCollider&)>& accept = nullptr);

}  // namespace vantor
