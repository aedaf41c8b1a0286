// Fits the box collider on its object to the block there, once the layout has given the block a size.
#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class BoxCollider;
namespace ui {
class Block;
}

class BlockColliderResizer final : public Component {
public:
    using Component::Component;

    // False when a component is missing, or the size is still zero and must not be.
    bool ResizeCollider(bool requireNonZeroSize);

    bool debugLogging = false;
    float depth = 1;
    int maxResizeAttempts = 5;
    // Taken from the same object when not set.
    BoxCollider* boxCollider = nullptr;
    ui::Block* uiBlock = nullptr;

protected:
    void OnEnable() override;

private:
    void FetchComponents();
    Routine ResizeWhenLaidOut();
};

}  // namespace vantor
