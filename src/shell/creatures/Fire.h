// A fire in a brazier. The scale of Size() feeds it: x widens it, y raises it, and z makes it blaze and throw sparks.
// The flames follow that scale less and less, so that even a long game's fire stays in its place beside the cards.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/render/Sprite.h"

namespace vantor {

class AmbientMotion;

class Fire final : public Component {
public:
    // `phase` keeps two fires from flickering in step.
    Fire(SceneObject& object, SpriteSheet& effects, const AmbientMotion& ambient, float phase);

    SceneObject& Size() const { return size_; }

private:
    void Flicker();
    void PoseTongues(float time, Vec2 size);
    void PoseSparks(float time, Vec2 size, float blaze);

    const AmbientMotion& ambient_;
    float phase_;
    SceneObject& size_;
    SceneObject& bowl_;
    MeshRenderer& glow_;
    std::vector<MeshRenderer*> tongues_;
    std::vector<MeshRenderer*> sparks_;
    Connection drawn_;
};

}  // namespace vantor
