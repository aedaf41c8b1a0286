// A few tongues of flame that lick and sway, and the sparks that rise from them.
#pragma once

#include <vector>

#include "engine/render/Sprite.h"

namespace vantor {

class Flames {
public:
    // They stand on the origin of `base`, and the table hides what is behind it.
    Flames(SceneObject& base, SpriteSheet& effects, int order);

    // At size 1 they are about 4 wide and 5 high. `blaze`, from 0 to 1, adds sparks.
    void Pose(float time, Vec2 size, float blaze);

    // An uneven swing between -1 and 1.
    static float Wobble(float angle);

private:
    void PoseTongues(float time, Vec2 size);
    void PoseSparks(float time, Vec2 size, float blaze);

    std::vector<MeshRenderer*> tongues_;
    std::vector<MeshRenderer*> sparks_;
};

}  // namespace vantor
