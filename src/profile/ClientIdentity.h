// The player's profile: who they are on this device, their ratings, statistics and rating histories, mirrors of the
// economy's balances, and the ad removal they paid for.
//
// It is a plain record whose public fields are listed in ProfileFieldList.h. A default-constructed profile is all
// zeros; `GenerateNew` makes the profile of a new player. `ClientIdentityManager` owns the live one.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "profile/ProfileFieldList.h"

namespace vantor {

class Clock;
class Device;
struct Runtime;

// A text that may be absent. An absent text is not written to the cloud save.
using OptionalText = std::optional<std::string>;

struct ClientIdentity {
    static constexpr int kStartingElo = 777;
    static constexpr int kStartingGold = 777;
    // What the store writes into `AdsRemovedUntilUtc` together with a permanent removal.
    static constexpr std::int64_t kAdsRemovedForGood = -1;

#define VANTOR_DECLARE_FIELD(Type, name, ...) Type name{};
    VANTOR_PROFILE_FIELDS(VANTOR_DECLARE_FIELD)
#undef VANTOR_DECLARE_FIELD

    // An absent name is replaced by a generated one.
    static ClientIdentity GenerateNew(const Runtime& runtime, const Device& device, OptionalText name = {},
                                      OptionalText email = {});

    // Counts a launch and notes what has changed about the build and the device since the last one.
    void UpdateLastLaunch(const Runtime& runtime, const Device& device);

    // PvP, Hard and Extreme have a rating and a history of their own; every other level uses those of Normal.
    int& EloForLevel(int level);
    int EloForLevel(int level) const;
    std::string& EloHistoryForLevel(int level);
    const std::string& EloHistoryForLevel(int level) const;

    bool HasAdsRemovedEntitlement(const Clock& clock) const;
    void GrantPermanentAdsRemoval() { AdsRemovedPermanent = true; }
    // A period bought while another runs is added to its end.
    void GrantTimedAdsRemovalDays(int days, const Clock& clock);

    bool operator==(const ClientIdentity&) const = default;
};

}  // namespace vantor
