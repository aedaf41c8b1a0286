// A snapshot of where a scene object is.
#pragma once

#include "engine/scene/SceneObject.h"

namespace vantor::TransformUtils {

struct TransformData {
    Vec3 position;  // in the world
    Quat rotation;  // in the world
    Vec3 localPosition;
    Vec3 localScale;
    Quat localRotation;
    Ref<SceneObject> parent;
};

inline TransformData Clone(const SceneObject& object) {
    return {object.WorldPosition(), object.WorldRotation(), object.LocalPosition(),
            object.LocalScale(),    object.LocalRotation(), object.Parent()};
}

}  // namespace vantor::TransformUtils
