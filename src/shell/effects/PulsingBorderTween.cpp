/*
 * Supplies the three tweens of the pulse, for scale, border colour and border width, and the rest
 * values that they start from and return to.
 */
#include "shell/effects/PulsingBorderTween.h"

#include "engine/scene/SceneObject.h"

namespace vantor {

// The constructor calls this too, so a stop before the first pulse restores real values.
void PulsingBorderTween::CacheBaseValues() {
    borderBaseColor = border.GetBorder().color;
    baseScale = border.object().LocalScale();
    baseBorderWidth = border.GetBorder().width;
}

void PulsingBorderTween::RegisterTweens(std::vector<Tween>& tweens) {
    const auto swing = [this](Ease ease) {
        return TweenSettings{duration, ease, TweenSettings::kEndless, CycleMode::Yoyo};
    };
    SceneObject& target = border.object();
    // All three share one duration and swing back and forth: by default a border of width 2 grows
    // to 6 in 0.6 s and shrinks back in the next 0.6 s.
    AddTween(tweens, Tween::Scale(target, baseScale * pulseScale, swing(Ease::InOutSine)));
    AddTween(tweens, Tween::Custom(target, borderBaseColor, pulseBorderColor, swing(Ease::Default),
                                   [this](Color color) { border.SetBorderColor(color); }));
    AddTween(tweens, Tween::Custom(target, baseBorderWidth, baseBorderWidth * borderWidthMultiplier,
                                   swing(Ease::Default), [this](float width) { border.SetBorderWidth(width); }));
}

void PulsingBorderTween::RestoreBaseValues() {
    border.SetBorder({borderBaseColor, baseBorderWidth});
    border.object().SetLocalScale(baseScale);
}

}  // namespace vantor
