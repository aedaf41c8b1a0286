// Soft shadows under the cards. A whole stack casts only one, or it would turn black.
#pragma once

#include <vector>

#include "base/Signal.h"
#include "engine/render/Sprite.h"

namespace vantor {

class DeckView;

class CardShadows final : public Component {
public:
    CardShadows(SceneObject& table, const DeckView& view, Sprite shadow);

private:
    void Cast();

    const DeckView& view_;
    Sprite sprite_;
    std::vector<MeshRenderer*> shadows_;
    Connection drawn_;
};

}  // namespace vantor
