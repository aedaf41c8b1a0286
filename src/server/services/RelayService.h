// Allocations, in memory: each carries packets between one host and its guests, who must share a lobby with the host
// when they come. A player is in one allocation at a time, and leaves it when their connection ends.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "server/core/ServiceContext.h"
#include "wire/messages/Relay.h"

namespace vantor::server {

class LobbyService;

class RelayService {
public:
    // How long an allocation lasts without a guest.
    static constexpr double kUnusedSeconds = 60;

    RelayService(ServiceContext context, const LobbyService& lobbies);

private:
    struct Allocation {
        std::string id;
        std::string joinCode;
        std::string hostId;
        int maxGuests = 0;
        // Player ids by peer id.
        std::map<std::uint64_t, std::string> guests;
        std::uint64_t lastPeerId = wire::kRelayHostPeer;
        Connection expiry;
    };
    struct Seat {
        Allocation* allocation;
        std::uint64_t peerId;
    };

    std::string Allocate(const Caller& caller, const wire::CreateAllocation& request);
    std::string GetJoinCode(const Caller& caller, const wire::GetJoinCode& request);
    std::string Join(const Caller& caller, const wire::JoinAllocation& request);
    void Connect(const Caller& caller, const wire::ConnectToHost& request);
    void Send(const Caller& caller, const wire::SendPacket& request);
    void Dismiss(const Caller& caller, const wire::DismissGuest& request);
    void Leave(const Caller& caller, const wire::LeaveAllocation& request);

    Seat SeatOf(const Caller& caller, const std::string& allocationId) const;
    Allocation& HostedBy(const Caller& caller, const std::string& allocationId) const;
    Allocation& OpenTo(const Caller& caller, const std::string& allocationId);
    void Unseat(const std::string& playerId);
    void RemoveGuest(Allocation& allocation, std::uint64_t peerId);
    void ExpireIfUnused(Allocation& allocation);
    void Close(Allocation& allocation);
    void TellClosed(const std::string& playerId, const Allocation& allocation, const std::string& reason) const;

    ServiceContext context_;
    const LobbyService& lobbies_;
    std::unordered_map<std::string, Allocation> allocations_;
    std::unordered_map<std::string, std::string> idsByJoinCode_;
    std::unordered_map<std::string, Seat> seats_;
    Connection playerGone_;
};

}  // namespace vantor::server
