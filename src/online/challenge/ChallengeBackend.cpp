/*
 * Keeps a diagnostic copy of each sent challenge in the player's cloud save, and talks to the
 * server about its own records through the challengePush service. Requests are awaited inside a
 * try block, and an exception becomes a log line, with nullopt where a result is expected, so a
 * caller may leave a task unawaited. The clean-up depends on the key prefix and the "createdUtc"
 * text that saving writes, and on the period in the server's answer to a new challenge.
 */
#include "online/challenge/ChallengeBackend.h"

#include <string_view>
#include <vector>

#include "base/Json.h"
#include "base/Text.h"
#include "base/TimeFormat.h"
#include "cloud/Services.h"
#include "engine/device/Device.h"
#include "online/OnlineContext.h"

namespace vantor {

namespace {

// Shared by saving and clean-up: a copy stored under another prefix would never be found for
// removal.
constexpr std::string_view kRecordKeyPrefix = "challenge_push_request_";

// The time a copy was written, if it is a copy the game wrote.
std::optional<UtcTime> CreatedTimeOf(const std::string& key, const Json& record) {
    // The key "challenge_push_latest_request" does not start with the prefix, so that record is
    // passed over and never expires.
    if (!key.starts_with(kRecordKeyPrefix) || !record.is_object()) return std::nullopt;
    const auto created = record.find("createdUtc");
    // The type is checked first because get throws on anything but a string, and one odd record
    // would then end the whole clean-up.
    if (created == record.end() || !created->is_string()) return std::nullopt;
    return ParseIso8601(created->get<std::string>());
}

}  // namespace

ChallengeBackend::ChallengeBackend(const OnlineContext& online) : TaskOwner(online.loop()), online_(online) {}

// The challenge is taken by value, since the caller's object may change or go away while the save
// is awaited.
Task<> ChallengeBackend::SaveChallengeRequestForBackendDiagnosticsAsync(ChallangeStatus challenge,
                                                                        bool liveLobbyChallengeSent) {
    const Json record{{"challengeId", challenge.challengeId},
                      {"type", "challenge"},
                      {"senderPlayerId", challenge.sourceId},
                      {"senderName", challenge.sourcePlayerName},
                      {"receiverPlayerId", challenge.targetPlayerId},
                      {"receiverName", challenge.targetPlayerName},
                      {"sourceElo", challenge.sourceElo},
                      {"sourceLevel", challenge.sourceLevel},
                      {"platform", online_.device.application.platform},
                      {"createdUtc", FormatRoundTrip(loop().clock().UtcNow())},
                      {"liveLobbyChallengeSent", liveLobbyChallengeSent}};
    // The same record goes under two keys: the fixed one is overwritten by the next challenge, the
    // other stays until the clean-up. For the id "abc" it is "challenge_push_request_abc".
    const Json items{{"challenge_push_latest_request", record},
                     {std::string(kRecordKeyPrefix) + challenge.challengeId, record}};
    try {
        co_await online_.services.cloudSave.SaveAsync(items);
        online_.log().Info("[ChallengePush] Saved prepared challenge record. challengeId={}", challenge.challengeId);
    } catch (const std::exception& error) {
        online_.log().Warning("[ChallengePush] Failed to save prepared challenge record: {}", error.what());
    }
}

Task<> ChallengeBackend::RemoveExpiredChallengeRecordsAsync(wire::ChallengePushCreateResponse taken) {
    const Log& log = online_.log();
    const std::optional<UtcTime> created = ParseIso8601(taken.createdUtc);
    const std::optional<UtcTime> expires = ParseIso8601(taken.expiresUtc);
    // Equal or reversed times would make the period zero or negative, and even a copy written just
    // now would count as expired.
    if (!created || !expires || *expires <= *created) {
        co_return log.Warning("[ChallengePush] The times {} and {} give no period; old challenges' records are kept.",
                              taken.createdUtc, taken.expiresUtc);
    }
    try {
        const Json saved = co_await online_.services.cloudSave.LoadAllAsync();
        const UtcTime now = loop().clock().UtcNow();
        std::vector<std::string> expired;
        for (auto it = saved.begin(); it != saved.end(); ++it) {
            const std::optional<UtcTime> written = CreatedTimeOf(it.key(), it.value());
            // The server's times give only a length, which is added to the copy's own time, so the
            // server's clock need not agree with the local one. Created at 10:00 and expiring at
            // 10:10 gives 10 minutes; a copy written at 09:55 is removed from 10:05 on, that
            // minute included.
            if (written && *written + (*expires - *created) <= now) expired.push_back(it.key());
        }
        if (expired.empty()) co_return;
        // Counted before the move, after which the vector's size can no longer be relied on.
        const std::size_t count = expired.size();
        co_await online_.services.cloudSave.DeleteAsync(std::move(expired));
        log.Info("[ChallengePush] Removed the records of {} expired challenges.", count);
    } catch (const std::exception& error) {
        log.Warning("[ChallengePush] Failed to remove the records of expired challenges: {}", error.what());
    }
}

Task<std::optional<wire::ChallengePushCreateResponse>> ChallengeBackend::RequestChallengePushNotificationAsync(
    ChallangeStatus challenge) {
    // Filled by position: all seven values are strings, so two swapped ones would still compile.
    const wire::CreateChallengeRequest request{
        challenge.challengeId, challenge.targetPlayerId, challenge.targetPlayerName, challenge.sourcePlayerName,
        challenge.sourceElo,   challenge.sourceLevel,    challenge.sourceLobbyId};
    try {
        auto answer = co_await online_.services.challengePush.CreateChallengeRequest(request);
        online_.log().Info("[ChallengePush] CreateChallengeRequest answered. localChallengeId={}, answer={}",
                           challenge.challengeId, DumpJson(ToJson(answer)));
        // An answer that names no id gets the one that was sent. This comes after the log line,
        // which shows the answer as it arrived.
        if (answer.challengeId.empty()) answer.challengeId = challenge.challengeId;
        co_return answer;
    } catch (const std::exception& error) {
        online_.log().Error("[ChallengePush] Cloud Code CreateChallengeRequest failed: {}", error.what());
        co_return std::nullopt;
    }
}

Task<std::optional<wire::PendingChallengeRecord>> ChallengeBackend::GetPendingChallengeRecordFromCloudCodeAsync(
    std::string challengeId) {
    const Log& log = online_.log();
    log.Info("[ChallengePushTrace] Looking up the pending challenge. challengeId={}, playerId={}, signedIn={}",
             challengeId, online_.PlayerId(), BoolText(online_.services.authentication.IsSignedIn()));
    try {
        const auto answer = co_await online_.services.challengePush.GetPendingChallengeRequest(challengeId);
        if (answer.success) {
            log.Info("[ChallengePushTrace] Found the pending challenge. record={}", DumpJson(ToJson(answer.challenge)));
            co_return answer.challenge;
        }
        log.Warning("[ChallengePush] There is no pending challenge: {} answer={}", answer.error,
                    DumpJson(ToJson(answer)));
    } catch (const std::exception& error) {
        log.Warning("[ChallengePush] GetPendingChallengeRequest failed: {}", error.what());
    }
    // Reached after a refusal as well as after an exception; the caller cannot tell the two apart,
    // only the log can.
    co_return std::nullopt;
}

Task<> ChallengeBackend::MarkChallengeConsumedAsync(std::string challengeId, std::string status) {
    // Without an id there is no record to mark, and no request is made.
    if (challengeId.empty()) co_return;
    try {
        const auto answer = co_await online_.services.challengePush.MarkChallengeConsumed(challengeId, status);
        // An answer without success is logged in the same way, and the caller does not learn of
        // it.
        online_.log().Info(
            "[ChallengePush] MarkChallengeConsumed answered. success={}, challengeId={}, status={}, error={}",
            BoolText(answer.success), answer.challengeId, answer.status, answer.error);
    } catch (const std::exception& error) {
        online_.log().Warning("[ChallengePush] MarkChallengeConsumed failed: {}", error.what());
    }
}

}  // namespace vantor
