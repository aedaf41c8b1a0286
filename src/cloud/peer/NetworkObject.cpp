/*
 * Sends and receives the remote calls and replicated values of one named object. A call starts in
 * Invoke, which checks the permission, sends it through the network and, on the host, runs it
 * locally; arriving calls enter at ReceiveCall, where the permission is checked against the
 * sender. Values go out through Publish and come in through ReceiveValue. The constructor enters
 * the object in its network's list, which is where packets find it.
 */
#include "cloud/peer/NetworkObject.h"

#include <stdexcept>

#include "base/Log.h"
#include "base/Loop.h"
#include "cloud/peer/PeerNetwork.h"

namespace vantor::cloud {

NetworkObject::NetworkObject(PeerNetwork& network, std::string name, std::optional<ClientId> owner)
    : network_(network), networkLifetime_(network.Lifetime()), name_(std::move(name)), owner_(owner) {
    network_.objects_.push_back(this);
}

NetworkObject::~NetworkObject() {
    // The network may be destroyed first, and network_ must not be touched then.
    if (!networkLifetime_.expired()) std::erase(network_.objects_, this);
}

ClientId NetworkObject::OwnerClientId() const {
    return owner_.value_or(PeerNetwork::kHostClientId);
}

bool NetworkObject::IsOwner() const {
    return network_.IsListening() && OwnerClientId() == network_.LocalClientId();
}

void NetworkObject::AddCall(std::uint32_t id, Call call) {
    if (!calls_.emplace(id, std::move(call)).second) throw std::logic_error(name_ + " registers a call id twice.");
}

bool NetworkObject::Permits(const Call& call, ClientId sender) const {
    // With client 5 as the owner, OwnerToHost admits sender 5 and not even the host; HostToAll
    // admits the host only.
    const bool permitted =
        call.permission == CallPermission::AnyPeerToHost ||
        sender == (call.permission == CallPermission::OwnerToHost ? OwnerClientId() : PeerNetwork::kHostClientId);
    if (!permitted) network_.loop().log().Error("[Net] Client {} may not call {}.{}.", sender, name_, call.name);
    return permitted;
}

void NetworkObject::Invoke(std::uint32_t id, const std::string& arguments) {
    const Call& call = calls_.at(id);
    if (!network_.IsListening()) {
        network_.loop().log().Error("[Net] {}.{} was called while the network is not running.", name_, call.name);
        return;
    }
    if (!Permits(call, network_.LocalClientId())) return;

    // Sending comes first, because the body that ReceiveCall runs may shut the network down.
    network_.SendCall(*this, call.permission, id, arguments);
    if (network_.IsServer()) ReceiveCall(PeerNetwork::kHostClientId, id, arguments);
}

void NetworkObject::ReceiveCall(ClientId sender, std::uint64_t id, const std::string& arguments) {
    const auto entry = calls_.find(id);
    if (entry == calls_.end()) throw MalformedPacket(name_ + " has no such call.");
    // A copy, because the body may shut the network down and so destroy this object.
    const Call call = entry->second;
    // HostToAll is the one kind that clients run; Permits below then requires the host as its
    // sender.
    if (call.permission != CallPermission::HostToAll && !network_.IsServer()) {
        throw MalformedPacket(call.name + " runs on the host only.");
    }
    if (!Permits(call, sender)) return;
    PacketReader reader(arguments);
    call.run(sender, reader);
}

bool NetworkObject::MayWrite(const std::string& valueName) const {
    if (!network_.IsServer()) network_.loop().log().Error("[Net] Only the host writes {}.{}.", name_, valueName);
    return network_.IsServer();
}

void NetworkObject::Publish(const std::string& valueName) {
    network_.SendValue(*this, valueName, values_.at(valueName).pack());
}

void NetworkObject::ReceiveValue(const std::string& valueName, const std::string& bytes) {
    const auto value = values_.find(valueName);
    if (value == values_.end()) throw MalformedPacket(name_ + " has no such value.");
    PacketReader reader(bytes);
    // The value is replaced only after all its bytes have been read, so a malformed packet leaves
    // the old one in place.
    value->second.unpack(reader);
}

}  // namespace vantor::cloud
