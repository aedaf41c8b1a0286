/*
 * Moves the trick slots between the two rows when a trick is led, and frames the first slot while
 * a card lies on it. The view's signal drives the former and the scene's draw signal the latter,
 * so the frame is judged afresh before a draw.
 */
#include "table/TrickLayout.h"

#include "engine/scene/Scene.h"
#include "table/DeckView.h"
#include "table/TableLayout.h"

namespace vantor {

TrickLayout::TrickLayout(SceneObject& table, DeckView& view, const Sprite& leadFrame)
    : Component(table),
      slots_(view.GetTrickSlots()),
      leadFrame_(AddSprite(slots_.front()->object(), "LeadFrame", leadFrame, kCardShadowLayer + 1)),
      led_(view.onTrickLed.Connect([this](bool playerLeads) { Arrange(playerLeads); })),
      drawn_(scene().onBeforeDraw.Connect([this] { leadFrame_.SetEnabled(LedCardHasLanded()); })) {}

// The frame waits for the card, so that it never stands empty while the card is still on its way.
bool TrickLayout::LedCardHasLanded() const {
    constexpr float kNear = 0.2F;
    const CardSlot& first = *slots_.front();
    const A_CardModelBase* led = first.TopCard();
    if (led == nullptr) return false;
    const Vec3 apart = led->object().LocalPosition() - first.object().LocalPosition();
    // Height is ignored, so a card just above its slot already counts.
    return glm::length(Vec2(apart.x, apart.z)) < kNear;
}

void TrickLayout::Arrange(bool playerLeads) {
    for (int i = 0; i < std::ssize(slots_); ++i) {
        // Even slots are the leader's: if the opponent leads, slot 3 goes to the player, in column
        // 1.
        const bool isLeaders = i % 2 == 0;
        slots_[i]->object().SetLocalPosition(TrickPlace(isLeaders == playerLeads, i / 2).position);
    }
}

}  // namespace vantor
