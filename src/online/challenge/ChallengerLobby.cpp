/*
 * Checks the lobby that the local record's challenge came from, and brings the player into it on
 * acceptance. Both public calls go through FindUsableLobby, which queries the lobby, tests the
 * challenger, the room and the protocol, and copies the challenger's details into the shared
 * record. Acceptance then goes on to MoveTo, unless the player is there already. An exception on
 * the way is logged and becomes false in these two calls, so their callers have one kind of
 * failure to handle.
 */
#include "online/challenge/ChallengerLobby.h"

#include "online/challenge/ChallengeRules.h"
#include "online/challenge/ChallengeState.h"
#include "online/lobby/LobbyManager.h"

namespace vantor {

using wire::Lobby;

ChallengerLobby::ChallengerLobby(ChallengeState& state) : TaskOwner(state.loop()), state_(state) {}

Task<bool> ChallengerLobby::TryRefreshPushChallengeFromSenderLobbyAsync() {
    const Log& log = state_.online.log();
    if (state_.myChallangeStatus.sourceLobbyId.empty()) {
        log.Warning("[ChallengePush] The sender lobby is unknown; the prompt will use the payload data only.");
        co_return true;
    }
    try {
        const std::optional<Lobby> source = co_await FindUsableLobby();
        if (source) log.Info("[ChallengePush] Sender lobby validated. lobbyId={}", source->id);
        co_return source.has_value();
    } catch (const std::exception& error) {
        log.Warning("[ChallengePush] Failed to validate sender lobby for push challenge: {}", error.what());
        co_return false;
    }
}

Task<bool> ChallengerLobby::EnsureJoinedPushChallengeLobbyForAcceptAsync() {
    if (state_.myChallangeStatus.sourceLobbyId.empty()) co_return true;
    try {
        const std::optional<Lobby> source = co_await FindUsableLobby();
        if (!source) co_return false;
        // The order matters: a player who is already in the lobby must not reach MoveTo, which
        // would leave it first.
        co_return state_.lobby.CurrentLobbyId() == source->id || co_await MoveTo(*source);
    } catch (const std::exception& error) {
        state_.online.log().Warning("[ChallengePush] Failed while joining source lobby for push challenge accept: {}",
                                    error.what());
        co_return false;
    }
}

Task<std::optional<Lobby>> ChallengerLobby::FindUsableLobby() {
    const Log& log = state_.online.log();
    // Copied before the query, because the shared record can change while this coroutine is
    // suspended. The checks and log lines below then speak of the lobby that was asked for.
    const std::string lobbyId = state_.myChallangeStatus.sourceLobbyId;
    const std::string senderId = state_.myChallangeStatus.sourceId;
    const std::optional<Lobby> source = co_await state_.lobby.QueryLobbyByIdAsync(lobbyId);
    const wire::LobbyPlayer* sender = source ? source->FindPlayer(senderId) : nullptr;

    if (!source) {
        log.Warning("[ChallengePush] The sender lobby could not be found by query. lobbyId={}", lobbyId);
    } else if (!sender) {
        log.Warning("[ChallengePush] The sender {} is no longer in the source lobby {}.", senderId, lobbyId);
    } else if (!source->FindPlayer(state_.online.PlayerId()) && !LobbyManager::IsLobbyAvailable(*source)) {
        // A lobby is not too full for a player who is in it, as the start-up's matchmaking may have arranged.
        log.Warning("[ChallengePush] The sender lobby is not open. availableSlots={}", source->AvailableSlots());
    } else if (!IsPlayerNetworkProtocolCompatible(sender)) {
        log.Warning("[ChallengePush] The sender {} is incompatible. {}", senderId, DescribeProtocolMismatch(sender));
    } else {
        // Reached only when no check has refused the lobby, so a refusal leaves the details in the
        // record alone.
        ApplyChallengeSenderDataFromLobbyPlayer(sender);
        co_return source;
    }
    co_return std::nullopt;
}

// Leaving empties the local record, so it is put back after each step.
Task<bool> ChallengerLobby::MoveTo(Lobby source) {
    const Log& log = state_.online.log();
    LobbyManager& lobby = state_.lobby;
    const ChallangeStatus challenge = state_.myChallangeStatus;
    if (lobby.CurrentLobby()) {
        log.Info("[ChallengePush] Leaving lobby {} for the challenger's.", lobby.CurrentLobbyId());
        co_await lobby.LeaveCurrentLobbyAsync(false);
        state_.myChallangeStatus = challenge;
    }
    log.Info("[ChallengePush] Joining the source lobby {}.", source.id);
    const bool joined = co_await lobby.JoinLobby(source.id, source.name);
    // Put back before the result is looked at, so a failed join keeps the challenge in the record
    // as well.
    state_.myChallangeStatus = challenge;
    if (!joined) {
        log.Warning("[ChallengePush] Joining the source lobby failed. expected={}, actual={}", source.id,
                    lobby.CurrentLobby() ? lobby.CurrentLobbyId() : "null");
        co_return false;
    }
    // Reads the details again from the lobby as joined, since they may have changed after the
    // query. If the challenger has left meanwhile, the null player changes nothing.
    if (lobby.CurrentLobby())
        ApplyChallengeSenderDataFromLobbyPlayer(lobby.CurrentLobby()->FindPlayer(challenge.sourceId));
    log.Info("[ChallengePush] Joined the source lobby {}.", source.id);
    co_return true;
}

void ChallengerLobby::ApplyChallengeSenderDataFromLobbyPlayer(const wire::LobbyPlayer* senderPlayer) {
    ChallangeStatus& mine = state_.myChallangeStatus;
    // The id test matters after a wait: if a challenge from another player has replaced the
    // record, the details of the earlier challenger are not mixed into it.
    if (!senderPlayer || senderPlayer->id != mine.sourceId) return;
    // An absent or empty value keeps the field, so a rating of "1200" from the notification
    // survives when the lobby gives none.
    const auto take = [&](const char* key, std::string& field) {
        if (const auto value = senderPlayer->Value(key); value && !value->empty()) field = *value;
    };
    take(KeySourcePlayerName, mine.sourcePlayerName);
    take(KeySourceElo, mine.sourceElo);
    take(KeySourceLevel, mine.sourceLevel);
}

}  // namespace vantor
