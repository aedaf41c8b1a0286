#include "app/scenes/LearningOpponent.h"

#include "app/App.h"
#include "match/GameController.h"
#include "opponents/AI.h"
#include "opponents/learning/QLearningAI.h"
#include "qlearning/OpenQLearningBrain.h"

namespace vantor {
namespace {

// The opponents know nothing of the scene, so this keeps them for as long as it lasts.
struct LearningOpponent final : Component {
    LearningOpponent(SceneObject& object, QLearning::OpenQLearningBrain& brain)
        : Component(object), staticAI(runtime().random, log()), qai(runtime(), staticAI, brain) {}

    AI staticAI;
    QLearningAI qai;
};

}  // namespace

void BuildLearningOpponent(App& app) {
    SceneObject& object = app.scene.AddObject("QLearningAI");
    app.game.gameController->ports.qai = &object.Add<LearningOpponent>(object.Add<QLearning::OpenQLearningBrain>()).qai;
}

}  // namespace vantor
