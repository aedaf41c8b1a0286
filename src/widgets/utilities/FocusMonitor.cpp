/*
 * Follows the canvas's focus signal while enabled and remembers the focused block, which
 * RefocusAfterDelay() later focuses again.
 */
#include "widgets/utilities/FocusMonitor.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace vantor {
namespace {

constexpr double kRefocusSeconds = 0.1;

}  // namespace

void FocusMonitor::OnEnable() {
    focusChanged_ =
        canvas_.onFocusChanged.Connect([this](unsigned id, ui::Block* focused) { OnFocusChanged(id, focused); });
}

void FocusMonitor::OnFocusChanged(unsigned controlId, ui::Block* focused) {
    log().Info("[FocusMonitor] ControlID: {}, Focus changed to: {}", controlId,
               focused ? focused->object().Name() : "null");
    // Losing the focus reports null, which must not erase the block to return to.
    if (focused) lastFocused = focused;
}

Routine FocusMonitor::RefocusAfterDelay() {
    co_await loop().DelayRealtime(kRefocusSeconds);
    // Read after the delay, so a block focused in the meantime is the one that counts. The
    // fallback serves only when no remembered block is left.
    if (lastFocused) {
        log().Info("[FocusMonitor] Reapplying focus to last known target.");
        canvas_.SetFocus(lastFocused.Get());
    } else if (fallbackFocusTarget) {
        log().Info("[FocusMonitor] Reapplying focus to fallback target.");
        canvas_.SetFocus(fallbackFocusTarget.Get());
    } else {
        log().Warning("[FocusMonitor] No UIBlock available to restore focus.");
    }
}

}  // namespace vantor
