/*
 * Creates the "Table" object with its card slots and adds the deck view, the trick layout and the
 * shadows to it. The slots come first because the deck view is built from them, and the other two
 * components take the view. The card art is loaded once and shared by the cards.
 */
#include "table/BuildTable.h"

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "table/CardModelBase.h"
#include "table/CardShadows.h"
#include "table/DeckView.h"
#include "table/TableLayout.h"
#include "table/TrickLayout.h"
#include "table/art/CardArt.h"

namespace vantor {
namespace {

CardSlot& AddSlot(SceneObject& table, std::string name, Pose pose, CardSlot::Options options = {}) {
    SceneObject& object = table.AddChild(std::move(name));
    object.SetLocalPosition(pose.position).SetLocalEulerAngles(pose.eulerAngles);
    return object.Add<CardSlot>(std::move(options));
}

CardSlot& AddSingleSlot(SceneObject& table, std::string_view kind, int index, Pose pose) {
    // Kind "Trick" with index 2 gives the slot "TrickSlot2" and the card name "Trick2".
    return AddSlot(table, fmt::format("{}Slot{}", kind, index), pose,
                   {.isSinglecardSlot = true, .cardName = fmt::format("{}{}", kind, index)});
}

TableSlots AddSlots(SceneObject& table) {
    TableSlots slots{
        .initialSpawnSlot = AddSlot(table, "initialSpawnSlot", FaceDownAt({0, 3, -80})),
        .baseSlot = AddSlot(table, "baseSlot", FaceDownAt({0, 0, 0})),
        .deckUpSlot = AddSlot(table, "deckUpSlot", FaceDownAt({0, 8, -1}, 6)),
        .deckDevidedR = AddSlot(table, "deckDevidedR", FaceDownAt({9, 0, -1}, -16)),
        .deckDevidedL = AddSlot(table, "deckDevidedL", FaceDownAt({-9, 0, -1}, 16)),
        .shuffledSlot = AddSlot(table, "shuffledSlot", DrawPilePlace()),
        .playersWonCardsSlot = AddSlot(table, "playersWonCardsSlot", WonPilePlace(true)),
        .oponentWonCardsSlot = AddSlot(table, "oponentWonCardsSlot", WonPilePlace(false)),
    };
    for (int i = 0; i < kMaxTrickSize; ++i) {
        // Even indices lie on one side and odd ones on the other, in pairs: 0 and 1 share place 0,
        // 2 and 3 share place 1.
        slots.trickSlots.push_back(&AddSingleSlot(table, "Trick", i, TrickPlace(i % 2 == 0, i / 2)));
        // A_CardModelBase::IsInTrick compares this tag; without it, cards in these slots wouldn't
        // count as part of the trick.
        slots.trickSlots.back()->object().SetTag(std::string(CardSlot::kTrickTag));
    }
    for (int i = 0; i < kHandSize; ++i) {
        slots.playerSlots.push_back(&AddSingleSlot(table, "Hand", i, HandPlace(true, i)));
        slots.openentSlots.push_back(&AddSingleSlot(table, "OpponentHand", i, HandPlace(false, i)));
    }
    return slots;
}

}  // namespace

DeckView& BuildTable(SceneObject& parent, GameEvent& cardClickedEvent) {
    const auto art = std::make_shared<CardArt>(parent.scene().assets());
    // The template holds its own share of the art, which therefore outlives this function. The
    // event is captured by reference and must exist for as long as cards are made.
    const ObjectTemplate cardPrefab = [art, &cardClickedEvent](SceneObject& table) -> SceneObject& {
        return table.AddChild("Card").Add<CardModelBase>(cardClickedEvent, art).object();
    };

    SceneObject& table = parent.AddChild("Table");
    DeckView& view = table.Add<DeckView>(AddSlots(table), cardPrefab);
    table.Add<TrickLayout>(view, art->leadFrame);
    table.Add<CardShadows>(view, art->shadow);
    return view;
}

}  // namespace vantor
