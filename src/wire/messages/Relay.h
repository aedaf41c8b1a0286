// The operations and the event of the relay, which carries packets between a host and its guests without reading
// them. The host is peer 0; guests are numbered from 1. Packets travel as Base64.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/Record.h"

namespace vantor::wire {

constexpr std::uint64_t kRelayHostPeer = 0;
constexpr int kMaxRelayGuests = 7;
constexpr std::size_t kMaxRelayDataLength = 8 * 1024;
constexpr std::size_t kMaxRelayGuestIdLength = 64;

// The answer is the allocation's id. Anybody in the host's lobby can read the join code, so a host that knows whom it
// is to play names that player as `guestId`: the relay then turns everybody else away itself, at their cost and
// without a word to the host. Empty (or absent, from an older client) admits any other member of the host's lobby.
struct CreateAllocation {
    static constexpr auto kName = "relay.allocate";
    using Reply = std::string;
    int maxGuests = 0;
    std::string guestId;
};
VANTOR_RECORD(CreateAllocation, maxGuests, guestId)

struct GetJoinCode {
    static constexpr auto kName = "relay.getJoinCode";
    using Reply = std::string;
    std::string allocationId;
};
VANTOR_RECORD(GetJoinCode, allocationId)

// The answer is the allocation's id. It reserves nothing: a guest takes its place by connecting.
struct JoinAllocation {
    static constexpr auto kName = "relay.join";
    using Reply = std::string;
    std::string joinCode;
};
VANTOR_RECORD(JoinAllocation, joinCode)

struct ConnectToHost {
    static constexpr auto kName = "relay.connect";
    using Reply = void;
    std::string allocationId;
    std::string data;
};
VANTOR_RECORD(ConnectToHost, allocationId, data)

struct SendPacket {
    static constexpr auto kName = "relay.send";
    using Reply = void;
    std::string allocationId;
    std::uint64_t peerId = 0;
    std::string data;
};
VANTOR_RECORD(SendPacket, allocationId, peerId, data)

// The dismissed player may not join or connect again for the allocation's life.
struct DismissGuest {
    static constexpr auto kName = "relay.dismiss";
    using Reply = void;
    std::string allocationId;
    std::uint64_t peerId = 0;
    std::string reason;
};
VANTOR_RECORD(DismissGuest, allocationId, peerId, reason)

struct LeaveAllocation {
    static constexpr auto kName = "relay.leave";
    using Reply = void;
    std::string allocationId;
};
VANTOR_RECORD(LeaveAllocation, allocationId)

struct RelayNotice {
    static constexpr auto kName = "relay.notice";

    // To the host: a guest has come, with its payload as the data; a guest has gone.
    static constexpr auto kConnected = "connected";
    static constexpr auto kLeft = "left";
    // A packet from that peer.
    static constexpr auto kData = "data";
    // The receiver is no longer in the allocation, for the reason given.
    static constexpr auto kClosed = "closed";

    std::string allocationId;
    std::string kind;
    std::uint64_t peerId = 0;
    std::string data;
    std::string reason;
    // With `connected`: the guest's player id, as the guest signed in. The host approves by it, since anybody in the
    // host's lobby may know the join code.
    std::string playerId;
};
VANTOR_RECORD(RelayNotice, allocationId, kind, peerId, data, reason, playerId)

}  // namespace vantor::wire
