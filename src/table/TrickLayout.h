// Makes a trick readable at a glance: each side's cards lie in its own row, and the led card lies in a golden frame.
#pragma once

#include "base/Signal.h"
#include "engine/render/Sprite.h"
#include "table/CardSlot.h"

namespace vantor {

class DeckView;

class TrickLayout final : public Component {
public:
    TrickLayout(SceneObject& table, DeckView& view, const Sprite& leadFrame);

private:
    void Arrange(bool playerLeads);
    bool LedCardHasLanded() const;

    const CardSlots& slots_;
    MeshRenderer& leadFrame_;
    Connection led_;
    Connection drawn_;
};

}  // namespace vantor
