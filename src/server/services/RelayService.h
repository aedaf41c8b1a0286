// Allocations, in memory: each carries packets between one host and its guests, who must share a lobby with the host
// when they come. A player is in one allocation at a time, and leaves it when their connection ends.
//
// Whoever is refused is refused here, at their own cost: a host that names its guest never hears of anybody else, and
// a player that the host has dismissed once is turned away for the allocation's life.
#pragma once

#include <cstdint>
#include <map>
#include <set>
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
        // The only player who may come, when the host named one.
        std::string guestId;
        // Players whom the host has sent away. Each took a request of the host's own.
        std::set<std::string> dismissed;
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
