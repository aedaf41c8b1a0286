// Watches the networking layer: approves the one opponent, announces the connection once it stands, and turns a lost
// peer into the end of the network game.
#pragma once

#include <vector>

#include "cloud/peer/PeerNetwork.h"

namespace vantor {

class ChallengeState;

class ChallengeConnection final : public TaskOwner {
public:
    explicit ChallengeConnection(ChallengeState& state);

    void SubscribeToNetworkEvents();

private:
    void OnConnectionApproval(const cloud::ConnectionApprovalRequest& request,
                              cloud::ConnectionApprovalResponse& response);
    void OnServerStarted();
    void OnClientConnected(cloud::ClientId clientId);
    void OnClientDisconnected(cloud::ClientId clientId);
    void OnConnectionLost();

    void RaiseNetworkConnectionEstablishedOnce();
    Task<> HandleNetworkPeerDisconnectedAsync();

    ChallengeState& state_;
    cloud::PeerNetwork& network_;
    // This peer hosts, and has approved nobody but itself.
    bool seatIsFree_ = false;
    std::vector<Connection> subscriptions_;
};

}  // namespace vantor
