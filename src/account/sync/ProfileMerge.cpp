#include "account/sync/ProfileMerge.h"

#include <algorithm>

#include "account/sync/Iso8601Utils.h"
#include "base/Log.h"
#include "base/Text.h"
#include "base/TimeFormat.h"

namespace vantor {
namespace {

// One field on which the two copies disagree. Each rule gives the value that holds, and logs why.
struct Conflict {
    const char* name;
    const ProfileValue& cloud;
    const ProfileValue& local;
    const Log& log;

    void Note(const char* what) const {
        log.Info("🔄 Field '{}' {}Cloud='{}' Local='{}'", name, what, ToString(cloud), ToString(local));
    }

    ProfileValue Take(const ProfileValue& winner, const char* what) const {
        Note(what);
        return winner;
    }

    ProfileValue TakeExtreme(const ProfileValue& winner, const char* which) const {
        log.Info("🔄 Field '{}' is updated to {}: {}", name, which, ToString(winner));
        return winner;
    }

    ProfileValue DeviceList() const {
        const std::string known = ToString(cloud);
        return Contains(known, ToString(local)) ? known : known + " | " + ToString(local);
    }

    // A date that cannot be read must not hold up the fields behind it, the ratings among them.
    ProfileValue EarlierDate() const {
        try {
            return TakeExtreme(myIso8601Utils::GetEarlierIso8601(ToString(cloud), ToString(local)), "Min");
        } catch (const std::invalid_argument& error) {
            log.Warning("⚠️ Field '{}' cannot be compared: {}", name, error.what());
            return ParseIso8601(ToString(cloud)) ? cloud : local;
        }
    }

    ProfileValue AdsRemovalEnd(bool permanent) const {
        const ProfileValue forGood = ClientIdentity::kAdsRemovedForGood;
        const bool marked = permanent && (cloud == forGood || local == forGood);
        return TakeExtreme(marked ? forGood : std::max(cloud, local), "Max");
    }

    ProfileValue EconomyMirror(const EconomySnapshotFlags& economy) const {
        log.Info(
            "<color=yellow>🔄 Sync conflict resolution: Economy mirror field '{}' kept LOCAL/Economy cache. "
            "Cloud='{}' Local='{}' AuthoritativeEconomySnapshot={}",
            name, ToString(cloud), ToString(local), BoolText(economy.HasAuthoritativeEconomySnapshot()));
        return local;
    }

    ProfileValue Secret() const {
        log.Info("🔄 Field '{}' is updated from the cloud.", name);
        return cloud;
    }
};

// `merged` is the local profile, merged up to this field.
ProfileValue Resolve(const Conflict& conflict, MergeRule rule, const ClientIdentity& merged,
                     const EconomySnapshotFlags& economy) {
    if (rule == MergeRule::EconomyMirror) return conflict.EconomyMirror(economy);
    if (rule == MergeRule::Secret) return conflict.Secret();

    conflict.Note("changed: ");
    switch (rule) {
        case MergeRule::Local:
            return conflict.Take(conflict.local, "is updated to LOCAL: ");
        case MergeRule::PlayerName:
            return conflict.Take(conflict.cloud, "is updated to CLOUDVALUE: ");
        case MergeRule::DeviceList:
            return conflict.DeviceList();
        case MergeRule::Smaller:
            return conflict.TakeExtreme(std::min(conflict.cloud, conflict.local), "Min");
        case MergeRule::Larger:
            return conflict.TakeExtreme(std::max(conflict.cloud, conflict.local), "Max");
        case MergeRule::EarlierDate:
            return conflict.EarlierDate();
        case MergeRule::AdsRemovalEnd:
            return conflict.AdsRemovalEnd(merged.AdsRemovedPermanent);
        default:
            return conflict.Take(conflict.cloud, "is updated from ");
    }
}

}  // namespace

MergeOutcome MergeProfiles(const CloudProfile& cloud, ClientIdentity& local, const EconomySnapshotFlags& economy,
                           const Log& log) {
    MergeOutcome outcome;
    for (const ProfileField& field : ProfileFields()) {
        if (field.mergeRule == MergeRule::DoNotMerge) continue;
        const ProfileValue localValue = field.Get(local);
        const auto cloudValue = cloud.find(field.name);
        if (cloudValue == cloud.end()) {
            outcome.hasChanges |= !std::holds_alternative<std::monostate>(localValue);
        } else if (cloudValue->second != localValue) {
            field.Set(local,
                      Resolve({field.name, cloudValue->second, localValue, log}, field.mergeRule, local, economy));
            outcome.hasChanges = true;
            outcome.tookCloudName |= field.mergeRule == MergeRule::PlayerName;
        }
    }
    return outcome;
}

}  // namespace vantor
