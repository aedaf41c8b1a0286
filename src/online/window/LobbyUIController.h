// The lobby window: the lobbies that the service lists, each with a join or leave button, and the players of the
// player's own lobby, each with a challenge button. It also lets the player open a lobby of their own.
#pragma once

#include "online/window/LobbyRows.h"
#include "widgets/MessageBoxController.h"

namespace vantor {

class OnlinePlay;

class LobbyUIController final : public MessageBoxController {
public:
    // Builds the window, hidden, on `object`, and connects the lobby's refreshes to it.
    LobbyUIController(SceneObject& object, OnlinePlay& online);

    // Refreshes the lobbies first and then the players.
    void ShowLobbiesAndPlayers() { ShowLobbiesAndPlayersAsync(); }
    // After a failed query the rows stay as they are.
    Task<> ShowLobbiesAsync();
    void ShowLobbyPlayers();
    Task<> ShowLobbyPlayersAsync() {
        ShowLobbyPlayers();
        return {};
    }
    void ClearLobbyPlayers();
    // Names the player's lobby over its players. The window's own title stays, so that it always says what it is.
    void SetTitle(const std::string& lobbyName);

    LobbyUIList* lobbyUIList = nullptr;
    PlayerUIList* playerUIList = nullptr;
    ui::Label* lobbyTitle = nullptr;

private:
    Task<> ShowLobbiesAndPlayersAsync();

    OnlinePlay& online_;
};

}  // namespace vantor
