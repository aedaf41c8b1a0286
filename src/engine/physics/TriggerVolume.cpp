/*
 * Compares the colliders that overlap the volume now with those of the previous LateUpdate, and
 * emits for the new ones. Disabling clears that memory, so whatever is still inside is reported
 * again by the next LateUpdate.
 */
#include "engine/physics/TriggerVolume.h"

#include <algorithm>
#include <glm/vector_relational.hpp>

#include "engine/scene/Scene.h"

namespace vantor {
namespace {

Vec3 WorldHalfSize(const BoxCollider& box) {
    const Mat4 toWorld = box.object().WorldMatrix();
    Vec3 half(0);
    // Adds up how far each turned edge reaches along the world axes: a unit box turned 45 degrees
    // about y gets a half width of about 0.71.
    for (int axis = 0; axis < 3; ++axis) half += glm::abs(Vec3(toWorld[axis])) * box.size[axis] / 2.0F;
    return half;
}

bool Overlap(const BoxCollider& a, const BoxCollider& b) {
    return glm::all(glm::lessThan(glm::abs(a.WorldCenter() - b.WorldCenter()), WorldHalfSize(a) + WorldHalfSize(b)));
}

}  // namespace

void TriggerVolume::LateUpdate() {
    const auto before = std::exchange(inside_, {});
    std::vector<Ref<BoxCollider>> entered;
    for (BoxCollider* other : scene().Root().GetAllInChildren<BoxCollider>(false)) {
        if (other == &volume_ || !other->IsEnabled() || !Overlap(volume_, *other)) continue;
        inside_.emplace_back(other);
        if (std::ranges::find(before, other, &Ref<BoxCollider>::Get) == before.end()) entered.emplace_back(other);
    }
    // Emitting waits until the search is over, so a handler may change the scene without
    // disturbing it.
    for (const auto& other : entered) {
        if (other) onTriggerEnter.Emit(*other);
    }
}

}  // namespace vantor
