// The front door of the game's screen: it opens the windows, switches between menu and game, and answers the channels.
// The work is done by `PlayerHeader`, `Scoreboard`, `LobbyBadge`, `LobbyPopup` and `TextEffects`.
//
// Titles and messages are markup. Put text from another player or a server through ForeignText (or ui::Literal).
#pragma once

#include <memory>
#include <string>

#include "engine/scene/GameEvent.h"
#include "shell/GameScreen.h"
#include "shell/UIPorts.h"

namespace vantor {

class ClientIdentityManager;

// The channels that the screens raise.
struct UIChannels {
    GameEvent& BetStartGameEvent;  // nothing: open the bet window
    GameEvent& betSetStartGame;    // int: the bet
    GameEvent& userInfoSetEvent;   // std::string: the new name
    GameEvent& UIChallangeAnswer;  // bool: accepted
};

class UIController final : public Component {
public:
    // Builds the whole screen below `object`, which must be a block.
    UIController(SceneObject& object, ClientIdentityManager& profile, UIChannels channels);
    ~UIController() override;

    static std::string GetLevelName(int level);
    std::string getSafeUserName() const;
    void updateUserInfo();
    void updateScreenInfo();

    // --- Leaving the loading screen, and switching between menu and game

    void SetUpUIForGameplay();
    void OnServerStatsLoaded();
    void SetButtonsToGameMode(bool gameModeOn, bool enableExitGame);
    void ResetGameStateUI(const std::string& infoText);
    void OnBtnExitGame() { ResetGameStateUI("Game exited."); }
    void OnNetworkGameEnded(const std::string& reason);

    // --- Windows

    void showMessageBox(const std::string& title, const std::string& message);
    void showUpdateMessageBox(const std::string& title, const std::string& message);
    void showInfoBox(const std::string& title, const std::string& message);
    void showWarningAfterNoADsPurchase();
    void showSysInfo();
    void showSettings();
    void showLevelChoose();
    void showBetWindow();
    void ShowRulesMessageBox();
    void ShowUserInput(bool show = true, bool hasCancel = true);
    void ShowShop();
    void ShowAllTimeStatisticsMessageBox() { ports.showAllTimeStatistics(); }
    void ShowStatisticsMessageBox(GameModel& model, const std::string& title = "");
    void ShowLeaderBoard();
    void ShowLobby();

    // --- Other buttons and switches

    void OnLevelChosen(int level);
    void OpenCommunityLink();
    void OnToggleDebug();
    void OnToggleCasino();
    void CopyPlayerIdToClipBoard();
    void CopyText2ClipBoard(const std::string& text);

    // --- The match's channels

    void OnStartGame(Component* sender, const EventData& data);
    void OnStartRound(Component* sender, const EventData& data);
    void OnStartTrick(Component* sender, const EventData& data);
    void OnCardPlayed(Component* sender, const EventData& data);
    void OnBadMove(Component* sender, const EventData& data);
    void OnUpdateInfoBox(Component* sender, const EventData& data);
    void OnTimeTick(Component* sender, const EventData& data);
    void OnWonTrick(Component* sender, const EventData& data);
    void OnWonRound(Component* sender, const EventData& data);
    void OnWonGame(Component* sender, const EventData& data);
    void OnWonMatch(Component* sender, const EventData& data);

    // --- The channels of online play

    void OnRecievedChallange(Component* sender, const EventData& data);
    void OnNetworkConnectionEstablished(Component* sender, const EventData& data);
    void OnLobbyPlayerJoined(Component* sender, const EventData& data);
    void OnLobbyPlayerLeft(Component* sender, const EventData& data);

    UIPorts ports;
    GameScreen screen;

private:
    struct Collaborators;

    void Start() override;
    void ShowDevelopmentSwitches();
    void ShowInfoLoadingFromServer();
    void HideLoadingScreen();
    void Announce(const std::string& text);
    void ShowHintButtons(bool show);
    Routine ShowLeaderBoardLater();

    ClientIdentityManager& profile_;
    UIChannels channels_;
    std::unique_ptr<Collaborators> self_;
    // The leaderboard that a finished game opens a little later; the next game's bet window or start calls it off.
    Routine leaderBoardLater_;
};

}  // namespace vantor
