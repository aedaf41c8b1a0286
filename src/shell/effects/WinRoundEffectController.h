// The reward for a won round: a block that spins, swells, glows and goes again.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Block.h"

namespace vantor {

class WinRoundEffectController final : public Component {
public:
    WinRoundEffectController(SceneObject& object, ui::Block& uiBlock);

    // Ends with the effect. A punch during another starts over from the present scale.
    Task<> PunchAsync();
    void StartRotation();

    float rotationDuration = 1;  // seconds a turn
    float punchScale = 0.35F;
    float punchDuration = 1;
    float glowAlphaBoost = 0.4F;

private:
    void EndPunch();

    ui::Block& uiBlock;
    Tween rotationTween;
    Tween punchSequence;
    const Color baseColor;
    const Vec3 baseScale;
};

}  // namespace vantor
