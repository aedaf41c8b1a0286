/*
 * Takes an opened challenge notification through to a prompt, an explanation or a dismissal. The
 * handler drops ids that are missing or already handled, waits for sign-in, turns away a player
 * who is in a network game, and prefers the server's record to the payload. Prompt then fills the
 * shared local record and has the challenger's lobby checked against it. The endings differ in
 * what is remembered: Explain alone leaves the id unhandled, while Dismiss and a raised prompt
 * mark it and report it to the backend.
 */
#include "online/challenge/OpenedNotifications.h"

#include <algorithm>

#include "account/ServiceName.h"
#include "base/Text.h"
#include "cloud/Services.h"
#include "online/challenge/ChallengeBackend.h"
#include "online/challenge/ChallengeState.h"
#include "online/challenge/ChallengerLobby.h"
#include "online/challenge/HandledChallenges.h"
#include "online/lobby/LobbyManager.h"
#include "online/lobby/LobbyRecords.h"

namespace vantor {
namespace {

constexpr auto kNotSignedIn = "Sign in is still starting. Please open the challenge again in a moment.";
constexpr auto kNoLongerAvailable = "This challenge is no longer available.";
constexpr auto kLobbyMissing = "This challenge cannot be accepted because the challenger lobby is missing.";

// The server's values replace those of the payload field by field, and an empty one leaves the
// payload's in place. The challenge id is not taken over, since the lookup was made with it.
void TakeOver(const wire::PendingChallengeRecord& record, PendingChallengeNotification& challenge) {
    const auto take = [](const std::string& value, std::string& field) {
        if (!value.empty()) field = value;
    };
    take(record.senderPlayerId, challenge.SenderPlayerId);
    take(record.senderPlayerName, challenge.SenderName);
    take(record.senderElo, challenge.SenderElo);
    take(record.senderLevel, challenge.SenderLevel);
    take(record.senderLobbyId, challenge.SenderLobbyId);
}

}  // namespace

OpenedNotifications::OpenedNotifications(ChallengeState& state, ChallengerLobby& challengerLobby,
                                         HandledChallenges& handled, ChallengeBackend& backend)
    : TaskOwner(state.loop()), state_(state), challengerLobby_(challengerLobby), handled_(handled), backend_(backend) {}

Task<> OpenedNotifications::HandleChallengePushNotificationOpenedAsync(PendingChallengeNotification notification) {
    const Log& log = state_.online.log();
    const std::string id = notification.ChallengeId;
    if (id.empty()) co_return log.Warning("[ChallengePush] Ignoring a notification without a challengeId.");
    if (handled_.IsChallengePushHandled(id)) {
        co_return log.Info("[ChallengePush] Duplicate challenge ignored. challengeId={}", id);
    }
    // Only a warning, because the server's record may still supply the sender further down.
    if (notification.SenderPlayerId.empty()) log.Warning("[ChallengePush] The notification {} names no sender.", id);
    log.Info(
        "[ChallengePushTrace] Handling a notification. challengeId={}, senderPlayerId={}, senderLobbyId={}, "
        "authSignedIn={}, authPlayerId={}",
        id, notification.SenderPlayerId, notification.SenderLobbyId,
        BoolText(state_.online.services.authentication.IsSignedIn()), state_.online.PlayerId());

    // The steps below need the player's id, which Prompt writes into the record as the target, so
    // they have to wait for sign-in.
    if (!co_await WaitForAuthenticationReadyAsync(ChallengePushAuthenticationWaitMilliseconds)) {
        co_return Explain(id, kNotSignedIn);
    }
    // Unlike the sign-in case, this marks the challenge as handled, so opening the notification
    // again does nothing.
    if (state_.IsNetworkGameAlreadyActive()) co_return Dismiss(id, kAlreadyInGameMessage);

    const auto record = co_await backend_.GetPendingChallengeRecordFromCloudCodeAsync(id);
    // A record with an empty id counts as none. The payload alone is then enough only if it names
    // a lobby in which the challenger can be looked up.
    if (record && !record->challengeId.empty()) {
        TakeOver(*record, notification);
    } else if (notification.SenderLobbyId.empty()) {
        co_return Explain(id, kNoLongerAvailable);
    } else {
        log.Warning("[ChallengePush] There is no record of {}; the payload and the sender lobby are used instead.", id);
    }
    co_await Prompt(notification);
}

Task<> OpenedNotifications::Prompt(PendingChallengeNotification challenge) {
    const std::string& id = challenge.ChallengeId;
    // A reference on purpose: after the wait below it shows whatever another notification has
    // written, which the id comparison relies on.
    ChallangeStatus& mine = state_.myChallangeStatus;
    // Must be filled before the lobby check, which reads the lobby and the sender from this record
    // rather than from the parameter.
    mine = {.challangeStatus = challangeStatusValues::challanged,
            .targetPlayerId = state_.online.PlayerId(),
            .targetPlayerName = PublishedProfileOf(state_.online).name,
            // The server gives the name as it knows it, with the locale and digits that a leaderboard row drops.
            .sourcePlayerName = DecodeServicePlayerName(challenge.SenderName),
            .sourceId = challenge.SenderPlayerId,
            .sourceElo = challenge.SenderElo,
            .sourceLevel = challenge.SenderLevel,
            .challengeId = id,
            .sourceLobbyId = challenge.SenderLobbyId};
    state_.online.log().Info(
        "[ChallengePush] Notification opened for challengeId={}, senderPlayerId={}, senderName={}, senderElo={}, "
        "senderLevel={}, senderLobbyId={}",
        id, mine.sourceId, mine.sourcePlayerName, mine.sourceElo, mine.sourceLevel, mine.sourceLobbyId);

    const char* obstacle = nullptr;
    // With no lobby on either side there is nowhere to play. If only the challenger's is unknown,
    // the check below gives true at once and the prompt goes ahead.
    if (!state_.lobby.CurrentLobby() && challenge.SenderLobbyId.empty()) {
        obstacle = kLobbyMissing;
    } else if (!co_await challengerLobby_.TryRefreshPushChallengeFromSenderLobbyAsync()) {
        obstacle = kChallengerLobbyGoneMessage;
    }

    // Challenges that have waited for the player arrive together. The last one has the record and gets the prompt.
    if (mine.challengeId != id) {
        // This challenge has lost the record to another one, so it is closed without a message
        // box, and the record is left to its new owner.
        handled_.MarkChallengePushHandled(id);
        backend_.MarkChallengeConsumedAsync(id, "dismissed");
    } else if (obstacle) {
        Dismiss(id, obstacle);
        // Emptied so that the refused challenge does not stay in the record as one that could
        // still be answered.
        mine = ChallangeStatus::Empty();
    } else {
        // Marked before the prompt is raised, so the same notification opened again while the
        // question is showing is ignored as a duplicate.
        handled_.MarkChallengePushHandled(id);
        state_.RaiseRecievedChallange();
        backend_.MarkChallengeConsumedAsync(id, "opened");
    }
}

Task<bool> OpenedNotifications::WaitForAuthenticationReadyAsync(int timeoutMilliseconds) {
    cloud::AuthenticationClient& authentication = state_.online.services.authentication;
    if (authentication.IsSignedIn()) co_return true;
    const CompletionSource<> signedIn;
    const Connection notice = authentication.onSignedIn.Connect([signedIn] { signedIn.TrySetResult(); });
    // Whichever comes first ends the wait. A timeout of 2500 gives 2.5 seconds, and zero or a
    // negative one is raised to 1 millisecond.
    co_await FirstOf(signedIn.GetTask(), loop().DelayRealtime(std::max(1, timeoutMilliseconds) / 1000.0));
    // Asked afresh, as FirstOf also ends on the timeout; a sign-in that completes just then still
    // counts.
    co_return authentication.IsSignedIn();
}

// The challenge stays unhandled, so its notification can be opened again.
void OpenedNotifications::Explain(const std::string& challengeId, const char* message) const {
    state_.online.log().Warning("[ChallengePush] {} challengeId={}", message, challengeId);
    state_.ShowSmallMessageBox(kChallengeUnavailableTitle, message);
}

void OpenedNotifications::Dismiss(const std::string& challengeId, const char* message) {
    Explain(challengeId, message);
    handled_.MarkChallengePushHandled(challengeId);
    backend_.MarkChallengeConsumedAsync(challengeId, "dismissed");
}

}  // namespace vantor
