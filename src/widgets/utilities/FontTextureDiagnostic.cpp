/*
 * Fetches the label once on waking, then compares its size with the limits after each frame's
 * updates.
 */
#include "widgets/utilities/FontTextureDiagnostic.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

namespace vantor {

void FontTextureDiagnostic::Awake() {
    textBlock = object().Get<ui::Label>();
}

void FontTextureDiagnostic::LateUpdate() {
    if (!textBlock) return;
    const Vec2 size = textBlock->Size();
    // Either side alone can trigger the warning; exactly 8192 still passes by default.
    if (size.x <= MaxAllowedWidth && size.y <= MaxAllowedHeight) return;
    log().Warning("[FontTextureDiagnostic] TextBlock '{}' has size {}x{}, which may exceed WebGL texture limits.",
                  object().Name(), size.x, size.y);
}

}  // namespace vantor
