// The card that the table uses: a two-sided mesh with a picture for its face and three markers on it.
#pragma once

#include <memory>

#include "table/A_CardModelBase.h"

namespace vantor {

class CardArt;
class MeshRenderer;
class TextMesh;

class CardModelBase final : public A_CardModelBase {
public:
    // Adds the collider, the mesh and the markers to `object`.
    CardModelBase(SceneObject& object, GameEvent& cardClickedEvent, std::shared_ptr<CardArt> art);

    void setUI() override;
    void setCardIsTrump(bool isTrump) override;
    void setCardIsPoint(bool isPoint) override;
    void setCardLayedCardsIndicator(int layedCardsOfThisValue) override;
    void showCardLayedCardsIndicator(bool isVisible) override;
    void showCardFront(bool showFront) override;

    MeshRenderer& CardObject;  // material 0 is the front, material 1 the back
    SceneObject& TrumpIndikator2;
    SceneObject& PointIndikator;
    TextMesh& LayedIndicator;

private:
    std::shared_ptr<CardArt> art_;
    MeshRenderer& trumpOnBack_;
    MeshRenderer& pointOnBack_;
    TextMesh& layedOnBack_;
};

}  // namespace vantor
