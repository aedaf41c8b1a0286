/*
 * Turns each relay operation into one request on the shared service connection and hands the reply
 * back as a task. Notices travel the other way: the constructor subscribes to them and passes each
 * one on through onNotice. No allocation is remembered here, so callers name theirs by id.
 */
#include "cloud/peer/RelayClient.h"

#include "base/Crypto.h"
#include "cloud/Calls.h"

namespace vantor::cloud {

// The handler captures this, so the client must stay at one address; the deleted copy operations
// see to that.
RelayClient::RelayClient(ServiceConnection& connection)
    : connection_(connection),
      notices_(
          OnEvent<wire::RelayNotice>(connection, [this](const wire::RelayNotice& notice) { onNotice.Emit(notice); })) {}

Task<std::string> RelayClient::CreateAllocationAsync(int maxGuests, const std::string& guestId) {
    return Call(connection_, wire::CreateAllocation{maxGuests, guestId});
}

Task<std::string> RelayClient::GetJoinCodeAsync(const std::string& allocationId) {
    return Call(connection_, wire::GetJoinCode{allocationId});
}

Task<std::string> RelayClient::JoinAllocationAsync(const std::string& joinCode) {
    return Call(connection_, wire::JoinAllocation{joinCode});
}

Task<> RelayClient::ConnectAsync(const std::string& allocationId, const std::string& payload) {
    // Base64 carries arbitrary bytes as plain text, at a third more length: 30 bytes become 40
    // characters.
    return Call(connection_, wire::ConnectToHost{allocationId, ToBase64(payload)});
}

Task<> RelayClient::SendAsync(const std::string& allocationId, std::uint64_t peerId, const std::string& packet) {
    return Call(connection_, wire::SendPacket{allocationId, peerId, ToBase64(packet)});
}

Task<> RelayClient::DismissAsync(const std::string& allocationId, std::uint64_t peerId, const std::string& reason) {
    return Call(connection_, wire::DismissGuest{allocationId, peerId, reason});
}

void RelayClient::Leave(const std::string& allocationId) {
    // Gives the caller no task to wait on. Once the connection is closed there is no place left to
    // give up.
    if (connection_.IsOpen()) Notify(connection_, wire::LeaveAllocation{allocationId});
}

Signal<const std::string&>& RelayClient::OnUnreachable() const {
    return connection_.onDisconnected;
}

}  // namespace vantor::cloud
