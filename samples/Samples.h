// The learning engine's four sample bots, each in a plain scene with its controls and a brain file of its own.
#pragma once

#include <array>

namespace vantor {
class Scene;
}

namespace vantor::QLearningExample {

void BuildGridScene(Scene& scene);
void BuildCombatScene(Scene& scene);
void BuildDodgeScene(Scene& scene);
void BuildBattleScene(Scene& scene);

struct Sample {
    const char* name;
    const char* description;
    void (*build)(Scene& scene);
    const char* startButton;  // what a run without a display taps
};

inline constexpr std::array kSamples{
    Sample{"grid", "A walker learns its way across a room", BuildGridScene, "StartRunning"},
    Sample{"combat", "The skeleton of a combat agent", BuildCombatScene, "RunTrainingSessions"},
    Sample{"dodge", "Two bots with one brain dodge obstacles on three lanes", BuildDodgeScene, "StartDodgeBotRun"},
    Sample{"battle", "A hero trains against a devil in turn-based fights", BuildBattleScene, "MultiFightTraining"},
};

}  // namespace vantor::QLearningExample
