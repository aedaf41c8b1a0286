// The room around the cards: the felt table, the floor and the wall with the hearth. Its light is painted on.
#pragma once

namespace vantor {

class SceneObject;

// Gives the object "Casino", which can be hidden without harm to the game.
SceneObject& BuildTavern(SceneObject& parent);

}  // namespace vantor
