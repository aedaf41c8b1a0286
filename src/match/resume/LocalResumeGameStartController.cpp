#include "match/resume/LocalResumeGameStartController.h"

#include "base/Runtime.h"
#include "base/Text.h"
#include "match/GameController.h"
#include "match/resume/ResumeGameChoiceWindowController.h"

namespace vantor {

LocalResumeGameStartController::LocalResumeGameStartController(SceneObject& object, GameController& gameController,
                                                               SceneObject& windowObject)
    : Component(object),
      gameController_(gameController),
      resumeGameChoiceWindow_(windowObject.Add<ResumeGameChoiceWindowController>(*this)),
      saveService_(runtime().files, log()) {}

void LocalResumeGameStartController::OnStartGameRequested(Component*, const EventData& data) {
    gameController_.PlaceBet(data);
    StartGameOrShowResumeChoice();
}

void LocalResumeGameStartController::OnResumeSelected() {
    log().Info("[LocalResumeGameStartController] Resume selected. Level={}", pendingLevel_);
    StartGameAllowingRestore();
}

void LocalResumeGameStartController::OnNewGameSelected() {
    const int level = gameController_.Model().Player.PlayerLevel;
    log().Info("[LocalResumeGameStartController] New game selected. Deleting local save. Level={}", level);
    saveService_.DeleteSaveForLevel(level);
    StartFreshGame();
}

void LocalResumeGameStartController::WithdrawOffer() {
    pendingLevel_ = kNoLevel;
    resumeGameChoiceWindow_.onOkClick();
}

void LocalResumeGameStartController::StartGameOrShowResumeChoice() {
    if (gameController_.IsNetworkGameActive()) return StartGameAllowingRestore();
    const int level = gameController_.Model().Player.PlayerLevel;
    const bool hasSave = saveService_.HasSaveForLevel(level);
    log().Info("[LocalResumeGameStartController] Resume choice check. Level={}, HasSave={}", level, BoolText(hasSave));
    if (!hasSave) return StartGameAllowingRestore();
    pendingLevel_ = level;
    resumeGameChoiceWindow_.ShowForLevel(level);
}

void LocalResumeGameStartController::StartGameAllowingRestore() {
    pendingLevel_ = kNoLevel;
    gameController_.startGameLoop();
}

void LocalResumeGameStartController::StartFreshGame() {
    pendingLevel_ = kNoLevel;
    gameController_.startFreshGameLoop();
}

}  // namespace vantor
