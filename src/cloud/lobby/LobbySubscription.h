// The change notifications of one lobby that the player is in. Callbacks come in the order of the changes, and end
// when the subscription is destroyed, which a callback may do.
//
// A broken connection costs the player their place. Once a later call has reconnected, the subscription reports that
// the lobby was deleted or that the player was removed from it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "base/Task.h"
#include "cloud/lobby/LobbyChanges.h"

namespace vantor::cloud {

class ServiceConnection;

enum class LobbyEventConnectionState { Subscribed, Unsynced };

const char* ToString(LobbyEventConnectionState state);

// Any of them may be left empty.
struct LobbyEventCallbacks {
    // The parts of a change come first, each only if it has happened...
    std::function<void(const std::vector<JoinedPlayer>&)> playerJoined;
    std::function<void(const std::vector<int>&)> playerLeft;
    std::function<void(const PlayerDataChanges&)> playerDataChanged;
    std::function<void(const DataChanges&)> dataChanged;
    // ...and then the whole of it.
    std::function<void(const LobbyChanges&)> lobbyChanged;

    // Not for a player who leaves by their own call.
    std::function<void()> kickedFromLobby;
    std::function<void(LobbyEventConnectionState)> connectionStateChanged;
};

class LobbySubscription final : public TaskOwner {
public:
    // Changes are reported from `known` onwards, also those that came before the subscription.
    LobbySubscription(ServiceConnection& connection, wire::Lobby known, std::string playerId,
                      LobbyEventCallbacks callbacks);

    // These tasks may outlive the subscription.
    Task<> SubscribeAsync();
    Task<> UnsubscribeAsync();

private:
    void Report(const std::optional<wire::Lobby>& lobby);
    Task<> Resubscribe();

    ServiceConnection& connection_;
    wire::Lobby known_;
    std::string playerId_;
    LobbyEventCallbacks callbacks_;
    std::vector<Connection> listeners_;
};

}  // namespace vantor::cloud
