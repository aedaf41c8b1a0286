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
      drawn_(scene().onBeforeDraw.Connect([this] { leadFrame_.SetEnabled(slots_.front()->TopCard() != nullptr); })) {}

void TrickLayout::Arrange(bool playerLeads) {
    for (int i = 0; i < std::ssize(slots_); ++i) {
        const bool isLeaders = i % 2 == 0;
        slots_[i]->object().SetLocalPosition(TrickPlace(isLeaders == playerLeads, i / 2).position);
    }
}

}  // namespace vantor
