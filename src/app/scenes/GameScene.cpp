#include "app/scenes/GameScene.h"

#include "app/App.h"
#include "engine/ui/Canvas.h"

namespace vantor {

// An area may use what stands before it. Components wake in this order too.
void BuildGameScene(App& app) {
    app.game.canvas = &app.scene.AddObject("Canvas").Add<ui::Canvas>();
}

}  // namespace vantor
