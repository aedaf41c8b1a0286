#include "app/scenes/MatchScene.h"

#include "app/App.h"
#include "match/GameController.h"
#include "match/resume/LocalResumeGameStartController.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {

void BuildMatch(App& app) {
    app.game.gameController =
        &app.scene.AddObject("GameController")
             .Add<GameController>(app.model, *app.game.dealer, app.identity.Identity(), app.channels);
    app.game.gameController->ports.gameBooked = [&identity = app.identity](const std::string& settlementId) {
        return identity.IsGameBooked(settlementId);
    };
}

void BuildResumeOffer(App& app, SceneObject& windowObject) {
    GameController& controller = *app.game.gameController;
    app.game.resumeOffer = &controller.object().Add<LocalResumeGameStartController>(controller, windowObject);
}

}  // namespace vantor
