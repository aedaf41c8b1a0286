/*
 * Swells an object and lets it shrink back while it spins and its block glows, then hides the
 * block. PunchAsync runs an endless turn beside a timed sequence, and the sequence's last
 * callback, EndPunch, stops the turn and restores the colour. The base colour and scale are taken
 * once, at construction, so repeated punches do not add up.
 */
#include "shell/effects/WinRoundEffectController.h"

#include <algorithm>

#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

constexpr float kReturnShare = 0.8F;

}  // namespace

WinRoundEffectController::WinRoundEffectController(SceneObject& object, ui::Block& uiBlock)
    : Component(object), uiBlock(uiBlock), baseColor(uiBlock.GetColor()), baseScale(object.LocalScale()) {}

Task<> WinRoundEffectController::PunchAsync() {
    punchSequence.Stop();
    uiBlock.object().SetActive(true);
    StartRotation();
    // With the default boost an alpha of 0.5 becomes 0.9, while 0.8 would give 1.2 and is held at
    // 1.
    const Color glow = baseColor.WithAlpha(std::clamp(baseColor.a + glowAlphaBoost, 0.0F, 1.0F));
    // With the defaults the object grows to 1.35 times its base scale in 1 second and returns in
    // 0.8.
    punchSequence = Tween::Sequence(scene())
                        .Chain(Tween::Scale(object(), baseScale * (1 + punchScale), {punchDuration, Ease::OutBack}))
                        .ChainCallback([this, glow] { uiBlock.SetColor(glow); })
                        .Chain(Tween::Scale(object(), baseScale, {punchDuration * kReturnShare, Ease::InOutSine}))
                        .ChainCallback([this] { EndPunch(); });
    return punchSequence.Finished();
}

void WinRoundEffectController::StartRotation() {
    rotationTween.Stop();
    const Vec3 from = object().LocalEulerAngles();
    rotationTween =
        Tween::LocalEulerAngles(object(), from, from + Vec3(0, 0, 360),
                                {rotationDuration, Ease::Linear, TweenSettings::kEndless, CycleMode::Incremental});
}

void WinRoundEffectController::EndPunch() {
    rotationTween.Stop();
    uiBlock.SetColor(baseColor);
    uiBlock.object().SetActive(false);
}

}  // namespace vantor
