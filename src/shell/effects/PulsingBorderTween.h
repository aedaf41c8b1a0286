// Pulses a block's size together with the colour and width of its border.
#pragma once

#include "engine/ui/Block.h"
#include "shell/effects/PulseTweenBase.h"

namespace vantor {

class PulsingBorderTween final : public PulseTweenBase {
public:
    PulsingBorderTween(SceneObject& object, ui::Block& border) : PulseTweenBase(object), border(border) {
        CacheBaseValues();
    }

    float pulseScale = 1.08F;
    float duration = 0.6F;  // from rest to peak
    float borderWidthMultiplier = 3;
    Color pulseBorderColor = Color::Hex(0xFFEB04);

private:
    void CacheBaseValues() override;
    void RegisterTweens(std::vector<Tween>& tweens) override;
    void RestoreBaseValues() override;

    ui::Block& border;
    Color borderBaseColor;
    Vec3 baseScale{1};
    float baseBorderWidth = 0;
};

}  // namespace vantor
