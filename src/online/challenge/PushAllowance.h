// How many push challenges a player may still send today, counted on this device. The day is the UTC day.
#pragma once

#include <optional>
#include <string>

#include "online/ChallangeStatus.h"

namespace vantor {

class Clock;
class Preferences;
struct ChallengePushRemoteConfig;

class PushAllowance {
public:
    PushAllowance(Preferences& preferences, const Clock& clock, const ChallengePushRemoteConfig& config)
        : preferences_(preferences), clock_(clock), config_(config) {}

    ChallengePushAllowanceInfo GetChallengePushAllowanceInfo(const std::string& playerId);
    bool IsChallengePushLimitReached(const std::string& playerId);

    // Gives the day on which the unit was counted, or nothing when none is left.
    std::optional<std::string> TryConsumeChallengePushAllowance(const std::string& playerId);
    // Does nothing once that day is over.
    void GiveBack(const std::string& playerId, const std::string& day);

private:
    std::string Today() const;
    int GetChallengePushAllowanceUsedCount(const std::string& baseKey);
    void Count(const std::string& playerId, int change);

    Preferences& preferences_;
    const Clock& clock_;
    const ChallengePushRemoteConfig& config_;
};

}  // namespace vantor
