/*
 * Takes push payloads from any thread to the main thread, sorts them by their type and passes
 * challenges and answers to the receiver. The receiver is looked up anew each time, since it may
 * not exist yet. A challenge that finds none goes into a single slot, which
 * DeliverPendingChallengeNotificationAsync empties once a receiver is there; an answer in the same
 * position is dropped. Deliveries from both paths end in the same task, which logs failures.
 */
#include "account/push/ChallengeInbox.h"

#include "base/Text.h"
#include "cloud/AuthenticationClient.h"
#include "engine/device/Device.h"
#include "wire/messages/Push.h"

namespace vantor {
namespace {

std::string BuildPayloadKeysLog(const cloud::PushPayload& payload) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : payload) keys.push_back(key);
    return keys.empty() ? "(none)" : Join(keys, ", ");
}

// A missing key and an empty value both read as empty text, so callers need only one check.
std::string GetPayloadString(const cloud::PushPayload& payload, const std::string& key) {
    const auto found = payload.find(key);
    return found == payload.end() ? "" : found->second;
}

}  // namespace

ChallengeInbox::ChallengeInbox(const cloud::AuthenticationClient& authentication, const Device& device,
                               FindReceiver findReceiver)
    : TaskOwner(authentication.loop()),
      authentication_(authentication),
      device_(device),
      findReceiver_(std::move(findReceiver)) {}

// The lambda holds its own copy of the payload, because a posted action may run after the caller's
// payload is gone. It also catches exceptions itself, since a posted action has no caller here to
// catch them.
void ChallengeInbox::OnRemoteNotificationReceived(const cloud::PushPayload& payload) {
    // The log belongs to the main thread too.
    PostToMainThread([this, payload] {
        const Log& log = loop().log();
        log.Info("[PushNotifications] Remote notification received.");
        log.Info("[PushNotifications] Payload keys received: {}", BuildPayloadKeysLog(payload));
        try {
            HandleRemoteNotificationReceivedOnMainThread(payload);
        } catch (const std::exception& error) {
            log.Error("[ChallengePush] Foreground notification handling failed: {}", error.what());
        }
    });
}

// Runs the action at once on the main thread, and posts it from any other. The posted action uses
// this object, so it first checks the weak pointer, on the main thread, and does nothing if the
// inbox has been destroyed in the meantime.
void ChallengeInbox::PostToMainThread(std::function<void()> action) {
    if (loop().IsMainThread()) return action();
    loop().Post([alive = alive_, action = std::move(action)] {
        if (!alive.expired()) action();
    });
}

void ChallengeInbox::HandleRemoteNotificationReceivedOnMainThread(const cloud::PushPayload& payload) {
    const Log& log = loop().log();
    log.Info("[PushNotifications] Handling the notification on the main thread. isFocused={}, platform={}",
             BoolText(device_.IsFocused()), device_.application.platform);
    for (const auto& [key, value] : payload) log.Info("[PushNotifications] Payload: {}={}", key, value);

    // Answers are taken out first and always return here, so they never reach the slot for pending
    // challenges.
    if (EqualsIgnoreCase(GetPayloadString(payload, "type"), wire::kChallengeAnswerType)) {
        // Nothing waits for an answer while there is no challenge manager.
        ChallengeNotificationReceiver* receiver = findReceiver_();
        if (receiver)
            receiver->OnChallengePushAnswered(GetPayloadString(payload, "challengeId"),
                                              GetPayloadString(payload, "status"));
        return;
    }
    const auto challenge = ReadChallenge(payload);
    if (!challenge) return;
    if (ChallengeNotificationReceiver* receiver = findReceiver_()) {
        Trace("Delivering notification to ChallengeManager.", *challenge);
        // Not awaited, so this method can return while the delivery is suspended. The challenge is
        // therefore passed by value: the local one ends with this method.
        DeliverChallengeNotificationAsync(*receiver, *challenge);
    } else {
        Trace("ChallengeManager not ready; caching notification.", *challenge);
        CachePendingChallengeNotification(*challenge);
    }
}

