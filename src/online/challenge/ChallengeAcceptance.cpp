/*
 * Takes an accepted challenge from the shared ChallengeState to a relay connection.
 * AcceptChallenge keeps a second run out, Prepare makes sure of the lobby and records the
 * acceptance, and Connect finds the opponent and picks the role. A host starts the relay and
 * writes the join code to its lobby data; a client writes its acceptance first and then polls the
 * lobby for that code. The checks in Prepare stop through Drop, while later failures and
 * exceptions go through Fail, which also resets the challenge.
 */
#include "online/challenge/ChallengeAcceptance.h"

#include "base/Text.h"
#include "base/TypeName.h"
#include "cloud/Services.h"
#include "engine/device/Device.h"
#include "engine/scene/GameEvent.h"
#include "online/challenge/ChallengeBackend.h"
#include "online/challenge/ChallengeState.h"
#include "online/challenge/ChallengerLobby.h"
#include "online/challenge/HandledChallenges.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/NetworkGameProtocol.h"
#include "online/relay/RelayManager.h"

namespace vantor {
namespace {

constexpr auto kNoLobby = "This challenge cannot be accepted because no network lobby is active.";
constexpr auto kOpponentGone = "This challenge cannot be started because the opponent is no longer in the lobby.";
constexpr auto kNotStarted = "The network game could not be started. Please try again.";
constexpr auto kNotJoined = "The network game could not be joined. Please try again.";
constexpr auto kTooLate = "The challenger did not start the network game in time. Please try again.";
constexpr auto kNotCompleted = "The network challenge could not be completed. Please try again.";

// Both roles write these entries; the host adds its relay entries to them before its update.
wire::LobbyDataUpdate AcceptedEntries() {
    return {{KeySourceStatus, StatusAccepted}, {KeyNetworkProtocol, NetworkGameProtocol::CurrentVersionString()}};
}

}  // namespace

ChallengeAcceptance::ChallengeAcceptance(ChallengeState& state, ChallengerLobby& challengerLobby,
                                         HandledChallenges& handled, ChallengeBackend& backend)
    : TaskOwner(state.loop()), state_(state), challengerLobby_(challengerLobby), handled_(handled), backend_(backend) {}

Task<> ChallengeAcceptance::AcceptChallenge() {
    const Log& log = state_.online.log();
    // Nothing is awaited between this check and the setting of the flag, so a second call on the
    // loop cannot slip in between.
    if (_acceptChallengeInFlight) co_return log.Info("AcceptChallenge already in progress.");
    if (state_.IsNetworkGameAlreadyActive()) {
        log.Info("[ChallengePush] The challenge is not accepted because a network game is active.");
        co_return state_.ShowSmallMessageBox(kChallengeUnavailableTitle, kAlreadyInGameMessage);
    }

    _acceptChallengeInFlight = true;
    // Clears the flag on every way out, and only after the clean-up below has been awaited, so a
    // new attempt cannot overlap with it.
    const ScopeGuard done = Finally([this] { _acceptChallengeInFlight = false; });
    state_._networkConnectionEstablishedRaised = false;
    try {
        // The await has to stand inside the try, or an exception from Prepare would miss the
        // catch. Without an exception the method ends here; the clean-up stands after the handler
        // because C++ allows no co_await inside one.
        co_return co_await Prepare();
    } catch (const std::exception& error) {
        log.Error("[ChallengePush] Accept challenge failed unexpectedly: {}", error.what());
    }
    // A host whose join code was never published would wait for nobody.
    co_await state_.relay.LeaveRelaySessionAsync(false);
    co_await Fail(kChallengeFailedTitle, kNotCompleted);
}

Task<> ChallengeAcceptance::Prepare() {
    const OnlineContext& online = state_.online;
    // Copied, because the shared status can change during the awaits below, and the role is
    // decided from this id at the end.
    const std::string challengerId = state_.myChallangeStatus.sourceId;
    online.log().Info("[ChallengePush] Accepting a challenge. challengerId={}, myId={}", challengerId,
                      online.PlayerId());
    if (!co_await challengerLobby_.EnsureJoinedPushChallengeLobbyForAcceptAsync()) {
        co_return Drop(kChallengerLobbyGoneMessage);
    }
    if (!state_.lobby.CurrentLobby()) co_return Drop(kNoLobby);

    // An earlier relay session is left before Connect starts or joins another.
    co_await state_.relay.LeaveRelaySessionAsync(false);
    online.channels.AcceptedChallenge.Raise(&state_.manager);
    state_.myChallangeStatus.challangeStatus = challangeStatusValues::accepted;
    handled_.MarkChallengePushHandled(state_.myChallangeStatus.challengeId);
    // Not awaited: connecting goes on without the server's answer, and the backend catches a
    // failed request itself.
    backend_.MarkChallengeConsumedAsync(state_.myChallangeStatus.challengeId, "accepted");
    // The source of a challenge is its challenger, so equal ids mean that the local player sent
    // it.
    co_await Connect(challengerId == online.PlayerId());
}

// Not a coroutine: it returns the task of Host, Join or Fail. `lobby` and `opponent` refer to the
// live lobby, which may change at any await, so Host and Join take their ids by value.
Task<> ChallengeAcceptance::Connect(bool iAmChallenger) {
    const Log& log = state_.online.log();
    const std::optional<wire::Lobby>& lobby = state_.lobby.CurrentLobby();
    const ChallangeStatus& mine = state_.myChallangeStatus;
    // When A has challenged B, A looks up the target B and B looks up the source A.
    const wire::LobbyPlayer* opponent =
        lobby ? lobby->FindPlayer(iAmChallenger ? mine.targetPlayerId : mine.sourceId) : nullptr;
    if (!opponent) {
        log.Error("❌ The opponent is not in the lobby.");
        return Fail(kChallengeUnavailableTitle, kOpponentGone);
    }

    // Must be set before the role starts, as Host passes this status's sourceId to the relay as
    // the one to admit.
    state_._networkOpponentStatus = BuildOpponentStatusForNetworkEvent(*opponent);
    const std::string opponentPlatform = opponent->Value(KeySourcePlatform).value_or("");
    // Each peer works this out for itself from mirrored arguments. The results have to complement
    // each other, or both would host or both would wait for a code.
    const auto [iAmHost, useWs] =
        ChooseRelayRoles(iAmChallenger, state_.online.device.application.platform, opponentPlatform);
    log.Info("🥷 Connecting as {}. opponentPlatform={}, useWs={}", iAmHost ? "host" : "client", opponentPlatform,
             BoolText(useWs));
    return iAmHost ? Host(lobby->id, useWs) : Join(lobby->id, opponent->id);
}

// Every member of the lobby reads the join code; the relay admits only the opponent, and refuses the others itself.
Task<> ChallengeAcceptance::Host(std::string lobbyId, bool useWs) {
    const std::optional<std::string> joinCode =
        co_await state_.relay.StartRelayHostAsync(kMaxConnections, useWs, state_._networkOpponentStatus.sourceId);
    // A missing code and an empty one both count as a failed start.
    if (joinCode.value_or("").empty()) {
        state_.online.log().Error("Failed to start host.");
        co_return co_await Fail(kChallengeFailedTitle, kNotStarted);
    }
    // The acceptance and the join code go out in one update, so a challenger who reacts to the
    // acceptance can find the code at once.
    wire::LobbyDataUpdate entries = AcceptedEntries();
    entries[KEY_RELAYCODE] = joinCode;
    entries[KEY_RELAYWS] = useWs ? "1" : "0";
    for (const char* key : {KeyTargetPlayerId, KeySourceId, KeyChallengeId}) entries[key] = std::nullopt;
    co_await state_.UpdateMyLobbyPlayerDataAsync(lobbyId, entries, "accept-as-host");
}

Task<> ChallengeAcceptance::Join(std::string lobbyId, std::string hostPlayerId) {
    const Log& log = state_.online.log();
    // Written before the wait: a challenger who is to host begins only when it sees this
    // acceptance, and until then there is no code to wait for.
    co_await state_.UpdateMyLobbyPlayerDataAsync(lobbyId, AcceptedEntries(), "accept-as-client");

    const std::optional<RelayMetadata> relay = co_await WaitForJoinCode(lobbyId, hostPlayerId);
    if (!relay) {
        log.Error("❌ Could not find join code from host");
        co_return co_await Fail(kChallengeFailedTitle, kTooLate);
    }
    log.Info("🥷 Joining the relay. joinCode={}, hostWs={}", relay->joinCode, BoolText(relay->hostWs));
    // The client follows the transport the host has published with the code; the `useWs` worked
    // out in Connect goes to Host alone.
    if (!co_await state_.relay.JoinRelayClientAsync(relay->joinCode, relay->hostWs)) {
        log.Error("❌ Failed to join the relay.");
        co_return co_await Fail(kChallengeFailedTitle, kNotJoined);
    }
    log.Info("🥷 The client has started and waits for the connection to be confirmed.");
}

// The local copy costs nothing, but may be stale when the lobby's events have failed.
Task<std::optional<RelayMetadata>> ChallengeAcceptance::WaitForJoinCode(std::string lobbyId, std::string hostPlayerId) {
    std::optional<RelayMetadata> relay;
    // With 12 tries, each after a delay of 1 second, giving up takes at least 12 seconds, plus the
    // time of up to 24 reads from the service.
    for (int tries = 1; !relay && tries <= kJoinCodeTries; ++tries) {
        state_.online.log().Info("🥷 Waiting for the Relay code, try {} of {}.", tries, kJoinCodeTries);
        co_await loop().DelayRealtime(kJoinCodeTrySeconds);
        relay = TryGetRelayMetadataFromLobby(state_.lobby.CurrentLobby(), hostPlayerId);
        // Each further source is asked only when the one before had no code: the local copy, then
        // a query, then a fetch by id.
        if (!relay) relay = co_await ReadJoinCode(lobbyId, hostPlayerId, true);
        if (!relay) relay = co_await ReadJoinCode(lobbyId, hostPlayerId, false);
    }
    co_return relay;
}

Task<std::optional<RelayMetadata>> ChallengeAcceptance::ReadJoinCode(std::string lobbyId, std::string hostPlayerId,
                                                                     bool byQuery) {
    const Log& log = state_.online.log();
    const char* reading = byQuery ? "query" : "refresh";
    // A failed read is logged and gives nothing, so that the next source or try still gets its
    // turn instead of the whole acceptance ending.
    try {
        std::optional<wire::Lobby> lobby;
        if (byQuery) {
            lobby = co_await state_.lobby.QueryLobbyByIdAsync(lobbyId);
        } else {
            lobby = co_await state_.online.services.lobbies.GetLobbyAsync(lobbyId);
        }
        if (auto relay = TryGetRelayMetadataFromLobby(lobby, hostPlayerId)) co_return relay;
        log.Warning("🥷 Host player {} has no relay metadata in {} lobby state.", hostPlayerId,
                    byQuery ? "queried" : "refreshed");
    } catch (const wire::ServiceError& error) {
        log.Warning("⚠️ Failed to {} lobby while waiting for Relay code: {}", reading, error.what());
    } catch (const std::exception& error) {
        log.Warning("⚠️ Unexpected lobby {} failure while waiting for Relay code: {}", reading, DescribeFailure(error));
    }
    co_return std::nullopt;
}

ChallangeStatus ChallengeAcceptance::BuildOpponentStatusForNetworkEvent(const wire::LobbyPlayer& opponent) const {
    // Starts from the local challenge and lays the opponent's lobby data over it; the target
    // fields stay. On the challenger's side this turns the source from the local player into the
    // opponent, as NetworkConnectionEstablished promises on both peers.
    ChallangeStatus status = state_.myChallangeStatus;
    status.sourceId = opponent.id;
    status.sourcePlayerName = opponent.Value(KeySourcePlayerName).value_or(status.sourcePlayerName);
    status.sourceElo = opponent.Value(KeySourceElo).value_or(status.sourceElo);
    status.sourceLevel = opponent.Value(KeySourceLevel).value_or(status.sourceLevel);
    // A player who has sent no challenge need not have this key, and then the local id stays.
    status.challengeId = opponent.Value(KeyChallengeId).value_or(status.challengeId);
    return status;
}

// For a stop before anything was written to the lobby.
void ChallengeAcceptance::Drop(const char* message) {
    // The challenge has not been marked as handled or consumed either, since Prepare does that
    // after both of its checks.
    state_.online.log().Warning("[ChallengePush] {}", message);
    state_.ShowSmallMessageBox(kChallengeUnavailableTitle, message);
    state_.myChallangeStatus = ChallangeStatus::Empty();
}

Task<> ChallengeAcceptance::Fail(const char* title, const char* message) {
    // Shown during the call itself; the returned task covers only the reset.
    state_.ShowSmallMessageBox(title, message);
    return state_.ResetMyChallangeStatus();
}

}  // namespace vantor
