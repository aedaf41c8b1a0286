/*
 * Runs one session over the relay, as host or as client, from Start until Shutdown or Lose. The
 * host admits clients, lists them in connected_ and decides which player objects exist; a client
 * learns its id from the welcome and follows the host's spawns, despawns and values. Relay notices
 * enter through OnNotice, and packets go on to Receive, which finds the NetworkObject they
 * address. Outgoing packets pass through Send to Watch, where a failed request ends the session.
 * Start and Shutdown raise generation_, so a request left from an earlier session cannot end the
 * current one.
 */
#include "cloud/peer/PeerNetwork.h"

#include <algorithm>

#include "base/Crypto.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "cloud/peer/RelayClient.h"
#include "wire/ServiceError.h"

namespace vantor::cloud {
namespace {

// The first integer of a packet. Only calls travel from a client to the host.
constexpr int kCall = 0;     // object name, owner, call id, arguments
constexpr int kValue = 1;    // object name, owner, value name, value
constexpr int kWelcome = 2;  // the client's id
constexpr int kSpawn = 3;    // the owner of a new player object
constexpr int kDespawn = 4;  // the owner of a player object that is gone

}  // namespace

PeerNetwork::PeerNetwork(Loop& loop, RelayClient& relay)
    : TaskOwner(loop),
      relay_(relay),
      notices_(relay.onNotice.Connect([this](const wire::RelayNotice& notice) { OnNotice(notice); })),
      unreachable_(relay.OnUnreachable().Connect([this](const std::string& reason) { Lose(reason, true); })) {}

PeerNetwork::~PeerNetwork() = default;

NetworkObject* PeerNetwork::PlayerObject(ClientId owner) const {
    const auto entry = playerObjects_.find(owner);
    return entry == playerObjects_.end() ? nullptr : entry->second.get();
}

bool PeerNetwork::Start(Role role) {
    // A second start without a Shutdown is refused, and so is one before relayServerData holds an
    // allocation.
    if (IsListening() || relayServerData.allocationId.empty()) return false;
    role_ = role;
    ++generation_;
    allocationId_ = relayServerData.allocationId;
    localClientId_ = role == Role::Host ? kHostClientId : kNoClientId;
    disconnectReason_.clear();
    lostOwnConnection_ = false;
    spawned_.clear();
    return true;
}

bool PeerNetwork::StartHost() {
    if (!Start(Role::Host)) return false;
    // Approval is asked for the host too, but only createPlayerObject counts: the host starts even
    // when approved is false.
    const bool withPlayerObject = Approve({kHostClientId, connectionData}).createPlayerObject;
    connected_ = {kHostClientId};
    if (withPlayerObject) Spawn(kHostClientId);
    onServerStarted.Emit();
    onClientConnected.Emit(kHostClientId);
    return true;
}

bool PeerNetwork::StartClient() {
    if (!Start(Role::Client)) return false;
    Watch(relay_.ConnectAsync(allocationId_, connectionData));
    return true;
}

void PeerNetwork::Shutdown() {
    if (!IsListening()) return;
    // The role changes first, so code that runs while the player objects are destroyed already
    // finds it Idle.
    role_ = Role::Idle;
    ++generation_;
    connected_.clear();
    playerObjects_.clear();
    relay_.Leave(allocationId_);
}

void PeerNetwork::Lose(const std::string& reason, bool ownConnection) {
    if (!IsListening()) return;
    // The list and the role must be read before Shutdown, which clears both. A host with clients 3
    // and 5 reports those two as gone; a client reports its own id.
    std::vector<ClientId> gone = IsServer() ? connected_ : std::vector{localClientId_};
    std::erase(gone, kHostClientId);
    loop().log().Warning("[Net] The {} lost its connection: {}", IsServer() ? "host" : "client", reason);
    Shutdown();
    disconnectReason_ = reason;
    lostOwnConnection_ = ownConnection;
    for (const ClientId client : gone) onClientDisconnected.Emit(client);
    onConnectionLost.Emit(reason);
}

// A lost message would leave the peers out of step, so any failed request ends the connection.
Task<> PeerNetwork::Watch(Task<> request) {
    const std::uint64_t generation = generation_;
    request.Observe();
    // Even a request that has failed already must not end the connection inside the call that sent it.
    if (request.IsDone()) co_await loop().NextFrame();
    try {
        co_await request;
    } catch (const wire::ServiceError& error) {
        // An allocation or a seat that is gone is the other side's doing.
        const bool own = error.IsConnectionFailure() || error.code == wire::ErrorCode::TooManyRequests;
        if (generation == generation_) Lose(error.what(), own);
    } catch (const std::exception& error) {
        if (generation == generation_) Lose(error.what(), false);
    }
}

void PeerNetwork::OnNotice(const wire::RelayNotice& notice) {
    if (!IsListening() || notice.allocationId != allocationId_) return;
    if (notice.kind == wire::RelayNotice::kClosed) return Lose(notice.reason, false);

    const std::string bytes = FromBase64(notice.data).value_or("");
    if (notice.kind == wire::RelayNotice::kData) return Receive(notice.peerId, bytes);
    if (!IsServer()) return;
    if (notice.kind == wire::RelayNotice::kConnected) return Admit(notice.peerId, bytes, notice.playerId);
    if (notice.kind == wire::RelayNotice::kLeft) return Remove(notice.peerId);
}

ConnectionApprovalResponse PeerNetwork::Approve(const ConnectionApprovalRequest& request) const {
    // Without connectionApproval both flags start as true. With it both start as false, so a
    // handler must set approved, and a request that no handler answers is refused.
    ConnectionApprovalResponse response{!connectionApproval, !connectionApproval, ""};
    if (connectionApproval) onConnectionApproval.Emit(request, response);
    return response;
}

void PeerNetwork::Admit(ClientId client, const std::string& payload, const std::string& playerId) {
    const ConnectionApprovalResponse response = Approve({client, payload, playerId});
    if (!response.approved) {
        Watch(relay_.DismissAsync(allocationId_, client, response.reason));
        return;
    }

    // The order matters from here on. A client drops what comes before its welcome, and the values
    // of player objects find their target only once the spawns have created it. Being in
    // connected_ already, the newcomer also gets the spawn of its own object below.
    connected_.push_back(client);
    Send(client, Pack(kWelcome, client));
    for (const auto& [owner, object] : playerObjects_) Send(client, Pack(kSpawn, owner));
    for (const NetworkObject* object : objects_) {
        for (const auto& [name, value] : object->values_) {
            Send(client, Pack(kValue, object->name_, object->owner_, name, value.pack()));
        }
    }
    if (response.createPlayerObject) {
        // The spawn is sent before the host creates the object, so calls and values sent during
        // its creation come after it.
        SendToRemoteClients(Pack(kSpawn, client));
        Spawn(client);
    }
    onClientConnected.Emit(client);
}

void PeerNetwork::Remove(ClientId client) {
    // A client that was refused admission is not in the list, so its departure raises no event.
    if (std::erase(connected_, client) == 0) return;
    if (playerObjects_.erase(client) > 0) SendToRemoteClients(Pack(kDespawn, client));
    onClientDisconnected.Emit(client);
}

void PeerNetwork::Receive(ClientId sender, const std::string& packet) {
    if (IsServer() && std::ranges::find(connected_, sender) == connected_.end()) return;
    try {
        PacketReader reader(packet);
        const int kind = reader.Take<int>();
        if (!IsServer() && localClientId_ == kNoClientId && kind != kWelcome) {
            throw MalformedPacket("It came before the welcome.");
        }
        if (kind != kCall) return ReceiveFromHost(kind, reader);
        NetworkObject& object = ReadAddress(reader);
        const auto id = reader.Take<std::uint64_t>();
        const auto arguments = reader.Take<std::string>();
        reader.ExpectEnd();
        object.ReceiveCall(sender, id, arguments);
    } catch (const std::exception& error) {
        // Exceptions from a call's body or an event handler end here as well, and the session goes
        // on.
        loop().log().Error("[Net] Dropped a message from client {}: {}", sender, error.what());
    }
}

void PeerNetwork::ReceiveFromHost(int kind, PacketReader& reader) {
    if (IsServer()) throw MalformedPacket("Only the host may send this.");
    if (kind == kValue) {
        NetworkObject& object = ReadAddress(reader);
        const auto name = reader.Take<std::string>();
        const auto bytes = reader.Take<std::string>();
        reader.ExpectEnd();
        return object.ReceiveValue(name, bytes);
    }

    const auto client = reader.Take<ClientId>();
    reader.ExpectEnd();
    // A welcome counts once; a second one, or one with a reserved id, ends in the exception. The
    // spawn limit is tested before the object is added, which leaves room for one more than the
    // guests: if it were 7, the eighth object would pass and the ninth be refused. spawned_ keeps
    // owners whose object is gone, so none spawns twice in a session.
    if (kind == kWelcome && localClientId_ == kNoClientId && client != kHostClientId && client != kNoClientId) {
        localClientId_ = client;
        onClientConnected.Emit(client);
    } else if (kind == kSpawn && std::ssize(playerObjects_) <= wire::kMaxRelayGuests &&
               spawned_.insert(client).second) {
        // Each spawn of this client's own object has it send its name.
        Spawn(client);
    } else if (kind == kDespawn) {
        playerObjects_.erase(client);
    } else {
        throw MalformedPacket("It is not expected.");
    }
}

NetworkObject& PeerNetwork::ReadAddress(PacketReader& reader) const {
    const auto name = reader.Take<std::string>();
    const auto owner = reader.Take<std::optional<ClientId>>();
    // Player objects may share a name and differ by owner. An object made without an owner matches
    // only a packet without one, not one that names the host.
    for (NetworkObject* object : objects_) {
        if (object->name_ == name && object->owner_ == owner) return *object;
    }
    throw MalformedPacket("It names no object here.");
}

void PeerNetwork::Spawn(ClientId owner) {
    if (!createPlayerObject || playerObjects_.contains(owner)) return;
    // The object is stored before OnNetworkSpawn runs, so PlayerObject already finds it from
    // inside that method.
    playerObjects_.emplace(owner, createPlayerObject(owner)).first->second->OnNetworkSpawn();
}

void PeerNetwork::Send(ClientId receiver, const std::string& packet) {
    Watch(relay_.SendAsync(allocationId_, receiver, packet));
}

void PeerNetwork::SendToRemoteClients(const std::string& packet) {
    // Only a host fills connected_, so on a client this sends nothing.
    for (const ClientId client : connected_) {
        if (client != kHostClientId) Send(client, packet);
    }
}

void PeerNetwork::SendCall(const NetworkObject& object, CallPermission permission, std::uint32_t id,
                           const std::string& arguments) {
    // The id is widened because PacketWriter has no overload for 32-bit unsigned integers, and
    // Receive reads 64 bits.
    const std::string packet = Pack(kCall, object.name_, object.owner_, std::uint64_t{id}, arguments);
    if (permission == CallPermission::HostToAll) return SendToRemoteClients(packet);
    // The host has nothing to send for the other two permissions: Invoke runs the call locally
    // after this returns.
    if (!IsServer()) Send(kHostClientId, packet);
}

void PeerNetwork::SendValue(const NetworkObject& object, const std::string& name, const std::string& bytes) {
    SendToRemoteClients(Pack(kValue, object.name_, object.owner_, name, bytes));
}

}  // namespace vantor::cloud
