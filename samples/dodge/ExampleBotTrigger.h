// Tells a lane dodger that an obstacle has run into it.
#pragma once

#include "engine/physics/TriggerVolume.h"
#include "samples/dodge/DodgeBotExample.h"

namespace vantor::QLearningExample {

// Listens to the bot's trigger volume and passes hits on to the dodger, which sets dodgeController
// in its Start. Until then a hit is recorded here alone.
class ExampleBotTrigger final : public Component {
public:
    ExampleBotTrigger(SceneObject& object, TriggerVolume& volume)
        : Component(object), entering_(volume.onTriggerEnter.Connect([this](BoxCollider& other) { Enter(other); })) {}

    bool hasNotBeenHit = true;
    DodgeBotExample* dodgeController = nullptr;

private:
    void Enter(const BoxCollider& other) {
        if (other.object().Tag() != kObstacleTag) return;
        hasNotBeenHit = false;
        // Clearing this flag freezes the obstacles and ends the dodger's session loop.
        if (dodgeController) dodgeController->botHasNotBeenHit = false;
    }

    Connection entering_;
};

}  // namespace vantor::QLearningExample
