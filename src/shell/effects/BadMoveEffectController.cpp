/*
 * Fades a full-screen block in and out again by tweening its alpha.
 */
#include "shell/effects/BadMoveEffectController.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"

namespace vantor {
namespace {

constexpr float kRiseSeconds = 0.06F;
constexpr float kFallSeconds = 0.18F;

}  // namespace

void BadMoveEffectController::Flash() {
    log().Info("Flashing");
    vignette.object().SetActive(true);
    // The earlier flash must stop before the colour is reset, or it could go on writing its own
    // alpha. With the default colour, alpha rises to 0.35 and is back at 0 after 0.24 s.
    flashTweenSequence.Stop();
    vignette.SetColor({1, 0, 0, 0});
    const auto setAlpha = [this](float alpha) { vignette.SetColor(flashColor.WithAlpha(alpha)); };
    flashTweenSequence = Tween::Sequence(scene())
                             .Chain(Tween::Custom(object(), 0, flashColor.a, {kRiseSeconds}, setAlpha))
                             .Chain(Tween::Custom(object(), flashColor.a, 0, {kFallSeconds}, setAlpha));
}

}  // namespace vantor
