// The relay service: a host allocates and hands out the join code, and players of its lobby join by that code.
// The packet calls are the transport of PeerNetwork.h, which is what a game talks to.
#pragma once

#include <cstdint>
#include <string>

#include "base/Signal.h"
#include "base/Task.h"
#include "wire/messages/Relay.h"

namespace vantor::cloud {

class ServiceConnection;

class RelayClient {
public:
    explicit RelayClient(ServiceConnection& connection);
    RelayClient(const RelayClient&) = delete;
    RelayClient& operator=(const RelayClient&) = delete;

    // Creating and joining give the allocation's id. With a `guestId`, the relay lets only that player join.
    Task<std::string> CreateAllocationAsync(int maxGuests, const std::string& guestId = {});
    Task<std::string> GetJoinCodeAsync(const std::string& allocationId);
    Task<std::string> JoinAllocationAsync(const std::string& joinCode);

    Task<> ConnectAsync(const std::string& allocationId, const std::string& payload);
    Task<> SendAsync(const std::string& allocationId, std::uint64_t peerId, const std::string& packet);
    Task<> DismissAsync(const std::string& allocationId, std::uint64_t peerId, const std::string& reason);
    void Leave(const std::string& allocationId);

    Signal<const wire::RelayNotice&> onNotice;
    // The connection has broken, and with it the player's place in any allocation.
    Signal<const std::string&>& OnUnreachable() const;

private:
    ServiceConnection& connection_;
    Connection notices_;
};

}  // namespace vantor::cloud
