/*
 * Answers the lobby requests and keeps the rooms behind them. rooms_ owns a room under its lobby's
 * id, while byNumber_ and byPlayer_ point at the same object, so Create, Join, Remove and Close
 * must keep the maps in step. Requests that change an existing lobby find its room, check the
 * caller's right and the input, and only then write and tell the subscribers. A lobby ends in
 * Close, either because its owner leaves or because the heartbeats stop.
 */
#include "server/services/LobbyService.h"

#include <algorithm>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include "wire/Limits.h"

namespace vantor::server {

using wire::Lobby;
using wire::LobbyData;

namespace {

constexpr int kIdLength = 22;

// Counts the public members that a record describes, so a field added to Lobby or LobbyPlayer
// enters the sum below by itself.
template <class Record>
constexpr std::size_t kFieldsOf =
    boost::mp11::mp_size<boost::describe::describe_members<Record, boost::describe::mod_public>>::value;

// The members of the widest answer to a query: its `id` and `result`, and a page of the fullest lobbies, each lobby
// and each player an element of its list.
constexpr std::size_t kMostMembersOfAPage =
    2 + wire::kMaxLobbiesPerQuery *
            (1 + kFieldsOf<Lobby> + LobbyService::kMaxDataKeys +
             LobbyService::kMaxPlayers * (1 + kFieldsOf<wire::LobbyPlayer> + LobbyService::kMaxDataKeys));
static_assert(kMostMembersOfAPage <= wire::kMostMembersOfAnHonestAnswer,
              "A page of lobbies must stay well inside what the game's client reads.");

// The size is that of the JSON text, so quotes, braces and escapes count towards the 2048 bytes as
// well.
LobbyData Checked(LobbyData data) {
    Require(data.size() <= LobbyService::kMaxDataKeys, ErrorCode::LimitExceeded,
            "A map of lobby data holds at most 24 keys.");
    Require(DumpJson(ToJson(data)).size() <= LobbyService::kMaxDataBytes, ErrorCode::LimitExceeded,
            "That is too much lobby data.");
    return data;
}

// Works on its own copy of the data, so an update that is refused leaves the room as it was. Only
// the result must fit: with 24 keys held, an update that deletes all 24 and sets 24 others names
// 48 and passes.
LobbyData Merged(LobbyData data, const wire::LobbyDataUpdate& update) {
    // A write may delete every key there is and set as many new ones, and no more.
    Require(update.size() <= 2 * LobbyService::kMaxDataKeys, ErrorCode::LimitExceeded,
            "An update of lobby data names at most 48 keys.");
    for (const auto& [key, value] : update) {
        if (value) {
            data[key] = *value;
        } else {
            // An entry without a value deletes its key; a key that is not there is no error.
            data.erase(key);
        }
    }
    return Checked(std::move(data));
}

// About what the map takes in an answer.
std::size_t BytesOf(const LobbyData& data) {
    // 2 for the braces and 6 for an entry's four quotes, colon and comma: {"a":"xy"} counts as 2 +
    // 1 + 2 + 6 = 11, one more than its 10 bytes, since the last entry has no comma. Escapes are
    // not counted.
    std::size_t bytes = 2;
    for (const auto& [key, value] : data) bytes += key.size() + value.size() + 6;
    return bytes;
}

void CheckName(const std::string& name) {
    Require(!name.empty() && name.size() <= LobbyService::kMaxNameBytes, ErrorCode::BadRequest,
            "A lobby's name has 1 to 256 bytes.");
}

// The member must be in the lobby, as the result of the search is used unchecked. UpdatePlayer
// makes sure of it with FindAsMember.
LobbyData& DataOf(Lobby& lobby, const std::string& memberId) {
    return std::ranges::find(lobby.players, memberId, &wire::LobbyPlayer::id)->data;
}

}  // namespace

// A player whom the sessions report as gone leaves through the same Leave as one who asks, so an
// owner's going closes the lobby.
LobbyService::LobbyService(ServiceContext context)
    : context_(context),
      playerGone_(context.sessions.onPlayerGone.Connect([this](const std::string& playerId) { Leave(playerId); })) {
    context.dispatcher.Handle(*this, &LobbyService::Create);
    context.dispatcher.Handle(*this, &LobbyService::Join);
    context.dispatcher.Handle(*this, &LobbyService::Get);
    context.dispatcher.Handle(*this, &LobbyService::Query);
    context.dispatcher.Handle(*this, &LobbyService::Update);
    context.dispatcher.Handle(*this, &LobbyService::UpdatePlayer);
    context.dispatcher.Handle(*this, &LobbyService::Heartbeat);
    context.dispatcher.Handle(*this, &LobbyService::RemovePlayer);
    context.dispatcher.Handle(*this, &LobbyService::Delete);
    context.dispatcher.Handle(*this, &LobbyService::Subscribe);
    context.dispatcher.Handle(*this, &LobbyService::Unsubscribe);
}

// Also true of a player and themselves while they are in a lobby; RelayService rules that case out
// on its own.
bool LobbyService::ShareALobby(const std::string& playerId, const std::string& otherId) const {
    const auto found = byPlayer_.find(playerId);
    return found != byPlayer_.end() && found->second->lobby.FindPlayer(otherId);
}

std::string LobbyService::LobbyOf(const std::string& playerId) const {
    const auto found = byPlayer_.find(playerId);
    return found == byPlayer_.end() ? "" : found->second->lobby.id;
}

Lobby LobbyService::Create(const Caller& caller, const wire::CreateLobby& request) {
    CheckName(request.name);
    Require(request.maxPlayers >= 1 && request.maxPlayers <= kMaxPlayers, ErrorCode::BadRequest,
            "A lobby holds 1 to 8 players.");
    // Built and checked in full before the caller leaves their old lobby, so a refused request
    // costs them nothing.
    const Lobby lobby{.id = RandomId(context_.runtime.random, kIdLength),
                      .name = request.name,
                      .ownerId = caller.playerId,
                      .maxPlayers = request.maxPlayers,
                      .players = {{caller.playerId, Checked(request.playerData)}},
                      .data = Checked(request.data)};
    // Must come before the new entry in byPlayer_, which it would otherwise find and undo. If the
    // caller owned the old lobby, this closes it.
    Leave(caller.playerId);

    // References to the elements of an unordered_map survive its growth, so the two other maps and
    // the timer may keep this room's address until Close erases it.
    Room& room = rooms_[lobby.id];
    room.lobby = lobby;
    // Numbers only rise, so walking byNumber_ goes from the oldest room to the newest.
    room.number = ++lastNumber_;
    byNumber_[room.number] = &room;
    byPlayer_[caller.playerId] = &room;
    KeepAlive(room);
    return lobby;
}

Lobby LobbyService::Join(const Caller& caller, const wire::JoinLobby& request) {
    Room& room = Find(request.lobbyId);
    // This also protects the reference: an owner who joined their own lobby again would close it
    // in Leave below, and room would be gone.
    Require(!room.lobby.FindPlayer(caller.playerId), ErrorCode::Conflict, "The player is in that lobby already.");
    Require(room.lobby.AvailableSlots() > 0, ErrorCode::Conflict, "The lobby is full.");
    wire::LobbyPlayer player{caller.playerId, Checked(request.playerData)};
    Leave(caller.playerId);

    room.lobby.players.push_back(std::move(player));
    byPlayer_[caller.playerId] = &room;
    // The new player has no subscription yet and learns the state from the answer; the notice is
    // for the others.
    Announce(room);
    return room.lobby;
}

Lobby LobbyService::Get(const Caller&, const wire::GetLobby& request) {
    return Find(request.lobbyId).lobby;
}

// Full lobbies come last, or on a busy server a page would hold nothing to join.
std::vector<Lobby> LobbyService::Query(const Caller& caller, const wire::QueryLobbies& request) {
    Require(request.count >= 1 && request.count <= wire::kMaxLobbiesPerQuery && request.skip >= 0,
            ErrorCode::BadRequest, "A query lists 1 to 100 lobbies and skips 0 or more.");
    std::vector<const Lobby*> page;
    int skip = request.skip;
    // Two passes over the rooms by age, first those with a free slot, then the full ones. The
    // break ends only the inner loop, but the second pass then stops at its first room.
    for (const bool withFreeSlot : {true, false}) {
        for (const auto& [number, room] : byNumber_) {
            if (std::ssize(page) == request.count) break;
            // skip falls only for rooms that fit the pass, and carries over to the next. With 3
            // open rooms, 2 full ones, skip 2 and count 2, the page gets the third open room and
            // the first full one.
            if ((room->lobby.AvailableSlots() > 0) == withFreeSlot && skip-- <= 0) page.push_back(&room->lobby);
        }
    }
    // Writing the answer is most of the work, and it grows with the page's data: a page of the fullest lobbies, some
    // 2 MB, costs as much as 500 plain requests.
    constexpr double kBytesPerRequest = 4096;
    std::size_t bytes = 0;
    for (const Lobby* lobby : page) {
        bytes += BytesOf(lobby->data);
        for (const wire::LobbyPlayer& player : lobby->players) bytes += BytesOf(player.data);
    }
    // Charged while the page is still a list of pointers, before any lobby is copied.
    context_.sessions.Charge(caller, static_cast<double>(bytes) / kBytesPerRequest);
    std::vector<Lobby> lobbies;
    for (const Lobby* lobby : page) lobbies.push_back(*lobby);
    return lobbies;
}

Lobby LobbyService::Update(const Caller& caller, const wire::UpdateLobby& request) {
    Room& room = FindAsOwner(caller, request.lobbyId);
    // Both checks, this one and those in Merged, come before the first write, so name and data
    // change together or not at all.
    if (request.name) CheckName(*request.name);
    room.lobby.data = Merged(room.lobby.data, request.data);
    if (request.name) room.lobby.name = *request.name;
    Announce(room);
    return room.lobby;
}

Lobby LobbyService::UpdatePlayer(const Caller& caller, const wire::UpdateLobbyPlayer& request) {
    Room& room = FindAsMember(caller, request.lobbyId);
    Require(request.playerId == caller.playerId, ErrorCode::Forbidden, "A player writes only their own data.");
    LobbyData& data = DataOf(room.lobby, caller.playerId);
    // Writing the values that are there already sends no notice.
    if (LobbyData merged = Merged(data, request.data); merged != data) {
        data = std::move(merged);
        Announce(room);
    }
    return room.lobby;
}

void LobbyService::Heartbeat(const Caller& caller, const wire::LobbyHeartbeat& request) {
    KeepAlive(FindAsOwner(caller, request.lobbyId));
}

void LobbyService::RemovePlayer(const Caller& caller, const wire::RemoveLobbyPlayer& request) {
    if (request.playerId == caller.playerId) {
        // Leave takes the player out of whatever lobby they are in, so a request that names
        // another one must fail here first.
        FindAsMember(caller, request.lobbyId);
        return Leave(caller.playerId);
    }
    Room& room = FindAsOwner(caller, request.lobbyId);
    Require(room.lobby.FindPlayer(request.playerId), ErrorCode::NotFound, "That player is not in the lobby.");
    // Never the owner: the caller owns this room, and a caller who names themselves was dealt with
    // above.
    Remove(room, request.playerId);
}

void LobbyService::Delete(const Caller& caller, const wire::DeleteLobby& request) {
    FindAsOwner(caller, request.lobbyId);
    // The owner is a member for as long as the lobby lasts, so their leaving finds this room and
    // closes it.
    Leave(caller.playerId);
}

void LobbyService::Subscribe(const Caller& caller, const wire::SubscribeToLobby& request) {
    Room& room = FindAsMember(caller, request.lobbyId);
    room.subscribers.insert(caller.playerId);
    // Sends the present state at once, so the subscriber has a starting point for the notices that
    // follow.
    context_.sessions.Send(caller.playerId, wire::LobbyNotice{room.lobby.id, room.lobby});
}

// A subscription ends with the membership, so there may be nothing left to do.
void LobbyService::Unsubscribe(const Caller& caller, const wire::UnsubscribeFromLobby& request) {
    const auto found = rooms_.find(request.lobbyId);
    if (found != rooms_.end()) found->second.subscribers.erase(caller.playerId);
}

LobbyService::Room& LobbyService::Find(const std::string& lobbyId) {
    const auto found = rooms_.find(lobbyId);
    Require(found != rooms_.end(), ErrorCode::NotFound, "There is no such lobby.");
    return found->second;
}

LobbyService::Room& LobbyService::FindAsMember(const Caller& caller, const std::string& lobbyId) {
    Room& room = Find(lobbyId);
    Require(room.lobby.FindPlayer(caller.playerId), ErrorCode::Forbidden, "The player is not in that lobby.");
    return room;
}

LobbyService::Room& LobbyService::FindAsOwner(const Caller& caller, const std::string& lobbyId) {
    Room& room = Find(lobbyId);
    Require(room.lobby.ownerId == caller.playerId, ErrorCode::Forbidden, "Only the lobby's owner may do that.");
    return room;
}

// Starts the full 50 seconds anew: a heartbeat 40 seconds after the creation moves the end from 50
// to 90.
void LobbyService::KeepAlive(Room& room) {
    room.expiry = context_.runtime.loop.After(kHeartbeatTimeoutSeconds, [this, &room] { Close(room); });
}

// By the player's own doing, so they are not told.
void LobbyService::Leave(const std::string& playerId) {
    const auto found = byPlayer_.find(playerId);
    if (found == byPlayer_.end()) return;
    Room& room = *found->second;
    room.subscribers.erase(playerId);
    // Ownership is not handed on, so an owner's leaving ends the lobby for everybody. After Close,
    // room no longer exists.
    room.lobby.ownerId == playerId ? Close(room) : Remove(room, playerId);
}

// The id comes by value, so it stays whole even if it was read from the list that shrinks here.
void LobbyService::Remove(Room& room, std::string playerId) {
    std::erase_if(room.lobby.players, [&](const wire::LobbyPlayer& player) { return player.id == playerId; });
    byPlayer_.erase(playerId);
    // Announced before the subscription ends, so a player whom the owner removes gets a last
    // notice of a lobby without them. Leave has dropped the subscription beforehand.
    Announce(room);
    room.subscribers.erase(playerId);
}

void LobbyService::Close(Room& room) {
    // A copy, because the erasure at the end needs the id while it destroys the room that holds
    // it.
    const std::string id = room.lobby.id;
    for (const std::string& subscriber : room.subscribers) {
        context_.sessions.Send(subscriber, wire::LobbyNotice{id, std::nullopt});
    }
    for (const wire::LobbyPlayer& player : room.lobby.players) byPlayer_.erase(player.id);
    byNumber_.erase(room.number);
    // Comes last: it destroys the room, and the pointers in the other two maps must be gone by
    // then.
    rooms_.erase(id);
}

void LobbyService::Announce(const Room& room) const {
    const wire::LobbyNotice notice{room.lobby.id, room.lobby};
    for (const std::string& subscriber : room.subscribers) context_.sessions.Send(subscriber, notice);
}

}  // namespace vantor::server
