// Scales each side's fire: x by its game points, y by its round points, and z by the points of a trick it holds.
// Both responses expect the GameModel* as data and throw std::bad_any_cast for anything else.
#pragma once

#include "engine/scene/GameEvent.h"

namespace vantor {

class TrickFireController final : public Component {
public:
    static constexpr float initialScale = 5;

    TrickFireController(SceneObject& object, SceneObject& playerFire, SceneObject& oponentFire)
        : Component(object), PlayerFire(playerFire), OponentFire(oponentFire) {}

    void onStartTrick(Component* sender, const EventData& data);
    void onUpdateTrick(Component* sender, const EventData& data);

private:
    SceneObject& PlayerFire;
    SceneObject& OponentFire;
};

}  // namespace vantor
