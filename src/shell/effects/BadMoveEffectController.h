// The red flash over the whole screen that answers a bad move.
#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Block.h"

namespace vantor {

class BadMoveEffectController final : public Component {
public:
    BadMoveEffectController(SceneObject& object, ui::Block& vignette) : Component(object), vignette(vignette) {}

    // The vignette stays active afterwards, fully transparent.
    void Flash();

    Color flashColor{1, 0, 0, 0.35F};

private:
    ui::Block& vignette;
    Tween flashTweenSequence;
};

}  // namespace vantor
