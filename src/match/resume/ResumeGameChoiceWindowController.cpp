/*
 * Asks about an unfinished game and passes the answer on to the start controller, which does the
 * loading, deleting and starting. ShowForLevel opens the window, and one of three ways leads out:
 * resume, new game, or closing it, which withdraws the offer.
 */
#include "match/resume/ResumeGameChoiceWindowController.h"

#include "base/Log.h"
#include "match/resume/LocalResumeGameStartController.h"

namespace vantor {

ResumeGameChoiceWindowController::ResumeGameChoiceWindowController(
    SceneObject& object, LocalResumeGameStartController& resumeGameStartController)
    : MessageBoxController(object, Unbuilt{}), resumeGameStartController_(resumeGameStartController) {
    using namespace widgets;
    // The handlers keep `this`, so the built widgets must not be used after this controller is
    // gone.
    BuildWindow({
        .title = "Unfinished game",
        .body = {Label("You left a game at this level. Pick it up where you stopped?").Width(Fill()),
                 Caption("It keeps the bet it began with. Starting anew discards the saved game.").Width(Fill())},
        .footer = {Button("New game", [this] { OnNewGameClicked(); }).Named("OnNewGameClicked"),
                   Button(
                       icons::kPlay, "Resume", [this] { OnResumeClicked(); }, Tone::Primary)
                       .Named("OnResumeClicked")},
        .onClose = [this] { resumeGameStartController_.WithdrawOffer(); },
    });
}

void ResumeGameChoiceWindowController::ShowForLevel(int level) {
    // Serves the log lines here; the start controller keeps its own note of the pending level.
    level_ = level;
    object().SetActive(true);
    log().Info("[ResumeGameChoiceWindow] Showing resume choice. Level={}", level);
}

void ResumeGameChoiceWindowController::OnResumeClicked() {
    // Hidden before the answer is passed on, as that call may start the game straight away.
    object().SetActive(false);
    log().Info("[ResumeGameChoiceWindow] Resume selected. Level={}", level_);
    resumeGameStartController_.OnResumeSelected();
}

void ResumeGameChoiceWindowController::OnNewGameClicked() {
    object().SetActive(false);
    log().Info("[ResumeGameChoiceWindow] New game selected. Level={}", level_);
    resumeGameStartController_.OnNewGameSelected();
}

}  // namespace vantor
