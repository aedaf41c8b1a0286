/*
 * Keeps a daily count for each player in the device preferences, under one key for the day and one
 * for the count. Each read or change goes through the same roll-over, which zeroes the count when
 * the stored day is not the current UTC day. Taking a unit and giving it back share one write,
 * which also saves.
 */
#include "online/challenge/PushAllowance.h"

#include "account/config/RemoteConfig.h"
#include "base/TimeFormat.h"
#include "engine/device/Preferences.h"

namespace vantor {
namespace {

std::string GetChallengePushAllowancePrefsBaseKey(const std::string& playerId) {
    return "challenge_push_count_" + (playerId.empty() ? "unknown" : playerId);
}

}  // namespace

std::string PushAllowance::Today() const {
    return FormatTime(clock_.UtcNow(), "yyyyMMdd");
}

int PushAllowance::GetChallengePushAllowanceUsedCount(const std::string& baseKey) {
    if (const std::string today = Today(); preferences_.GetString(baseKey + "_day") != today) {
        preferences_.SetString(baseKey + "_day", today);
        preferences_.SetInt(baseKey + "_count", 0);
    }
    return preferences_.GetInt(baseKey + "_count");
}

ChallengePushAllowanceInfo PushAllowance::GetChallengePushAllowanceInfo(const std::string& playerId) {
    const int limit = config_.MaxChallengePushNotificationsPerUtcDay;
    const int used = GetChallengePushAllowanceUsedCount(GetChallengePushAllowancePrefsBaseKey(playerId));
    // With a limit of 3, a count of 2 still allows a push and 3 does not. A limit of 0 or less
    // blocks every push.
    return {used, limit, limit <= 0 || used >= limit};
}

bool PushAllowance::IsChallengePushLimitReached(const std::string& playerId) {
    return config_.MaxChallengePushNotificationsPerUtcDay <= 0 || GetChallengePushAllowanceInfo(playerId).LimitReached;
}

std::optional<std::string> PushAllowance::TryConsumeChallengePushAllowance(const std::string& playerId) {
    if (IsChallengePushLimitReached(playerId)) return std::nullopt;
    Count(playerId, 1);
    return Today();
}

void PushAllowance::GiveBack(const std::string& playerId, const std::string& day) {
    // A unit counted on an earlier day is gone with that day's count; returning it now would take
    // the new day from 0 to -1.
    if (day == Today()) Count(playerId, -1);
}

void PushAllowance::Count(const std::string& playerId, int change) {
    const std::string baseKey = GetChallengePushAllowancePrefsBaseKey(playerId);
    // The inner read rolls the day over first, so the change is never added to an old day's count.
    preferences_.SetInt(baseKey + "_count", GetChallengePushAllowanceUsedCount(baseKey) + change);
    preferences_.Save();
}

}  // namespace vantor
