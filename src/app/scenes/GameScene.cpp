#include "app/scenes/GameScene.h"

#include "app/App.h"

namespace vantor {

// An area may use what stands before it. Components wake in this order too.
void BuildGameScene(App& app) {
    app.scene.AddObject("Canvas");
}

}  // namespace vantor
