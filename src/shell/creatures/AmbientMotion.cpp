/*
 * Adds up motion time that slows and stops when nothing happens; Stir, also called on user
 * activity, brings it back to full speed.
 */
#include "shell/creatures/AmbientMotion.h"

#include "engine/scene/Scene.h"

namespace vantor {
namespace {

constexpr double kSlowsAfterSeconds = 6;
constexpr double kStopsAfterSeconds = 9;

}  // namespace

AmbientMotion::AmbientMotion(SceneObject& object)
    : Component(object), activity_(scene().onUserActivity.Connect([this] { Stir(); })) {
    Stir();
}

void AmbientMotion::Stir() {
    stirredAt_ = loop().clock().Now();
}

void AmbientMotion::Update() {
    const double quiet = loop().clock().Now() - stirredAt_;
    // Full speed for 6 quiet seconds, half at 7.5, none from 9.
    const double step = loop().DeltaTime() * (1 - glm::smoothstep(kSlowsAfterSeconds, kStopsAfterSeconds, quiet));
    if (step <= 0) return;
    time_ += step;
    object().Invalidate();
}

}  // namespace vantor