// Gives nothing for another type or an empty challengeId, and the caller then stops. An empty
// senderPlayerId or senderName only causes a warning, and the challenge is still delivered; the
// other fields may be empty without notice.
std::optional<PendingChallengeNotification> ChallengeInbox::ReadChallenge(const cloud::PushPayload& payload) const {
    const Log& log = loop().log();
    const auto text = [&](const char* key) { return GetPayloadString(payload, key); };
    if (!EqualsIgnoreCase(text("type"), wire::kChallengeType)) {
        log.Info("[PushNotifications] Ignoring non-challenge notification. type={}", text("type"));
        return std::nullopt;
    }

    // The values fill the record by position, so their order has to follow the order of its
    // fields.
    PendingChallengeNotification challenge{text("challengeId"), text("senderPlayerId"), text("senderName"),
                                           text("senderElo"),   text("senderLevel"),    text("senderLobbyId")};
    const std::string& id = challenge.ChallengeId;
    log.Info("[ChallengePush] challengeId parsed: {}, senderLobbyId={}", id, challenge.SenderLobbyId);
    if (id.empty()) {
        log.Warning("[ChallengePush] Ignoring challenge notification because challengeId is empty.");
        return std::nullopt;
    }
    for (const char* key : {"senderPlayerId", "senderName"}) {
        if (text(key).empty())
            log.Warning("[ChallengePush] Challenge notification {} is empty. challengeId={}", key, id);
    }
    return challenge;
}

// Overwrites what the slot holds: if challenges A and B arrive before there is a receiver, only B
// is delivered later.
void ChallengeInbox::CachePendingChallengeNotification(PendingChallengeNotification challenge) {
    pendingChallengeNotification = std::move(challenge);
    loop().log().Warning(
        "[ChallengePush] Pending notification cached because ChallengeManager is not ready. challengeId={}",
        pendingChallengeNotification->ChallengeId);
}

Task<> ChallengeInbox::DeliverPendingChallengeNotificationAsync() {
    const Log& log = loop().log();
    // Looked up before the slot is touched, so that without a receiver the challenge stays cached
    // for the next call.
    ChallengeNotificationReceiver* receiver = findReceiver_();
    if (!receiver) {
        log.Info("[PushNotifications] No ChallengeManager available for pending challenge notification delivery.");
        co_return;
    }
    // Emptied before the await, so a second call during the delivery finds nothing and cannot
    // deliver the same challenge twice.
    const auto challenge = std::exchange(pendingChallengeNotification, std::nullopt);
    if (!challenge) co_return;
    log.Info("[ChallengePush] Pending notification delivered. challengeId={}", challenge->ChallengeId);
    Trace("Delivering cached notification to ChallengeManager.", *challenge);
    co_await DeliverChallengeNotificationAsync(*receiver, *challenge);
}

// Catches here because one caller does not await it, and a failure would otherwise go unlogged
// there. A challenge whose delivery fails is not put back into the slot.
Task<> ChallengeInbox::DeliverChallengeNotificationAsync(ChallengeNotificationReceiver& receiver,
                                                         PendingChallengeNotification challenge) {
    try {
        co_await receiver.HandleChallengePushNotificationOpenedAsync(std::move(challenge));
    } catch (const std::exception& error) {
        loop().log().Error("[ChallengePush] Challenge notification delivery failed: {}", error.what());
    }
}

// Logs the sign-in state beside the challenge, so that each step shows which player, if any, was
// signed in at that moment.
void ChallengeInbox::Trace(std::string_view what, const PendingChallengeNotification& challenge) const {
    loop().log().Info(
        "[ChallengePushTrace] {} challengeId={}, senderPlayerId={}, senderLobbyId={}, authSignedIn={}, authPlayerId={}",
        what, challenge.ChallengeId, challenge.SenderPlayerId, challenge.SenderLobbyId,
        BoolText(authentication_.IsSignedIn()), authentication_.PlayerId());
}

}  // namespace vantor
