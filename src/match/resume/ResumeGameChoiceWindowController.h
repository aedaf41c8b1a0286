// The window that asks whether to resume a level's unfinished game or to start a new one.
#pragma once

#include "widgets/MessageBoxController.h"

namespace vantor {

class LocalResumeGameStartController;

class ResumeGameChoiceWindowController final : public MessageBoxController {
public:
    ResumeGameChoiceWindowController(SceneObject& object, LocalResumeGameStartController& resumeGameStartController);

    void ShowForLevel(int level);
    void OnResumeClicked();
    void OnNewGameClicked();

private:
    LocalResumeGameStartController& resumeGameStartController_;
    int level_ = 0;
};

}  // namespace vantor
