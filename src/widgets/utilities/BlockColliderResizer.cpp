/*
 * Copies a block's size to the box collider on the same object. Enabling the component starts a
 * routine that tries once per frame, because the block may not have a size yet, and stops at the
 * first success or after maxResizeAttempts tries.
 */
#include "widgets/utilities/BlockColliderResizer.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Block.h"

namespace vantor {
namespace {

constexpr std::string_view kTag = "BlockColliderResizer";

}  // namespace

bool BlockColliderResizer::ResizeCollider(bool requireNonZeroSize) {
    // Repeated here because this method is public and may be called before OnEnable() has run.
    FetchComponents();
    const std::string& name = object().Name();
    if (!boxCollider || !uiBlock) {
        if (debugLogging) log().Error("[{}] Missing {} on {}", kTag, boxCollider ? "UIBlock" : "BoxCollider", name);
        return false;
    }
    const Vec2 size = uiBlock->Size();
    // One side at zero is enough to wait; with the flag off, a zero size is applied as it is.
    if (requireNonZeroSize && (size.x <= 0 || size.y <= 0)) {
        if (debugLogging) log().Info("[{}] Waiting for the size of {}; it is ({}, {})", kTag, name, size.x, size.y);
        return false;
    }
    boxCollider->center = Vec3(0);
    // A block of 200 by 50 with depth 1 gives a collider of (200, 50, 1).
    boxCollider->size = Vec3(size, depth);
    if (debugLogging) log().Info("[{}] Resized collider on {} to ({}, {}, {})", kTag, name, size.x, size.y, depth);
    return true;
}

void BlockColliderResizer::OnEnable() {
    FetchComponents();
    ResizeWhenLaidOut();
}

void BlockColliderResizer::FetchComponents() {
    if (!boxCollider) boxCollider = object().Get<BoxCollider>();
    if (!uiBlock) uiBlock = object().Get<ui::Block>();
}

Routine BlockColliderResizer::ResizeWhenLaidOut() {
    for (int attempt = 1; attempt <= maxResizeAttempts; ++attempt) {
        // Waiting comes first, so no attempt is made in the frame of enabling.
        co_await loop().NextFrame();
        if (ResizeCollider(true)) co_return;
    }
    if (debugLogging) {
        log().Warning("[{}] The collider on {} was not resized because the block's calculated size stayed zero.", kTag,
                      object().Name());
    }
}

}  // namespace vantor
