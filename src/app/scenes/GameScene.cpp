#include "app/scenes/GameScene.h"

#include "app/App.h"
#include "app/scenes/AccountArea.h"
#include "app/scenes/LearningOpponent.h"
#include "app/scenes/MatchScene.h"
#include "engine/ui/Canvas.h"
#include "table/BuildTable.h"

namespace vantor {

// An area may use what stands before it. Components wake in this order too.
void BuildGameScene(App& app) {
    app.game.canvas = &app.scene.AddObject("Canvas").Add<ui::Canvas>();
    BuildAccountArea(app);
    app.game.dealer = &BuildTable(app.scene.Root(), app.channels.cardClickedEvent);
    BuildMatch(app);
    BuildLearningOpponent(app);
    BuildResumeOffer(app, app.game.canvas->object().AddChild("ResumeWindow"));
}

}  // namespace vantor
