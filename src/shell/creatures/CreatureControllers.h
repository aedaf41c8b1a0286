// The two creatures beside the table take the opponent's side and react to the match.
// Every response expects the GameModel* as data and throws std::bad_any_cast for anything else.
#pragma once

#include "engine/scene/GameEvent.h"

namespace vantor {

class Animator;

class BatController final : public Component {
public:
    BatController(SceneObject& object, Animator& animator) : Component(object), myAnim(animator) {}

    void OnPlayedCard(Component* sender, const EventData& data);
    void OnWonTrick(Component* sender, const EventData& data);
    void OnWonGAme(Component* sender, const EventData& data);

private:
    Animator& myAnim;
};

class WizardController final : public Component {
public:
    WizardController(SceneObject& object, Animator& animator) : Component(object), myAnim(animator) {}

    void OnPlayedCard(Component* sender, const EventData& data);
    void OnWonTrick(Component* sender, const EventData& data);
    void OnWonRound(Component* sender, const EventData& data);

private:
    Animator& myAnim;
};

}  // namespace vantor
