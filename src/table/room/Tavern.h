// The room around the cards: the felt table, the floor and the wall with the hearth. Its light is painted on.
#pragma once

namespace vantor {

class SceneObject;

struct Tavern {
    SceneObject& Casino;  // all of it; it can be hidden without harm to the game
    SceneObject& hearth;  // where a fire would stand
};

Tavern BuildTavern(SceneObject& parent);

}  // namespace vantor
