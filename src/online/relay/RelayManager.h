// Starts the networking layer as host or client of a relay allocation, and stops it again. Failures are logged.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "cloud/peer/PeerNetwork.h"
#include "engine/scene/Component.h"

namespace vantor {

struct OnlineContext;

class RelayManager final : public Component {
public:
    static constexpr double kStepTimeoutSeconds = 8;

    RelayManager(SceneObject& object, const OnlineContext& online);

    // What is running is read from here, and a network game registers its remote calls here.
    cloud::PeerNetwork& Network() { return network_; }

    // Gives the join code. `maxConnections` counts the host. With an `opponentId`, the relay turns away every other
    // player who has read the join code, so that none of them costs the host a request or takes a place.
    Task<std::optional<std::string>> StartRelayHostAsync(int maxConnections, bool useWebSockets,
                                                         std::string opponentId = {});
    // True once the client has started; the host has yet to approve it.
    Task<bool> JoinRelayClientAsync(std::string joinCode, bool useWebSockets);
    // The layer has stopped when this returns, and what it had sent still arrives.
    Task<> LeaveRelaySessionAsync(bool clearLobbyMetadata);
    Task<> ClearMyRelayMetadataInLobbyAsync();

    // Set by the lobby manager. Empty outside a lobby.
    std::function<std::string()> currentLobbyId = [] { return std::string(); };

private:
    Task<std::string> InTime(Task<std::string> step, const char* what);
    void Configure(std::string allocationId, bool useWebSockets);

    const OnlineContext& online_;
    cloud::PeerNetwork network_;
};

}  // namespace vantor
