/*
 * Builds the whole scene by calling the areas one after another. They share app.game: each stores
 * pointers there that later ones dereference without a check, so the order of calls is a
 * dependency order.
 */
#include "app/scenes/GameScene.h"

#include "app/App.h"
#include "app/scenes/AccountArea.h"
#include "app/scenes/LearningOpponent.h"
#include "app/scenes/MatchScene.h"
#include "app/scenes/OnlineArea.h"
#include "app/scenes/ShellArea.h"
#include "app/scenes/ShopArea.h"
#include "app/scenes/StandingsArea.h"
#include "app/scenes/TableScene.h"
#include "engine/ui/Canvas.h"
#include "shell/UIController.h"
#include "widgets/utilities/FocusMonitor.h"

namespace vantor {

// An area may use what stands before it. Components wake in this order too.
void BuildGameScene(App& app) {
    app.game.canvas = &app.scene.AddObject("Canvas").Add<ui::Canvas>();
    app.game.canvas->object().Add<FocusMonitor>(*app.game.canvas);
    BuildAccountArea(app);
    BuildTableScene(app);
    BuildMatch(app);
    ConnectCameraToMatch(app);
    BuildLearningOpponent(app);
    BuildShellArea(app);
    // The offer belongs to the match but needs the window and message box of the shell, so it
    // cannot move up to BuildMatch.
    BuildResumeOffer(app, *app.game.ui->screen.ResumeWindow);
    BuildShopArea(app);
    // The standings dereference app.game.online, so this must come before them.
    BuildOnlineArea(app);
    BuildStandingsArea(app);
}

}  // namespace vantor
