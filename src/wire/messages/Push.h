// Push notifications, and the cloud module that sends them for challenges. Times are round-trip UTC texts.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/Record.h"

namespace vantor::wire {

// The answer is the device token. Notifications that have been waiting come with it.
struct RegisterForPush {
    // Notifications carry no Reply, while the requests do: this one is answered with the token
    // itself, as a plain text and not a record.
    static constexpr auto kName = "push.register";
    using Reply = std::string;
};
VANTOR_RECORD(RegisterForPush)

struct PushNotification {
    // An event, not an operation: it has a name to be told apart by, but no Reply, since nobody
    // answers it.
    static constexpr auto kName = "push.notification";
    // Keys and values are both texts, so a number or a time in it has to be written out as one.
    // The key "type" tells what the other keys mean.
    std::map<std::string, std::string> payload;
};
VANTOR_RECORD(PushNotification, payload)

// The payload's "type" of a challenge, and of the notice to its sender that the receiver has declined or dismissed it,
// which carries "challengeId" and "status".
constexpr auto kChallengeType = "challenge";
constexpr auto kChallengeAnswerType = "challengeAnswer";

// The requests below have a kFunction in place of a kName: they are functions of this module, and
// CallFunction is the operation with a place for both names.
constexpr auto kChallengePushModule = "ChallengePushModule";

struct ChallengePushCreateResponse {
    // The challenge and its push are reported apart, so a reader must not take a filled-in
    // challenge as proof that the receiver was notified.
    std::string challengeId;
    std::string receiverPlayerId;
    std::string receiverPlayerName;
    std::string createdUtc;
    std::string expiresUtc;
    // Empty: the server keeps challenges outside the cloud save, where they cannot fill up the receiver's.
    std::string storedCloudSaveKey;
    // Read the first two together: false and false means that no push was tried, true and false
    // that one was tried and failed. Both start as false, so a reply that leaves them out claims
    // nothing.
    bool pushSendAttempted = false;
    bool pushSendSucceeded = false;
    bool pushTokenInvalidated = false;
    // A text, so that it can stay empty when there is no code to tell.
    std::string pushSendStatusCode;
    std::string pushSendError;
};
VANTOR_RECORD(ChallengePushCreateResponse, challengeId, receiverPlayerId, receiverPlayerName, createdUtc, expiresUtc,
              storedCloudSaveKey, pushSendAttempted, pushSendSucceeded, pushTokenInvalidated, pushSendStatusCode,
              pushSendError)

struct CreateChallengeRequest {
    static constexpr auto kFunction = "CreateChallengeRequest";
    using Reply = ChallengePushCreateResponse;
    // The id is part of the request, so the caller must have one before it calls. There is no
    // player id for the sender, though PendingChallengeRecord has one: the caller states only the
    // name to show.
    std::string challengeId;
    std::string receiverPlayerId;
    std::string receiverPlayerName;
    std::string senderPlayerName;
    // Rating and level are texts, like the values of a push payload, and need no conversion to go
    // into one.
    std::string senderElo;
    std::string senderLevel;
    std::string senderLobbyId;
};
VANTOR_RECORD(CreateChallengeRequest, challengeId, receiverPlayerId, receiverPlayerName, senderPlayerName, senderElo,
              senderLevel, senderLobbyId)

struct PendingChallengeRecord {
    std::string challengeId;
    std::string type;
    std::string status;
    std::string senderPlayerId;
    std::string senderPlayerName;
    std::string senderElo;
    std::string senderLevel;
    std::string senderLobbyId;
    std::string receiverPlayerId;
    std::string receiverPlayerName;
    std::string createdUtc;
    std::string expiresUtc;
    // None of these texts is optional: a value that is not there is the empty string, so test for
    // that before reading one as a time.
    std::string consumedUtc;
};
VANTOR_RECORD(PendingChallengeRecord, challengeId, type, status, senderPlayerId, senderPlayerName, senderElo,
              senderLevel, senderLobbyId, receiverPlayerId, receiverPlayerName, createdUtc, expiresUtc, consumedUtc)

struct PendingChallengeResponse {
    // Starts as false, so a reply counts as a success only when it says so.
    bool success = false;
    std::string error;
    // Held by value, so it is there after a failure too, with whatever was filled in. Look at
    // `success` first.
    PendingChallengeRecord challenge;
    // The two lookup fields tell what was searched for, the record fields below what was found, so
    // that a failed lookup can be explained by comparing them.
    std::string lookupReceiverPlayerId;
    std::string lookupChallengeId;
    std::string recordStatus;
    std::string recordReceiverPlayerId;
    std::string recordSenderPlayerId;
    std::string recordSenderLobbyId;
    std::string recordCreatedUtc;
    std::string recordExpiresUtc;
    std::string recordConsumedUtc;
};
VANTOR_RECORD(PendingChallengeResponse, success, error, challenge, lookupReceiverPlayerId, lookupChallengeId,
              recordStatus, recordReceiverPlayerId, recordSenderPlayerId, recordSenderLobbyId, recordCreatedUtc,
              recordExpiresUtc, recordConsumedUtc)

struct GetPendingChallengeRequest {
    static constexpr auto kFunction = "GetPendingChallengeRequest";
    using Reply = PendingChallengeResponse;
    std::string challengeId;
};
VANTOR_RECORD(GetPendingChallengeRequest, challengeId)

struct MarkChallengeConsumedResponse {
    bool success = false;
    std::string challengeId;
    std::string status;
    std::string error;
};
VANTOR_RECORD(MarkChallengeConsumedResponse, success, challengeId, status, error)

struct MarkChallengeConsumed {
    // Consumed covers four states, from merely opened to accepted or turned down, so only `status`
    // tells whether the receiver has agreed to play.
    static constexpr auto kFunction = "MarkChallengeConsumed";
    using Reply = MarkChallengeConsumedResponse;
    std::string challengeId;
    // "opened", "accepted", "declined" or "dismissed".
    std::string status;
};
VANTOR_RECORD(MarkChallengeConsumed, challengeId, status)

struct PushAvailabilityPlayerResponse {
    std::string playerId;
    bool canReceivePush = false;
    std::string platform;
    std::string tokenUpdatedUtc;
    std::string reason;
};
VANTOR_RECORD(PushAvailabilityPlayerResponse, playerId, canReceivePush, platform, tokenUpdatedUtc, reason)

struct PushAvailabilityResponse {
    // Each entry names its player, so match the entries by playerId and not by their position in
    // the request.
    std::vector<PushAvailabilityPlayerResponse> players;
};
VANTOR_RECORD(PushAvailabilityResponse, players)

struct GetPushAvailabilityForPlayers {
    static constexpr auto kFunction = "GetPushAvailabilityForPlayers";
    using Reply = PushAvailabilityResponse;
    std::vector<std::string> playerIds;
};
VANTOR_RECORD(GetPushAvailabilityForPlayers, playerIds)

}  // namespace vantor::wire
