/*
 * Shows a card as one mesh with two surfaces, plus trump, point and tally markers that each have a
 * second copy for the back. Turning a card open does not rotate it: showCardFront paints the face
 * onto the back surface and switches the back copies on. The constructor leaves a card closed with
 * its tally hidden, and its face stays without a texture until setUI looks one up by card id.
 */
#include "table/CardModelBase.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/SceneObject.h"
#include "table/TableLayout.h"
#include "table/art/CardArt.h"

namespace vantor {
namespace {

// These indices follow the order in which the surfaces are added: AddPicture makes the front, and
// the constructor's AddSurface call then makes the back.
constexpr std::size_t kFrontMaterial = 0;
constexpr std::size_t kBackMaterial = 1;

MeshRenderer& AddPicture(SceneObject& card, std::string name, const Sprite& sprite) {
    return card.AddChild(std::move(name)).Add<MeshRenderer>(sprite.mesh, CardMaterial(sprite.texture));
}

}  // namespace

// Members are initialised in the order of their declaration. Those before art_ must read the
// parameter `art`; those after it must read art_, because the move has left the parameter null.
// Both text painters capture their own shared pointer, so the art lives as long as they do.
CardModelBase::CardModelBase(SceneObject& object, GameEvent& cardClickedEvent, std::shared_ptr<CardArt> art)
    : A_CardModelBase(object, object.Add<BoxCollider>(kCardSize), cardClickedEvent),
      CardObject(AddPicture(object, "CardObject", {art->frontMesh, nullptr})),
      TrumpIndikator2(AddPicture(object, "TrumpIndikator2", art->trumpMarker).object()),
      PointIndikator(AddPicture(object, "PointIndikator", art->pointMarker).object()),
      LayedIndicator(object.AddChild("LayedIndicator")
                         .Add<TextMesh>(CardMaterial(nullptr), [art](const auto& text) { return art->Tally(text); })),
      art_(std::move(art)),
      trumpOnBack_(AddPicture(TrumpIndikator2, "OnBack", art_->trumpMarkerOnBack)),
      pointOnBack_(AddPicture(PointIndikator, "OnBack", art_->pointMarkerOnBack)),
      layedOnBack_(LayedIndicator.object().AddChild("OnBack").Add<TextMesh>(
          CardMaterial(nullptr), [art = art_](const auto& text) { return art->TallyOnBack(text); })) {
    CardObject.AddSurface(art_->backMesh, CardMaterial(art_->BackTexture));
    showCardFront(false);
    setCardLayedCardsIndicator(0);
    LayedIndicator.object().SetActive(false);
}

void CardModelBase::setUI() {
    // The back surface is not touched here. A face that showCardFront copied there stays until
    // that method is called again.
    CardObject.SetTexture(art_->FrontTextures.at(Id()), kFrontMaterial);
}

void CardModelBase::setCardIsTrump(bool isTrump) {
    TrumpIndikator2.SetActive(isTrump);
}

void CardModelBase::setCardIsPoint(bool isPoint) {
    PointIndikator.SetActive(isPoint);
}

void CardModelBase::setCardLayedCardsIndicator(int layedCardsOfThisValue) {
    // Both tallies are written even while hidden, so turning the card or showing the tally later
    // needs no update.
    LayedIndicator.SetText(LayedCardsText(layedCardsOfThisValue));
    layedOnBack_.SetText(LayedCardsText(layedCardsOfThisValue));
}

void CardModelBase::showCardLayedCardsIndicator(bool isVisible) {
    LayedIndicator.object().SetActive(isVisible);
}

void CardModelBase::showCardFront(bool showFront) {
    // The face is taken from the front material as it is now, so setUI has to run before a card is
    // shown open.
    CardObject.SetTexture(showFront ? CardObject.GetMaterial(kFrontMaterial).texture : art_->BackTexture,
                          kBackMaterial);
    // This switches only the renderers of the back copies. Whether the card is trump or a point
    // card is kept apart, in the active state of the marker objects above them, and survives
    // turning the card.
    trumpOnBack_.SetEnabled(showFront);
    pointOnBack_.SetEnabled(showFront);
    layedOnBack_.object().SetActive(showFront);
}

}  // namespace vantor
