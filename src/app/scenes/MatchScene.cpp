/*
 * Creates the game controller and connects it to the player's identity, then in a second step adds
 * the offer to resume. The steps are separate because the second needs the shell, which in turn
 * needs the controller from the first.
 */
#include "app/scenes/MatchScene.h"

#include <fmt/core.h>

#include "app/App.h"
#include "engine/ui/text/RichText.h"
#include "match/GameController.h"
#include "match/resume/LocalResumeGameStartController.h"
#include "profile/ClientIdentityManager.h"
#include "shell/UIController.h"

namespace vantor {

// The dealer is dereferenced here, so the table has to be built already.
void BuildMatch(App& app) {
    app.game.gameController =
        &app.scene.AddObject("GameController")
             .Add<GameController>(app.model, *app.game.dealer, app.identity.Identity(), app.channels);
    MatchPorts& ports = app.game.gameController->ports;
    ports.gameBooked = [&identity = app.identity](const std::string& settlementId) {
        return identity.IsGameBooked(settlementId);
    };
    // Gives an empty string for a game that is on record, otherwise the path of the identity file,
    // so the caller learns both that the record is missing and where it belongs.
    ports.unrecordedIn = [&identity = app.identity, &files = app.runtime.files](const std::string& settlementId) {
        return identity.IsGameRecorded(settlementId) ? std::string()
                                                     : files.PathOf(ClientIdentityManager::IdentityFileName);
    };
}

void BuildResumeOffer(App& app, SceneObject& windowObject) {
    GameController& controller = *app.game.gameController;
    app.game.resumeOffer = &controller.object().Add<LocalResumeGameStartController>(controller, windowObject);
    // This port stays unset until the shell exists, since it reports through the shell's message
    // box.
    controller.ports.gameNotSaved = [&shell = *app.game.ui](const std::string& path) {
        shell.showMessageBox("Save Error", fmt::format("The finished game could not be saved to {}. It is booked once "
                                                       "all the same; please make room on the disk.",
                                                       ui::Literal(path)));
    };
}

}  // namespace vantor
