// The named pieces of the game's screen. The files in screens/ build them; UIController and its collaborators drive
// them. All live as long as the scene.
#pragma once

namespace vantor {

class BadMoveEffectController;
class BetWindowController;
class ChallangeQuestionBoxController;
class DebugInfoController;
class MessageBoxController;
class PlayerInputController;
class ProgressBarController;
class SceneObject;
class WinRoundEffectController;
namespace ui {
class Block;
class Label;
class Toggle;
}  // namespace ui

struct GameScreen {
    // One side's line of the scoreboard.
    struct Score {
        ui::Label* Gamepoints = nullptr;
        ui::Label* Roundpoints = nullptr;
        ui::Label* BadMoves = nullptr;
        ui::Label* TimeUpFails = nullptr;
    };

    // The room around the table; set by whoever builds it.
    SceneObject* Casino = nullptr;

    // Windows that other folders fill: empty, inactive objects in their place among the windows. Put a window on one
    // with `Window({...}).BuildOn(*screen.Shop)`.
    SceneObject* ResumeWindow = nullptr;
    SceneObject* Shop = nullptr;
    SceneObject* Statistics = nullptr;
    SceneObject* LeaderBoard = nullptr;
    SceneObject* Lobby = nullptr;

    SceneObject* LevelChoose = nullptr;
    SceneObject* Settings = nullptr;
    BetWindowController* BetWindow = nullptr;
    PlayerInputController* InputBox = nullptr;
    MessageBoxController* MessageBox = nullptr;
    MessageBoxController* MessageBoxSmall = nullptr;
    MessageBoxController* UpdateMessageBox = nullptr;
    ChallangeQuestionBoxController* ChallangeQuestionBox = nullptr;

    // Start-up.
    SceneObject* LoadingScreen = nullptr;
    ui::Block* InfoLoadingFromServer = nullptr;
    ProgressBarController* DebugProgressBar = nullptr;
    DebugInfoController* DebugText = nullptr;

    // The HUD.
    SceneObject* innerHUD = nullptr;
    SceneObject* GameInfo = nullptr;
    SceneObject* Menu = nullptr;
    ui::Label* InfoBox = nullptr;
    ui::Label *PlayerName = nullptr, *PlayerELO = nullptr, *PlayerLevel = nullptr;
    ui::Label *OpponentName = nullptr, *OpponentELO = nullptr, *OpponentLevel = nullptr;
    ui::Label *PlayerGold = nullptr, *PlayerDiamonds = nullptr;
    ui::Label *PlayerIdLabel = nullptr, *appStarts = nullptr, *ScreenInfo = nullptr;
    Score Player, Opponent;

    SceneObject *btnStartGame = nullptr, *btnStats = nullptr, *btnLeaderBoard = nullptr, *btnShop = nullptr;
    SceneObject *btnRules = nullptr, *btnSettings = nullptr, *btnDiscord = nullptr, *btnLobby = nullptr;
    SceneObject *btnExitGame = nullptr, *btnZoomIn = nullptr, *btnZoomOut = nullptr;
    // Each is a ui::Button with a label "txtAmount" for the number owned. A press costs one, so the shop answers it.
    SceneObject *btnHint = nullptr, *btnShowIndicator = nullptr;
    ui::Toggle* chkMusic = nullptr;
    SceneObject *chkSelfPlay = nullptr, *chkFastPlay = nullptr, *chkDebugPlay = nullptr, *chkQAI = nullptr;
    SceneObject* chkCasino = nullptr;

    // Effects.
    SceneObject* Banner = nullptr;
    ui::Block* LobbyJoinedPopup = nullptr;
    BadMoveEffectController* BadMoveLayer = nullptr;
    WinRoundEffectController* WinRoundLayer = nullptr;
};

}  // namespace vantor
