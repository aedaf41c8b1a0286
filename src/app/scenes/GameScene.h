// The game's one scene. Each file in this folder places one area of it and connects that area's ports.
#pragma once

namespace vantor {

class App;
class GameAnalyticsLogger;
class PlayerAuthenticator;
class DeckView;
class GameController;
class LocalResumeGameStartController;
namespace ui {
class Canvas;
}

// What the areas and the channel table need of each other. All of it lives as long as the scene.
struct GameScene {
    ui::Canvas* canvas = nullptr;
    PlayerAuthenticator* authenticator = nullptr;
    GameAnalyticsLogger* analytics = nullptr;
    DeckView* dealer = nullptr;
    GameController* gameController = nullptr;
    LocalResumeGameStartController* resumeOffer = nullptr;
};

void BuildGameScene(App& app);

}  // namespace vantor
