#include "match/resume/LocalResumeGameStartController.h"

#include "base/Runtime.h"
#include "base/Text.h"
#include "match/GameController.h"
#include "match/resume/ResumeGameChoiceWindowController.h"
#include "match/save/LocalGameStateSaveData.h"
#include "rules/Levels.h"

namespace vantor {

LocalResumeGameStartController::LocalResumeGameStartController(SceneObject& object, GameController& gameController,
                                                               SceneObject& windowObject)
    : Component(object),
      gameController_(gameController),
      resumeGameChoiceWindow_(windowObject.Add<ResumeGameChoiceWindowController>(*this)),
      saveService_(runtime().files, log()) {
    ForgetBookedSaves();
}

// A kill while a finished game's save was being deleted leaves the save of a game that is booked. It is no game to
// resume, nor one to book again, whatever has been played since.
void LocalResumeGameStartController::ForgetBookedSaves() {
    for (const int level : {kLevelLearn, kLevelNormal, kLevelHard, kLevelExtreme}) {
        if (!saveService_.HasSaveForLevel(level)) continue;
        const std::optional<LocalGameStateSaveData> save = saveService_.TryLoadSaveForLevel(level);
        if (!save || !gameController_.ports.gameBooked(save->settlementId)) continue;
        log().Info(
            "[LocalResumeGameStartController] The saved game is booked already. Deleting save. Level={}, "
            "SettlementId={}",
            level, save->settlementId);
        saveService_.DeleteSaveForLevel(level);
    }
}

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
    if (IsOnlyToBeBooked(level)) return StartGameAllowingRestore();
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
    // There is nothing to choose about a game played to its end: its booking is completed, and a new game follows.
    if (!hasSave || IsOnlyToBeBooked(level)) return StartGameAllowingRestore();
    pendingLevel_ = level;
    resumeGameChoiceWindow_.ShowForLevel(level);
}

// A finished save, or one whose game the profile has booked (what a kill during its deletion leaves): the restore entry
// completes the booking of the one and deletes the other.
bool LocalResumeGameStartController::IsOnlyToBeBooked(int level) const {
    const std::optional<LocalGameStateSaveData> save = saveService_.TryLoadSaveForLevel(level);
    if (!save) return false;
    return save->currentGameProgressionStateValue == static_cast<int>(GameModel::GameProgessionState::wonGame) ||
           gameController_.ports.gameBooked(save->settlementId);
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
