#include <gtest/gtest.h>

#include <set>

#include "engine/render/TextMesh.h"
#include "engine/scene/GameEvent.h"
#include "support/TestScene.h"
#include "table/CardModel.h"
#include "table/CardSlot.h"
#include "table/art/CardArt.h"

namespace vantor {
namespace {

class CardTest : public testing::Test, protected test::TestScene {
protected:
    GameEvent clicked;
    CardArt art{scene.assets()};
    CardModel& card = scene.AddObject("Card").Add<CardModel>(clicked, art);
};

TEST_F(CardTest, ASpriteCardFollowsItsSuitAndValue) {
    card.SetId(5);
    card.setCardLayedCardsIndicator(2);
    EXPECT_EQ(card.LayedIndicator.Text(), "OO--");
    card.SetColor(CardColor::spades);
    EXPECT_EQ(card.Id(), 31);
    card.SetValue(CardValue::ten);

    EXPECT_EQ(card.CardName.Text(), "spades ten");
    EXPECT_EQ(card.ValueB.Text(), "10");
    EXPECT_EQ(card.LayedIndicator.Text(), "====");
    EXPECT_EQ(card.MainImage.GetMaterial().texture, card.ColorSprites[2].texture);
    EXPECT_THROW(card.showCardFront(true), std::logic_error);
}

TEST_F(CardTest, ASlotThatLosesItsLastCardHidesItsMarker) {
    auto& marker = scene.AddObject("From").Add<MeshRenderer>(art.frontMesh, Material{});
    auto& from = marker.object().Add<CardSlot>(CardSlot::Options{.DebugVisible = true});
    auto& to = scene.AddObject("To").Add<CardSlot>(CardSlot::Options{});
    EXPECT_FALSE(from.AddCard(nullptr));
    from.AddCard(&card);
    EXPECT_TRUE(marker.IsEnabled());

    to.AddCard(&card);
    EXPECT_FALSE(marker.IsEnabled());
    EXPECT_EQ(card.ParentCardSlot(), &to);
    EXPECT_EQ(from.BottomCard(), nullptr);
    EXPECT_TRUE(log.Has("No Cards in Slot"));
}

TEST_F(CardTest, EveryFaceCanBePaintedAndIsUnlikeAllOthers) {
    std::set<std::vector<std::uint8_t>> pictures{art.BackTexture->load().pixels};
    for (const TexturePtr& face : art.FrontTextures) pictures.insert(face->load().pixels);
    EXPECT_EQ(pictures.size(), 53U);
}

}  // namespace
}  // namespace vantor
