// Builds the card table: its slots, the card model and the DeckView that moves the cards.
#pragma once

namespace vantor {

class DeckView;
class GameEvent;
class SceneObject;

DeckView& BuildTable(SceneObject& parent, GameEvent& cardClickedEvent);

}  // namespace vantor
