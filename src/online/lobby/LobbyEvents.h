// Follows the change notifications of the current lobby: keeps the local copy current, announces who comes and goes,
// and tells the challenge manager and the window.
//
// A change is applied before its handler first waits, so changes apply in the order of their arrival. A notice from a
// lobby that the player has left, or has begun to leave, is ignored.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/Task.h"
#include "cloud/lobby/LobbySubscription.h"

namespace vantor {

class Component;
class LobbyMembership;
class LobbyUiRefresh;
struct LobbyChallengePort;
struct OnlineContext;

class LobbyEvents final : public TaskOwner {
public:
    // `sender` is who raises the channels.
    LobbyEvents(Component& sender, const OnlineContext& online, LobbyMembership& membership, LobbyUiRefresh& window,
                const LobbyChallengePort& challenges);

    // These log their failures and never fail.
    Task<> SubscribeToLobbyEventsSafe();
    Task<> UnsubscribeFromLobbyEvents();
    // Forgets the lobby at once; only the unsubscribing takes time.
    Task<> CleanUpAfterLobbyExit();

    // The service has taken the lobby away, though the player did not leave it: the server has restarted, the
    // connection broke, or the lobby's owner has gone. Called once the lobby is forgotten, with what it was.
    std::function<void(const wire::Lobby& lost)> onLobbyLost = [](const wire::Lobby&) {};

private:
    cloud::LobbyEventCallbacks Callbacks(const std::string& lobbyId);
    bool IsFollowing(const std::string& lobbyId) const;

    Task<> OnLobbyChanged(cloud::LobbyChanges changes);
    void OnPlayerJoined(const std::vector<cloud::JoinedPlayer>& joined);
    void OnPlayerLeft(const std::vector<int>& indices);
    Task<> OnPlayerDataChanged(cloud::PlayerDataChanges players);
    void OnLobbyDataChanged(const cloud::DataChanges& changes);
    void OnKickedFromLobby();
    void OnLobbyEventConnectionStateChanged(cloud::LobbyEventConnectionState state);

    Task<> OnStatusChanged(const std::string& status);
    void Lose();
    void RaisePlayerLeftEvents(const std::vector<wire::LobbyPlayer>& players);

    Component& sender_;
    const OnlineContext& online_;
    LobbyMembership& membership_;
    LobbyUiRefresh& window_;
    const LobbyChallengePort& challenges_;
    std::unique_ptr<cloud::LobbySubscription> m_LobbyEvents;
};

}  // namespace vantor
