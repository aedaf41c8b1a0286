/*
 * Carries a challenge through the lobby data of both players. SendChallenge records it in the
 * shared myChallangeStatus, writes it to the service and reads it back for the log. On the other
 * side CheckForIncomingChallenges copies a matching entry into that player's own record and raises
 * the prompt. CheckForAcceptedChallenges then waits for the target's status to turn to accepted
 * and hands over to ChallengeAcceptance. Both checks may run on the same lobby again and again, so
 * guards keep them from prompting or logging twice for one unchanged entry.
 */
#include "online/challenge/ChallengeExchange.h"

#include "base/TypeName.h"
#include "cloud/Services.h"
#include "online/challenge/ChallengeAcceptance.h"
#include "online/challenge/ChallengeState.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/NetworkGameProtocol.h"

namespace vantor {

using wire::Lobby;
using wire::LobbyPlayer;

ChallengeExchange::ChallengeExchange(ChallengeState& state, ChallengeAcceptance& acceptance)
    : TaskOwner(state.loop()), state_(state), acceptance_(acceptance) {}

// Stops at the first check that fails and logs it. A target who is not in the lobby arrives at the
// last check as null and is treated like a player without a protocol version.
bool ChallengeExchange::MayChallenge(const std::string& targetPlayerId) const {
    const Log& log = state_.online.log();
    const std::optional<Lobby>& lobby = state_.lobby.CurrentLobby();
    if (!lobby) {
        log.Error("❌ SendChallenge: No CurrentLobby.");
    } else if (targetPlayerId.empty()) {
        log.Error("❌ SendChallenge: targetPlayerId is null/empty.");
    } else if (targetPlayerId == state_.online.PlayerId()) {
        log.Warning("⚠️ SendChallenge: Cannot challenge yourself.");
    } else if (const LobbyPlayer* target = lobby->FindPlayer(targetPlayerId);
               !IsPlayerNetworkProtocolCompatible(target)) {
        log.Warning("[NetworkGame] Cannot challenge incompatible client. targetId={}, {}", targetPlayerId,
                    DescribeProtocolMismatch(target));
    } else {
        return true;
    }
    return false;
}

// False means that a check or the write failed. A failed or mismatching read-back is only logged,
// and the result stays true.
Task<bool> ChallengeExchange::SendChallenge(std::string targetPlayerId, std::string targetName,
                                            std::string challengeId) {
    const Log& log = state_.online.log();
    if (!MayChallenge(targetPlayerId)) co_return false;
    if (challengeId.empty()) {
        challengeId = CreateChallengeId(loop().clock().UtcNow(), state_.online.PlayerId(), targetPlayerId);
    }
    // The record says "challanging" before the write starts, so checks that run during the wait
    // already see the challenge.
    state_.BeginOutgoing(targetPlayerId, targetName, challengeId);

    // A copy, because myChallangeStatus can change while the write is awaited, and the read-back
    // must ask for the lobby that was written to.
    const ChallangeStatus sent = state_.myChallangeStatus;
    const wire::LobbyDataUpdate entries{
        {KeySourceStatus, StatusChallanging}, {KeyTargetPlayerId, sent.targetPlayerId},
        {KeySourceId, sent.sourceId},         {KeySourcePlayerName, sent.sourcePlayerName},
        {KeySourceElo, sent.sourceElo},       {KeySourceLevel, sent.sourceLevel},
        {KeyChallengeId, sent.challengeId},   {KeyNetworkProtocol, NetworkGameProtocol::CurrentVersionString()}};
    // Besides service errors, the update throws std::logic_error when it has more keys than one
    // update may hold. The second handler turns that into false too.
    try {
        co_await state_.UpdateMyLobbyPlayerDataAsync(sent.sourceLobbyId, entries, "send-challenge");
    } catch (const wire::ServiceError& error) {
        log.Error("❌ Failed to send challenge: {}", error.what());
        co_return false;
    } catch (const std::exception& error) {
        log.Error("❌ Failed to send challenge with unexpected exception: {}", DescribeFailure(error));
        co_return false;
    }
    co_await ReadBack(sent.sourceLobbyId, targetPlayerId);
    log.Info("🥷✅ Challenge sent → targetId={}, targetName={}", targetPlayerId, targetName);
    co_return true;
}

Task<> ChallengeExchange::ReadBack(std::string lobbyId, std::string targetPlayerId) {
    const Log& log = state_.online.log();
    try {
        const Lobby lobby = co_await state_.online.services.lobbies.GetLobbyAsync(lobbyId);
        const LobbyPlayer* me = lobby.FindPlayer(state_.online.PlayerId());
        // A player who is no longer in the lobby reads as two empty values, which ends in the
        // mismatch warning.
        const std::string status = me ? me->Value(KeySourceStatus).value_or("") : "";
        const std::string target = me ? me->Value(KeyTargetPlayerId).value_or("") : "";
        if (status == StatusChallanging && target == targetPlayerId) co_return;
        log.Warning(
            "⚠️ Challenge write-back mismatch. expectedStatus={}, actualStatus={}, expectedTarget={}, actualTarget={}",
            StatusChallanging, status, targetPlayerId, target);
    } catch (const wire::ServiceError& error) {
        log.Warning("⚠️ Challenge sent, but read-back confirmation failed: {}", error.what());
    } catch (const std::exception& error) {
        log.Warning("⚠️ Challenge sent, but read-back confirmation threw {}", DescribeFailure(error));
    }
}

void ChallengeExchange::Deny() {
    // The local record changes even outside a lobby. A denied challenge no longer counts as under
    // way for the lobby.
    state_.myChallangeStatus.challangeStatus = challangeStatusValues::denied;
    if (!state_.lobby.CurrentLobby()) return;
    state_.UpdateMyLobbyPlayerDataAsync(state_.lobby.CurrentLobbyId(), {{KeySourceStatus, StatusDenied}}, "deny");
}

bool ChallengeExchange::IsChallengingMe(const LobbyPlayer& player) {
    const std::string& myId = state_.online.PlayerId();
    // Without a player id there is nobody to be challenged, and an empty target in an entry must
    // not match an empty id.
    if (myId.empty() || player.id == myId) return false;
    if (player.Value(KeySourceStatus) != StatusChallanging || player.Value(KeyTargetPlayerId) != myId) return false;

    // The silent checks come first, so only entries aimed at this player reach the ones that log.
    if (!IsPlayerNetworkProtocolCompatible(&player)) {
        NoteIgnored(player, fmt::format("[NetworkGame] Ignoring incompatible incoming challenge from {}. {}", player.id,
                                        DescribeProtocolMismatch(&player)));
        return false;
    }
    // The service vouches for the player's id, but for nothing that the player wrote.
    if (player.Value(KeySourceId) != player.id) {
        NoteIgnored(player,
                    fmt::format("[NetworkGame] Ignoring a challenge from {} that names another sender.", player.id));
        return false;
    }
    return true;
}

// An entry is what the checks read of it and why it fails them: one that changes is logged anew.
void ChallengeExchange::NoteIgnored(const LobbyPlayer& player, std::string why) {
    std::string entry = why;
    for (const char* key : {KeySourceId, KeyNetworkProtocol, KeyChallengeId}) {
        entry += '\n' + player.Value(key).value_or("");
    }
    // A new player starts with an empty string, which no entry equals because each holds three
    // line breaks. The same entry seen on ten polls is logged once; a new challenge id in it logs
    // it again.
    std::string& logged = ignoredEntries_[player.id];
    if (logged == entry) return;
    logged = std::move(entry);
    state_.online.log().Warning(why);
}

void ChallengeExchange::CheckForIncomingChallenges(const Lobby& lobby) {
    // A copy, because whoever answers the channel may change the current lobby.
    const Lobby seen = lobby;  // NOLINT(performance-unnecessary-copy-initialization)
    // Players who have left are dropped, so one who returns with the same bad entry is logged
    // again.
    std::erase_if(ignoredEntries_, [&](const auto& ignored) { return !seen.FindPlayer(ignored.first); });
    for (const LobbyPlayer& player : seen.players) {
        // For challenger "A" and local player "B" the key is "A->B". While it is the last one
        // raised, the entry that stays in the lobby does not prompt again; a completed reset or
        // entering a lobby clears it.
        const std::string guardKey = player.id + "->" + state_.online.PlayerId();
        if (!IsChallengingMe(player) || guardKey == state_._lastRaisedFromSourceId) continue;

        ChallangeStatus& mine = state_.myChallangeStatus;
        mine.challangeStatus = challangeStatusValues::challanged;
        mine.targetPlayerId = state_.online.PlayerId();
        mine.sourceId = player.id;
        mine.sourcePlayerName = player.Value(KeySourcePlayerName).value_or("");
        mine.sourceElo = player.Value(KeySourceElo).value_or("");
        mine.sourceLevel = player.Value(KeySourceLevel).value_or("");
        mine.challengeId = player.Value(KeyChallengeId).value_or("");
        // Left over from a push challenge, another lobby would be where the acceptance looks for this challenger.
        if (mine.sourceLobbyId != seen.id) mine.sourceLobbyId.clear();
        state_.online.log().Info("⚔ Received challenge from {} ({}) via lobbyId={}", mine.sourcePlayerName, player.id,
                                 seen.id);
        // Set before the event, so a check started by whoever answers it does not raise the same
        // challenge again. The record is filled by then, as it is what the event carries.
        state_._lastRaisedFromSourceId = guardKey;
        state_.RaiseRecievedChallange();
    }
}

void ChallengeExchange::CheckForAcceptedChallenges(const Lobby& lobby) {
    const ChallangeStatus& mine = state_.myChallangeStatus;
    // An acceptance takes several polls, and the target's "accepted" stays visible meanwhile. This
    // test keeps a later poll from starting it again.
    if (acceptance_.IsInFlight() || mine.challangeStatus != challangeStatusValues::challanging) return;
    const LobbyPlayer* target = lobby.FindPlayer(mine.targetPlayerId);
    // Not an error: the receiver of a push challenge may still have to come to this lobby.
    if (!target) return;

    if (!IsPlayerNetworkProtocolCompatible(target)) {
        state_.online.log().Warning("[NetworkGame] Accepted challenge target is incompatible. targetId={}, {}",
                                    target->id, DescribeProtocolMismatch(target));
        state_.ResetMyChallangeStatus();
    } else if (target->Value(KeySourceStatus) == StatusAccepted) {
        state_.online.log().Info("🥷 Target accepted challenge. Starting Relay negotiation with {}.", target->id);
        acceptance_.AcceptChallenge();
    }
}

Task<> ChallengeExchange::RefreshLobbyAndCheckForIncomingChallengesAsync() {
    if (_incomingChallengeRefreshInFlight || !state_.lobby.CurrentLobby()) co_return;
    _incomingChallengeRefreshInFlight = true;
    // The guard clears the flag on every way out, also when an exception other than ServiceError
    // leaves the coroutine. A flag left set would end all later refreshes.
    const ScopeGuard done = Finally([this] { _incomingChallengeRefreshInFlight = false; });
    try {
        const Lobby lobby = co_await state_.online.services.lobbies.GetLobbyAsync(state_.lobby.CurrentLobbyId());
        // The player may have left it meanwhile.
        if (lobby.id != state_.lobby.CurrentLobbyId() || !lobby.FindPlayer(state_.online.PlayerId())) co_return;
        CheckForIncomingChallenges(lobby);
        CheckForAcceptedChallenges(lobby);
    } catch (const wire::ServiceError& error) {
        state_.online.log().Warning("⚠️ Failed to refresh lobby while checking incoming challenges: {}", error.what());
    }
}

}  // namespace vantor
