#include "online/challenge/ChallengeState.h"

#include <algorithm>

#include "base/Text.h"
#include "cloud/Services.h"
#include "engine/scene/GameEvent.h"
#include "online/lobby/LobbyManager.h"
#include "online/lobby/LobbyRecords.h"
#include "online/relay/RelayManager.h"

namespace vantor {
namespace {

using enum challangeStatusValues;

constexpr const char* kTransientKeys[] = {KeyTargetPlayerId, KeySourceId, KeyChallengeId, KEY_RELAYCODE, KEY_RELAYWS};

bool IsMissing(const wire::Lobby& lobby, const std::string& playerId) {
    return !playerId.empty() && !lobby.FindPlayer(playerId);
}

bool HasLostOpponent(const ChallangeStatus& challenge, const wire::Lobby& lobby, const std::string& myId) {
    const wire::LobbyPlayer* me = lobby.FindPlayer(myId);
    switch (challenge.challangeStatus) {
        case challanging:
            // The receiver of a push challenge has yet to come. Only a live one is written into the lobby.
            return me && me->Value(KeySourceStatus) == StatusChallanging && IsMissing(lobby, challenge.targetPlayerId);
        case challanged:
            // The sender of a push challenge waits in a lobby of their own and was never in this one.
            return IsMissing(lobby, challenge.sourceId) &&
                   (challenge.sourceLobbyId.empty() || challenge.sourceLobbyId == lobby.id);
        case accepted:
        case inProgress:
            return IsMissing(lobby, challenge.targetPlayerId) || IsMissing(lobby, challenge.sourceId);
        default:
            return false;
    }
}

}  // namespace

ChallengeState::ChallengeState(Component& manager, const OnlineContext& online, LobbyManager& lobby,
                               RelayManager& relay, ChallangeStatus& myChallangeStatus)
    : TaskOwner(online.loop()),
      manager(manager),
      online(online),
      lobby(lobby),
      relay(relay),
      myChallangeStatus(myChallangeStatus) {}

void ChallengeState::BeginOutgoing(const std::string& targetPlayerId, const std::string& targetName,
                                   const std::string& challengeId) {
    const PublishedProfile me = PublishedProfileOf(online);
    myChallangeStatus = {.challangeStatus = challanging,
                         .targetPlayerId = targetPlayerId,
                         .targetPlayerName = targetName,
                         .sourcePlayerName = me.name,
                         .sourceId = online.PlayerId(),
                         .sourceElo = me.elo,
                         .sourceLevel = me.level,
                         .challengeId = challengeId,
                         .sourceLobbyId = lobby.CurrentLobbyId()};
}

void ChallengeState::RaiseRecievedChallange() const {
    online.channels.RecievedChallange.Raise(&manager, myChallangeStatus);
}

Task<> ChallengeState::ResetMyChallangeStatus() {
    if (!lobby.CurrentLobby()) co_return;
    const std::string lobbyId = lobby.CurrentLobbyId();
    if (co_await TryResetIn(lobbyId)) co_return ForgetChallenge();
    // Until it lands, the others see the player as the lobby shows it, "accepted" after a game, and the same
    // challenger's next challenge would be taken for the one already prompted.
    dueReset_ = DueReset{lobbyId, myChallangeStatus};
    if (!resetRetry_.IsRunning()) resetRetry_ = RetryResetAsync();
}

Task<bool> ChallengeState::TryResetIn(std::string lobbyId) {
    const wire::LobbyData status = AvailablePlayerData(online);
    try {
        for (const std::string key : kTransientKeys) {
            const wire::LobbyDataUpdate deletion{{key, std::nullopt}};
            co_await UpdateMyLobbyPlayerDataAsync(lobbyId, deletion, "reset-transient-player-data:" + key);
        }
        co_await UpdateMyLobbyPlayerDataAsync(lobbyId, {status.begin(), status.end()}, "reset-challenge-status");
    } catch (const std::exception& error) {
        online.log().Error("❌ Failed to reset player status after per-key cleanup attempt: {}", error.what());
        co_return false;
    }
    co_return true;
}

void ChallengeState::ForgetChallenge() {
    ClearMyChallangeStatus();
    _networkOpponentStatus = ChallangeStatus::Empty();
    _lastRaisedFromSourceId.reset();
    _networkConnectionEstablishedRaised = false;
    online.log().Info("🧹 Player challangestatus reset");
}

// A server that refuses a connection which has sent too much does so for a minute; a break in the connection costs
// the place in the lobby, and the lobby that is found again has the player "available" from the join.
Task<> ChallengeState::RetryResetAsync() {
    for (double delay = kResetRetryFirstSeconds; IsResetDue(); delay = std::min(delay * 2, kResetRetryLongestSeconds)) {
        co_await loop().DelayRealtime(delay);
        if (!IsResetDue()) break;
        const DueReset due = *dueReset_;
        if (!co_await TryResetIn(due.lobbyId)) continue;
        // A question that has come meanwhile is the player's to answer.
        if (lobby.CurrentLobbyId() == due.lobbyId && myChallangeStatus == due.record) ForgetChallenge();
        break;
    }
    dueReset_.reset();
}

// A question writes nothing to the lobby; a send, an answer or an acceptance writes what comes after the reset.
bool ChallengeState::IsResetDue() const {
    if (!dueReset_ || lobby.CurrentLobbyId() != dueReset_->lobbyId) return false;
    return myChallangeStatus == dueReset_->record || myChallangeStatus.challangeStatus == challanged;
}

void ChallengeState::ForgetChallengeOfLobby(const std::string& lobbyId) {
    const bool waitsElsewhere = myChallangeStatus.challangeStatus == challanged &&
                                !myChallangeStatus.sourceLobbyId.empty() && myChallangeStatus.sourceLobbyId != lobbyId;
    if (!waitsElsewhere) ClearMyChallangeStatus();
}

void ChallengeState::ClearMyChallangeStatus() {
    if (myChallangeStatus.challangeStatus == challanged) online.ports.closeChallengeQuestion();
    myChallangeStatus = ChallangeStatus::Empty();
}

Task<bool> ChallengeState::ResetChallengeStatusIfRelevantPlayerMissingAsync(wire::Lobby changed, std::string reason) {
    const ChallangeStatus& mine = myChallangeStatus;
    if (!HasLostOpponent(mine, changed, online.PlayerId())) co_return false;
    online.log().Info(
        "[ChallengeManager] Relevant challenge player missing from lobby. Resetting challenge status. reason={}, "
        "status={}, targetPlayerId={}, targetPlayerMissing={}, sourceId={}, sourcePlayerMissing={}",
        reason, ToString(mine.challangeStatus), mine.targetPlayerId, BoolText(IsMissing(changed, mine.targetPlayerId)),
        mine.sourceId, BoolText(IsMissing(changed, mine.sourceId)));
    co_await ResetMyChallangeStatus();
    co_return true;
}

Task<> ChallengeState::UpdateMyLobbyPlayerDataAsync(std::string lobbyId, wire::LobbyDataUpdate data,
                                                    std::string context) {
    if (data.empty()) co_return;
    if (data.size() > MaxLobbyPlayerDataPropertiesPerUpdate) {
        const std::string message =
            fmt::format("[ChallengePush] Lobby player data update blocked before request. context={}, count={}, max={}",
                        context, data.size(), MaxLobbyPlayerDataPropertiesPerUpdate);
        online.log().Error(message);
        throw std::logic_error(message);
    }
    std::vector<std::string> keys;
    for (const auto& [key, value] : data) keys.push_back(key);
    online.log().Info("[ChallengePush] Updating lobby player data. context={}, count={}, keys={}", context, data.size(),
                      Join(keys, ","));
    co_await online.services.lobbies.UpdatePlayerAsync(lobbyId, online.PlayerId(), data);
}

bool ChallengeState::IsNetworkGameAlreadyActive() const {
    return online.ports.game.IsBeingPlayed() || relay.Network().IsListening();
}

void ChallengeState::ShowSmallMessageBox(const std::string& title, const std::string& message) const {
    if (online.ports.showInfoBox) return online.ports.showInfoBox(title, message);
    online.log().Warning("[ChallengePush] There is no message box to show this in. title={}, message={}", title,
                         message);
}

}  // namespace vantor
