// What lobbies and challenges need from the running game and from the screen. Every port has a default.
#pragma once

#include <functional>
#include <string>

#include "base/Task.h"

namespace vantor {

struct NetworkGamePort {
    std::function<bool()> IsNetworkGameActive = [] { return false; };
    std::function<bool()> IsNetworkExitInProgress = [] { return false; };
    // The player is about to leave the lobby during a game; the relay is left afterwards.
    std::function<void()> AbortNetworkGameFromLobbyExit = [] {};
    // The other peer is gone and the challenge has been reset. Also called when no game is running.
    std::function<Task<>(std::string reason)> HandleRemoteNetworkGameEndedAsync = [](std::string) { return Task<>(); };

    bool IsBeingPlayed() const { return IsNetworkGameActive() && !IsNetworkExitInProgress(); }
};

struct LobbyWindowPort {
    std::function<void(const std::string&)> SetTitle = [](const std::string&) {};
    std::function<Task<>()> ShowLobbiesAsync = [] { return Task<>(); };
    std::function<void()> ShowLobbyPlayers = [] {};
};

struct OnlinePorts {
    NetworkGamePort game;
    LobbyWindowPort lobbyUI;
    // The small message box. Unconnected, its messages become warnings in the log.
    std::function<void(const std::string& title, const std::string& message)> showInfoBox;
    // The challenge question goes away unanswered: its challenge can no longer be started.
    std::function<void()> closeChallengeQuestion = [] {};
};

}  // namespace vantor
