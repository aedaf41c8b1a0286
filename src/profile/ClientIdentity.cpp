/*
 * Fills a new player's profile from the clock, the random source and the device, and brings it up
 * to date at a launch. Ratings and their histories are reached through one table of member
 * pointers, so that reading and writing a level hit the same pair of fields. Ad removal is either
 * a permanent flag or an end time in Unix seconds, and either one is enough.
 */
#include "profile/ClientIdentity.h"

#include <algorithm>

#include "base/Runtime.h"
#include "base/TimeFormat.h"
#include "engine/device/Device.h"
#include "engine/device/SystemLanguage.h"
#include "profile/DefaultUsernameGenerator.h"
#include "rules/Levels.h"

namespace vantor {
namespace {

constexpr std::int64_t kSecondsPerDay = 86'400;

struct RatingFields {
    int ClientIdentity::* elo;
    std::string ClientIdentity::* history;
};

// Levels without a case share Normal's rating. A new level with a rating of its own needs a case
// here and a place in the loop of GenerateNew, or its rating would start at 0.
RatingFields RatingFieldsOf(int level) {
    switch (level) {
        case kLevelPvP:
            return {&ClientIdentity::ELOPvP32A, &ClientIdentity::EloHistoryPvP32A};
        case kLevelHard:
            return {&ClientIdentity::ELO_Hard, &ClientIdentity::EloHistoryHard};
        case kLevelExtreme:
            return {&ClientIdentity::ELO_VeryHard, &ClientIdentity::EloHistoryVeryHard};
        default:
            return {&ClientIdentity::ELO, &ClientIdentity::EloHistoryNormal};
    }
}

// Returns whether the value was new.
bool Refresh(std::string& stored, const std::string& current) {
    // exchange stores the new text and hands back the old one, which is then compared with the
    // new.
    return std::exchange(stored, current) != current;
}

}  // namespace

ClientIdentity ClientIdentity::GenerateNew(const Runtime& runtime, const Device& device, OptionalText name,
                                           OptionalText email) {
    const std::string now = FormatRoundTrip(runtime.clock.UtcNow());
    runtime.log.Info("Creating new ClientIdentity on {}", now);

    ClientIdentity identity;
    identity.guid = runtime.random.Guid();
    identity.playerName = name ? *name : DefaultUsernameGenerator::GenerateUsername(runtime.random);
    identity.email = std::move(email);
    identity.platform = device.application.platform;
    identity.deviceModel = device.facts.model;
    identity.operatingSystem = device.facts.operatingSystem;
    identity.appVersion = device.application.version;
    identity.systemLanguage = SystemLanguage(device.facts.locale);
    identity.installDate = now;
    identity.lastLaunch = now;
    identity.locale = device.facts.locale;
    identity.isFirstLaunch = true;
    identity.platformNote = "Running on Android";
    identity.buildGUID = device.application.buildGuid;
    identity.BuildOnEngineEditorVersion = device.application.engineVersion;
    identity.sessionID = runtime.random.Guid();
    identity.createdAt = runtime.clock.UnixSeconds();
    identity.Version = 1;
    identity.playerLevel = kLevelNormal;
    for (const int level : {kLevelNormal, kLevelPvP, kLevelHard, kLevelExtreme}) {
        identity.EloForLevel(level) = kStartingElo;
        identity.EloHistoryForLevel(level) = std::to_string(kStartingElo);
    }
    identity.EloHistoryTotal = std::to_string(kStartingElo);
    identity.GoldOwned = kStartingGold;
    return identity;
}

void ClientIdentity::UpdateLastLaunch(const Runtime& runtime, const Device& device) {
    lastLaunch = FormatRoundTrip(runtime.clock.UtcNow());
    isFirstLaunch = false;
    // Stops at the largest value, since signed overflow is undefined.
    if (LaunchesCount < INT64_MAX) ++LaunchesCount;
    sessionID = runtime.random.Guid();
    hasNewBuildGuid = Refresh(buildGUID, device.application.buildGuid);
    hasNewAppVersion = Refresh(appVersion, device.application.version);
    systemLanguage = SystemLanguage(device.facts.locale);
    hasChangedLocale = Refresh(locale, device.facts.locale);
}

int& ClientIdentity::EloForLevel(int level) {
    return this->*RatingFieldsOf(level).elo;
}

int ClientIdentity::EloForLevel(int level) const {
    return this->*RatingFieldsOf(level).elo;
}

std::string& ClientIdentity::EloHistoryForLevel(int level) {
    return this->*RatingFieldsOf(level).history;
}

const std::string& ClientIdentity::EloHistoryForLevel(int level) const {
    return this->*RatingFieldsOf(level).history;
}

// At the end time itself the removal is already over. The -1 stored with a permanent removal fails
// the test above zero, so only the flag speaks for that case.
bool ClientIdentity::HasAdsRemovedEntitlement(const Clock& clock) const {
    return AdsRemovedPermanent || (AdsRemovedUntilUtc > 0 && clock.UnixSeconds() < AdsRemovedUntilUtc);
}

void ClientIdentity::GrantTimedAdsRemovalDays(int days, const Clock& clock) {
    if (days <= 0) return;
    const std::int64_t period = days * kSecondsPerDay;
    // Starts from the later of now and the stored end, so an expired, zero or -1 end counts from
    // now. With now at 1,000,000, an end at 1,050,000 and one day, the result is 1,136,400. The
    // cap comes before the addition, so the sum cannot pass INT64_MAX.
    AdsRemovedUntilUtc = std::min(std::max(clock.UnixSeconds(), AdsRemovedUntilUtc), INT64_MAX - period) + period;
}

}  // namespace vantor
