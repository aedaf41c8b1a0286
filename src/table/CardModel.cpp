/*
 * Builds a card from flat child objects hung on one scene object and later rewrites their texts
 * and textures to match the card's value and suit. The constructor makes every piece once and
 * keeps references to them, so later calls only change contents or switch pieces on and off. setUI
 * reads the identity held by the base class and must run again for a new one to show. The trump
 * and tally calls work on separate pieces and need no redraw.
 */
#include "table/CardModel.h"

#include "engine/physics/BoxCollider.h"
#include "engine/render/Assets.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "table/TableLayout.h"
#include "table/art/CardArt.h"

namespace vantor {
namespace {

// Each corner mark has a twin mirrored through the card's centre: the place and the scale are both
// negated. The value at (-2.1, 3.3) with scale 1.5 is repeated at (2.1, -3.3) with scale -1.5, so
// it reads upright from the opposite side.
constexpr Vec2 kValuePlace{-2.1F, 3.3F};
constexpr Vec2 kSuitPlace{-2.1F, 1.7F};
constexpr float kSmallSuit = 0.4F;

// A negative scale turns the piece upside down.
SceneObject& AddPiece(SceneObject& card, std::string name, Vec2 place, float scale) {
    return card.AddChild(std::move(name)).SetLocalPosition(Vec3(place, 0)).SetLocalScale({scale, scale, 1});
}

MeshRenderer& AddPicture(SceneObject& card, std::string name, const Sprite& sprite, Vec2 place = {}, float scale = 1) {
    return AddPiece(card, std::move(name), place, scale).Add<MeshRenderer>(sprite.mesh, CardMaterial(sprite.texture));
}

TextMesh& AddText(SceneObject& card, std::string name, Vec2 place, float size) {
    Material ink = CardMaterial(nullptr);
    ink.color = Color::Hex(0x1A1820);
    return AddPiece(card, std::move(name), place, size)
        .Add<TextMesh>(ink, FontPainter(card.scene().assets().PathOf("fonts/DejaVuSans-Bold.ttf")));
}

// setUI picks a sprite by the suit's number minus one, so this order has to follow the numbering
// of CardColor.
std::array<Sprite, 4> SuitSprites(CardArt& art) {
    return {art.Suit(CardColor::hearts), art.Suit(CardColor::diamonds), art.Suit(CardColor::spades),
            art.Suit(CardColor::clubs)};
}

}  // namespace

// The suit sprites are set first because the pictures below are built from them. Those pictures
// start with sprite 0 as a stand-by until setUI gives them the real suit.
CardModel::CardModel(SceneObject& object, GameEvent& cardClickedEvent, CardArt& art)
    : A_CardModelBase(object, object.Add<BoxCollider>(kCardSize), cardClickedEvent),
      ColorSprites(SuitSprites(art)),
      MainSprites(ColorSprites),
      TrumpIndikatorHolo(AddPicture(object, "TrumpIndikatorHolo", art.leadFrame).object()),
      TypeSmall_A(AddPicture(object, "TypeSmall_A", ColorSprites[0], kSuitPlace, kSmallSuit)),
      TypeSmall_B(AddPicture(object, "TypeSmall_B", ColorSprites[0], -kSuitPlace, -kSmallSuit)),
      MainImage(AddPicture(object, "MainImage", ColorSprites[0])),
      TrumpIndicator2(AddPicture(object, "TrumpIndicator2", art.trumpMarker)),
      CardName(AddText(object, "CardName", {-0.6F, -2}, 0.5F)),
      ValueA(AddText(object, "ValueA", kValuePlace, 1.5F)),
      ValueB(AddText(object, "ValueB", -kValuePlace, -1.5F)),
      TrumpIndicator(AddText(object, "TrumpIndicator", {0.6F, 3.4F}, 1.2F)),
      LayedIndicator(AddText(object, "LayedIndicator", {-1, -3.5F}, 0.9F)) {
    const Sprite paper = art.pieces.Cut("paper");
    object.Add<MeshRenderer>(paper.mesh, CardMaterial(paper.texture));
}

// Values and suits are numbered from 1, the tables from 0: suit number 3 takes ColorSprites[2],
// the spades. A suit number of 0 wraps round to a huge index, and at() throws std::out_of_range.
void CardModel::setUI() {
    const std::string value(ValueNames.at(static_cast<std::size_t>(Value()) - 1));
    ValueA.SetText(value);
    ValueB.SetText(value);
    CardName.SetText(Name());
    for (MeshRenderer* picture : {&TypeSmall_A, &TypeSmall_B, &MainImage}) {
        // Only the texture changes; the mesh stays the one cut for sprite 0.
        picture->SetTexture(ColorSprites.at(static_cast<std::size_t>(Color()) - 1).texture);
    }
    TrumpIndicator.SetText("X");
    // This overwrites a tally written earlier, until setCardLayedCardsIndicator sets the text
    // again.
    LayedIndicator.SetText("====");
}

void CardModel::setCardIsTrump(bool isTrump) {
    for (SceneObject* marker : {&TrumpIndicator.object(), &TrumpIndicator2.object(), &TrumpIndikatorHolo}) {
        marker->SetActive(isTrump);
    }
}

void CardModel::setCardLayedCardsIndicator(int layedCardsOfThisValue) {
    LayedIndicator.SetText(LayedCardsText(layedCardsOfThisValue));
}

void CardModel::showCardLayedCardsIndicator(bool isVisible) {
    LayedIndicator.object().SetActive(isVisible);
}

void CardModel::showCardFront(bool /*showFront*/) {
    throw std::logic_error("CardModel::showCardFront is not implemented.");
}

}  // namespace vantor
