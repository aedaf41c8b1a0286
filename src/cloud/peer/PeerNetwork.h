// The client-host networking layer: one peer hosts, the others connect to it through a relay allocation.
//
// The host is client 0 and counts as connected. It approves each newcomer by the payload that the newcomer sends.
// Messages arrive complete and in order, or the connection ends. What the peers say to each other is up to their
// NetworkObjects.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/Signal.h"
#include "base/Task.h"
#include "cloud/peer/NetworkObject.h"

namespace vantor::wire {
struct RelayNotice;
}

namespace vantor::cloud {

class RelayClient;

struct RelayServerData {
    std::string allocationId;
    // "dtls" or "wss". Both ride the one service connection.
    std::string connectionType;
};

struct ConnectionApprovalRequest {
    ClientId clientId = 0;
    std::string payload;
    // Who the relay says is connecting; empty for the host's own client.
    std::string playerId;
};

struct ConnectionApprovalResponse {
    bool approved = false;
    bool createPlayerObject = false;
    // What a rejected client is told.
    std::string reason;
};

class PeerNetwork final : public TaskOwner {
public:
    static constexpr ClientId kHostClientId = 0;
    // The local id of a client that has not been admitted yet.
    static constexpr ClientId kNoClientId = UINT64_MAX;

    PeerNetwork(Loop& loop, RelayClient& relay);
    ~PeerNetwork();

    // Both fail while the layer is listening or has no relay server data.
    bool StartHost();
    bool StartClient();
    // What was sent before still arrives. Raises no notice on this peer; harmless when idle.
    void Shutdown();

    bool IsListening() const { return role_ != Role::Idle; }
    bool IsServer() const { return role_ == Role::Host; }
    // The host is a client too.
    bool IsClient() const { return IsListening(); }
    ClientId LocalClientId() const { return localClientId_; }
    // On the host: itself and every approved client.
    const std::vector<ClientId>& ConnectedClientIds() const { return connected_; }
    // Why the last connection ended without a Shutdown, such as the host's reason for a rejection.
    const std::string& DisconnectReason() const { return disconnectReason_; }
    // Whether it ended at this peer's end: its link to the service broke, or the service refused what it sent. Else
    // the other side went, or sent this client away.
    bool LostOwnConnection() const { return lostOwnConnection_; }
    NetworkObject* PlayerObject(ClientId owner) const;

    RelayServerData relayServerData;
    std::string connectionData;
    // While off, the host admits everybody, with a player object.
    bool connectionApproval = false;
    std::function<std::unique_ptr<NetworkObject>(ClientId owner)> createPlayerObject;

    // On the host, also for its own client, which it cannot reject. All callbacks write the same response.
    Signal<const ConnectionApprovalRequest&, ConnectionApprovalResponse&> onConnectionApproval;
    Signal<> onServerStarted;
    // The host hears of every approved client, a client of itself only.
    Signal<ClientId> onClientConnected;
    Signal<ClientId> onClientDisconnected;
    // The layer has stopped by itself: the allocation ended, the relay is out of reach or the host sent this client
    // away. It follows the disconnect notices.
    Signal<const std::string&> onConnectionLost;

private:
    friend class NetworkObject;

    enum class Role { Idle, Host, Client };

    bool Start(Role role);
    void Lose(const std::string& reason, bool ownConnection);
    Task<> Watch(Task<> request);

    void OnNotice(const wire::RelayNotice& notice);
    ConnectionApprovalResponse Approve(const ConnectionApprovalRequest& request) const;
    void Admit(ClientId client, const std::string& payload, const std::string& playerId);
    void Remove(ClientId client);
    void Receive(ClientId sender, const std::string& packet);
    void ReceiveFromHost(int kind, PacketReader& reader);
    NetworkObject& ReadAddress(PacketReader& reader) const;
    void Spawn(ClientId owner);

    void Send(ClientId receiver, const std::string& packet);
    void SendToRemoteClients(const std::string& packet);
    void SendCall(const NetworkObject& object, CallPermission permission, std::uint32_t id,
                  const std::string& arguments);
    void SendValue(const NetworkObject& object, const std::string& name, const std::string& bytes);

    RelayClient& relay_;
    Role role_ = Role::Idle;
    // Counts starts and stops, so that the late failure of an old request cannot end a new connection.
    std::uint64_t generation_ = 0;
    std::string allocationId_;
    ClientId localClientId_ = kNoClientId;
    std::vector<ClientId> connected_;
    std::string disconnectReason_;
    bool lostOwnConnection_ = false;
    // A client: the owners whose player objects the host has spawned on this connection. It spawns each one once.
    std::set<ClientId> spawned_;
    Connection notices_;
    Connection unreachable_;
    std::vector<NetworkObject*> objects_;
    std::map<ClientId, std::unique_ptr<NetworkObject>> playerObjects_;
};

}  // namespace vantor::cloud
