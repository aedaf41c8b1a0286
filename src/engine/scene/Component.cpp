/*
 * Moves a component through its life: Wake, SyncActiveState and End compare its flags with the
 * state of its object and run the callbacks that are due, each through the loop's guard.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scene.h"

namespace vantor {

Component::Component(SceneObject& object) : TaskOwner(object.scene().loop()), object_(object) {}

Scene& Component::scene() const {
    return object_.scene();
}

const Runtime& Component::runtime() const {
    return scene().runtime();
}

Log& Component::log() const {
    return runtime().log;
}

void Component::SetEnabled(bool enabled) {
    if (std::exchange(enabled_, enabled) == enabled) return;
    object_.Invalidate();
    SyncActiveState();
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && object_.IsActiveInHierarchy();
}

void Component::Call(void (Component::*callback)()) {
    loop().Guarded([&] { (this->*callback)(); });
}

void Component::Wake() {
    if (awake_ || object_.IsDestroyed()) return;
    AllowRoutines(object_.IsActiveInHierarchy());
    Call(&Component::Awake);
    // Set only after Awake, so that a SetEnabled inside it cannot bring OnEnable forward.
    awake_ = true;
    SyncActiveState();
}

void Component::SyncActiveState() {
    AllowRoutines(object_.IsActiveInHierarchy());
    if (!awake_ || live_ == IsActiveAndEnabled()) return;
    // Flipped before the callback, so that a SetEnabled inside it compares with the new state.
    live_ = !live_;
    if (live_) scene().List(*this);
    Call(live_ ? &Component::OnEnable : &Component::OnDisable);
}

void Component::End() {
    if (awake_) Call(&Component::OnDestroy);
    StopTasks();
    EndLifetime();
}

}  // namespace vantor
