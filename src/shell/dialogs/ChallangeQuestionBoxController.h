// Asks whether to accept another player's challenge, and raises the answer.
#pragma once

#include "engine/scene/GameEvent.h"
#include "widgets/MessageBoxController.h"

namespace vantor {

class ChallangeQuestionBoxController final : public MessageBoxController {
public:
    ChallangeQuestionBoxController(SceneObject& object, GameEvent& UIChallangeAnswer);

    // Both texts come from the challenger.
    void Ask(const std::string& name, const std::string& elo);
    void onButtonAccepted() { Answer(true); }
    void onButtonDeDenied() { Answer(false); }

private:
    void Answer(bool accepted);

    GameEvent& UIChallangeAnswer;
};

}  // namespace vantor
