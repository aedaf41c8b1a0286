/*
 * Stores poses by name and plays one as a linear tween from 0 to 1.
 */
#include "engine/tween/Animator.h"

#include "engine/scene/Scene.h"

namespace vantor {

void Animator::AddState(std::string name, float duration, std::function<void(float)> pose) {
    states_[std::move(name)] = {duration, std::move(pose)};
}

void Animator::Play(const std::string& name) {
    const auto state = states_.find(name);
    if (state == states_.end()) return log().Warning("{} has no animation state '{}'.", object().Name(), name);
    // Applies the old state's final pose before the new one begins.
    playing_.Complete();
    current_ = name;
    playing_ = Tween::Custom(object(), 0.0F, 1.0F, {state->second.duration, Ease::Linear}, state->second.pose);
}

}  // namespace vantor
