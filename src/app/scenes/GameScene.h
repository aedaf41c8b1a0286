// The game's one scene. Each file in this folder places one area of it and connects that area's ports.
#pragma once

#include "shell/creatures/TableSide.h"

namespace vantor {

class App;
class APPDirector;
class AdsCoordinator;
class EconomyManager;
class IAPBootstrap;
class AudioController;
class MusicController;
class NetworkGame;
class OnlinePlay;
class UIController;
class VibrationController;
class GameAnalyticsLogger;
class PlayerAuthenticator;
class CameraController;
class DeckView;
class SceneObject;
class ScreenWatcher;
class GameController;
class LocalResumeGameStartController;
class LeaderboardManager;
class LeaderBoardUIController;
class StatisticsWindowController;
namespace ui {
class Canvas;
}

// What the areas and the channel table need of each other. All of it lives as long as the scene.
struct GameScene {
    ui::Canvas* canvas = nullptr;
    PlayerAuthenticator* authenticator = nullptr;
    GameAnalyticsLogger* analytics = nullptr;
    ScreenWatcher* screenWatcher = nullptr;
    CameraController* camera = nullptr;
    SceneObject* casino = nullptr;
    TableSide tableSide;
    DeckView* dealer = nullptr;
    GameController* gameController = nullptr;
    LocalResumeGameStartController* resumeOffer = nullptr;
    UIController* ui = nullptr;
    APPDirector* director = nullptr;
    AudioController* sounds = nullptr;
    MusicController* music = nullptr;
    VibrationController* vibration = nullptr;
    OnlinePlay* online = nullptr;
    NetworkGame* networkGame = nullptr;
    EconomyManager* economy = nullptr;
    IAPBootstrap* store = nullptr;
    AdsCoordinator* ads = nullptr;
    LeaderboardManager* leaderboards = nullptr;
    StatisticsWindowController* statistics = nullptr;
    LeaderBoardUIController* leaderBoard = nullptr;
};

void BuildGameScene(App& app);

}  // namespace vantor
