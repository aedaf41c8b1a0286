/*
 * Seats players in allocations and passes packets between a host and its guests. allocations_ owns
 * the state, idsByJoinCode_ leads to it from a code, and seats_ says where a player sits and under
 * which peer id; the three change together. A host calls Allocate and GetJoinCode, a guest turns
 * the code into an id with Join and takes a seat with Connect, and Send then works from the seats.
 * Unseat undoes a seat: a host's closes the allocation, a guest's only frees a place.
 */
#include "server/services/RelayService.h"

#include "base/Text.h"
#include "server/services/LobbyService.h"

namespace vantor::server {

using wire::kRelayHostPeer;
using wire::RelayNotice;

namespace {

constexpr int kIdLength = 22;
constexpr int kJoinCodeLength = 6;

void CheckLength(const std::string& data) {
    Require(data.size() <= wire::kMaxRelayDataLength, ErrorCode::LimitExceeded, "That is too long for the relay.");
}

}  // namespace

RelayService::RelayService(ServiceContext context, const LobbyService& lobbies)
    : context_(context),
      lobbies_(lobbies),
      playerGone_(context.sessions.onPlayerGone.Connect([this](const std::string& playerId) { Unseat(playerId); })) {
    context.dispatcher.Handle(*this, &RelayService::Allocate);
    context.dispatcher.Handle(*this, &RelayService::GetJoinCode);
    context.dispatcher.Handle(*this, &RelayService::Join);
    context.dispatcher.Handle(*this, &RelayService::Connect);
    context.dispatcher.Handle(*this, &RelayService::Send);
    context.dispatcher.Handle(*this, &RelayService::Dismiss);
    context.dispatcher.Handle(*this, &RelayService::Leave);
}

std::string RelayService::Allocate(const Caller& caller, const wire::CreateAllocation& request) {
    Require(request.maxGuests >= 1 && request.maxGuests <= wire::kMaxRelayGuests, ErrorCode::BadRequest,
            "An allocation holds 1 to 7 guests.");
    // An empty guestId passes and leaves the allocation open to the other players of the host's
    // lobby.
    Require(request.guestId.size() <= wire::kMaxRelayGuestIdLength && request.guestId != caller.playerId,
            ErrorCode::BadRequest, "The guest is another player.");
    // After the checks, so a refused request keeps the old seat, and before the new seat is
    // written, which it would otherwise take for the old one.
    Unseat(caller.playerId);

    const std::string id = RandomId(context_.runtime.random, kIdLength);
    Allocation& allocation = allocations_[id];
    allocation.id = id;
    allocation.hostId = caller.playerId;
    allocation.maxGuests = request.maxGuests;
    allocation.guestId = request.guestId;
    // emplace fails on a code that is in use, and another is drawn, so a code leads to one living
    // allocation.
    do {
        allocation.joinCode = ToUpper(RandomId(context_.runtime.random, kJoinCodeLength));
    } while (!idsByJoinCode_.emplace(allocation.joinCode, id).second);
    seats_[caller.playerId] = {&allocation, kRelayHostPeer};
    // There is no guest yet, so this starts the 60 seconds.
    ExpireIfUnused(allocation);
    return id;
}

std::string RelayService::GetJoinCode(const Caller& caller, const wire::GetJoinCode& request) {
    return HostedBy(caller, request.allocationId).joinCode;
}

// Only looks up the id and takes no seat. The allocation may fill up or close before Connect,
// which therefore makes the same checks again.
std::string RelayService::Join(const Caller& caller, const wire::JoinAllocation& request) {
    const auto found = idsByJoinCode_.find(request.joinCode);
    Require(found != idsByJoinCode_.end(), ErrorCode::NotFound, "There is no such join code.");
    return OpenTo(caller, found->second).id;
}

void RelayService::Connect(const Caller& caller, const wire::ConnectToHost& request) {
    CheckLength(request.data);
    Allocation& allocation = OpenTo(caller, request.allocationId);
    // Cannot close this allocation, since OpenTo has refused its host. A guest who connects here
    // again loses the old peer id and gets a new one, and the host hears of both.
    Unseat(caller.playerId);

    // Counts up from the host's own id, so no guest gets that one, and an id is not used again
    // after its guest has left.
    const std::uint64_t peerId = ++allocation.lastPeerId;
    allocation.guests[peerId] = caller.playerId;
    // Must follow Unseat, which starts this timer again when the caller was the only guest here.
    allocation.expiry.Disconnect();
    seats_[caller.playerId] = {&allocation, peerId};
    context_.sessions.Send(allocation.hostId, RelayNotice{.allocationId = allocation.id,
                                                          .kind = RelayNotice::kConnected,
                                                          .peerId = peerId,
                                                          .data = request.data,
                                                          .playerId = caller.playerId});
}

void RelayService::Send(const Caller& caller, const wire::SendPacket& request) {
    CheckLength(request.data);
    const auto [allocation, sender] = SeatOf(caller, request.allocationId);
    // Exactly one end must be the host: guest to guest is refused, and so is the host to itself.
    Require((sender == kRelayHostPeer) != (request.peerId == kRelayHostPeer), ErrorCode::Forbidden,
            "Packets travel between the host and a guest.");

    // The sender's id comes from the seat and not from the request, so a guest cannot speak as
    // another.
    const RelayNotice notice{allocation->id, RelayNotice::kData, sender, request.data};
    if (request.peerId == kRelayHostPeer) {
        context_.sessions.Send(allocation->hostId, notice);
    } else if (const auto guest = allocation->guests.find(request.peerId); guest != allocation->guests.end()) {
        // A guest who has just gone is no fault of the host, whose notice is on its way.
        context_.sessions.Send(guest->second, notice);
    }
}

void RelayService::Dismiss(const Caller& caller, const wire::DismissGuest& request) {
    CheckLength(request.reason);
    Allocation& allocation = HostedBy(caller, request.allocationId);
    const auto guest = allocation.guests.find(request.peerId);
    // The guest may have left in the meantime; then nobody is told and nobody is barred.
    if (guest == allocation.guests.end()) return;
    // Kept by player id, as a new connection would bring a new peer id. This and the notice read
    // the id from the guest's entry, so both come before RemoveGuest erases it.
    allocation.dismissed.insert(guest->second);
    TellClosed(guest->second, allocation, request.reason);
    RemoveGuest(allocation, request.peerId);
}

void RelayService::Leave(const Caller& caller, const wire::LeaveAllocation& request) {
    const auto seat = seats_.find(caller.playerId);
    // A late request for an earlier allocation does nothing, and the player keeps the seat they
    // have now.
    if (seat != seats_.end() && seat->second.allocation->id == request.allocationId) Unseat(caller.playerId);
}

RelayService::Seat RelayService::SeatOf(const Caller& caller, const std::string& allocationId) const {
    const auto seat = seats_.find(caller.playerId);
    Require(seat != seats_.end() && seat->second.allocation->id == allocationId, ErrorCode::Forbidden,
            "The player is not in that allocation.");
    return seat->second;
}

RelayService::Allocation& RelayService::HostedBy(const Caller& caller, const std::string& allocationId) const {
    const Seat seat = SeatOf(caller, allocationId);
    Require(seat.peerId == kRelayHostPeer, ErrorCode::Forbidden, "Only the host may do that.");
    return *seat.allocation;
}

// The one gate for Join and Connect. The shared lobby matters only here: Send asks for a seat and
// does not look at the lobby again.
RelayService::Allocation& RelayService::OpenTo(const Caller& caller, const std::string& allocationId) {
    const auto found = allocations_.find(allocationId);
    Require(found != allocations_.end(), ErrorCode::NotFound, "There is no such allocation.");
    Allocation& allocation = found->second;
    // The host needs a test of their own, because ShareALobby is true of a player and themselves.
    Require(allocation.hostId != caller.playerId && lobbies_.ShareALobby(caller.playerId, allocation.hostId),
            ErrorCode::Forbidden, "Only another player of the host's lobby may join.");
    Require(allocation.guestId.empty() || allocation.guestId == caller.playerId, ErrorCode::Forbidden,
            "The allocation is for another player.");
    Require(!allocation.dismissed.contains(caller.playerId), ErrorCode::Forbidden,
            "The host has sent this player away.");
    Require(std::ssize(allocation.guests) < allocation.maxGuests, ErrorCode::Conflict, "The allocation is full.");
    return allocation;
}

void RelayService::Unseat(const std::string& playerId) {
    const auto found = seats_.find(playerId);
    if (found == seats_.end()) return;
    // Copied out of the map, because both branches erase the entry that found points to.
    const auto [allocation, peerId] = found->second;
    peerId == kRelayHostPeer ? Close(*allocation) : RemoveGuest(*allocation, peerId);
}

void RelayService::RemoveGuest(Allocation& allocation, std::uint64_t peerId) {
    // The seat goes first, since its key is read from the guest's entry. at() throws on an unknown
    // peer id, so callers pass one that is seated.
    seats_.erase(allocation.guests.at(peerId));
    allocation.guests.erase(peerId);
    context_.sessions.Send(allocation.hostId, RelayNotice{allocation.id, RelayNotice::kLeft, peerId});
    // When the last guest leaves, the host has another 60 seconds to find a new one.
    ExpireIfUnused(allocation);
}

void RelayService::ExpireIfUnused(Allocation& allocation) {
    if (!allocation.guests.empty()) return;
    allocation.expiry = context_.runtime.loop.After(kUnusedSeconds, [this, &allocation] {
        // Close tells only the guests, so the host is told here, while the allocation still
        // exists.
        TellClosed(allocation.hostId, allocation, "Nobody joined the allocation in time.");
        Close(allocation);
    });
}

void RelayService::Close(Allocation& allocation) {
    for (const auto& [peerId, playerId] : allocation.guests) {
        TellClosed(playerId, allocation, "The host has left.");
        // Not through RemoveGuest, which would erase from the map that this loop walks and send
        // the host a notice for each guest.
        seats_.erase(playerId);
    }
    seats_.erase(allocation.hostId);
    idsByJoinCode_.erase(allocation.joinCode);
    // The key is copied, because the original lies inside the element being erased. Nothing may
    // use the allocation after this.
    allocations_.erase(std::string(allocation.id));
}

void RelayService::TellClosed(const std::string& playerId, const Allocation& allocation,
                              const std::string& reason) const {
    context_.sessions.Send(playerId,
                           RelayNotice{.allocationId = allocation.id, .kind = RelayNotice::kClosed, .reason = reason});
}

}  // namespace vantor::server
