// The fires of the tavern: one in a brazier for each side, and the one in the hearth.
#pragma once

#include "base/Signal.h"
#include "shell/creatures/Flames.h"

namespace vantor {

class AmbientMotion;

// The scale of Size() feeds it: x widens it, y raises it, and z makes it blaze and throw sparks. The flames follow
// that scale less and less, so that even a long game's fire stays in its place beside the cards.
class BrazierFire final : public Component {
public:
    // `phase` keeps two fires from flickering in step.
    BrazierFire(SceneObject& object, SpriteSheet& effects, const AmbientMotion& ambient, float phase);

    SceneObject& Size() const { return size_; }

private:
    void Flicker(float time);

    SceneObject& size_;
    SceneObject& bowl_;
    MeshRenderer& glow_;
    Flames flames_;
    Connection drawn_;
};

class HearthFire final : public Component {
public:
    HearthFire(SceneObject& object, SpriteSheet& effects, const AmbientMotion& ambient);

private:
    Flames flames_;
    Connection drawn_;
};

}  // namespace vantor
