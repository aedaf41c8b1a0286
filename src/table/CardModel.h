// A flat card of sprites and texts. It has no picture for its back, so a table that lays hands open cannot use it.
#pragma once

#include <array>

#include "engine/render/Sprite.h"
#include "table/A_CardModelBase.h"

namespace vantor {

class CardArt;
class TextMesh;

class CardModel final : public A_CardModelBase {
public:
    // Adds the collider, the sprites and the texts to `object`.
    CardModel(SceneObject& object, GameEvent& cardClickedEvent, CardArt& art);

    void setUI() override;
    void setCardIsTrump(bool isTrump) override;
    void setCardIsPoint(bool /*isPoint*/) override {}
    void setCardLayedCardsIndicator(int layedCardsOfThisValue) override;
    void showCardLayedCardsIndicator(bool isVisible) override;
    // Throws std::logic_error.
    void showCardFront(bool showFront) override;

    std::array<Sprite, 4> ColorSprites;  // by suit
    std::array<Sprite, 4> MainSprites;   // not drawn
    SceneObject& TrumpIndikatorHolo;
    MeshRenderer &TypeSmall_A, &TypeSmall_B, &MainImage, &TrumpIndicator2;
    TextMesh &CardName, &ValueA, &ValueB, &TrumpIndicator, &LayedIndicator;

private:
    void Start() override { setUI(); }
};

}  // namespace vantor
