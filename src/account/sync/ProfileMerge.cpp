#include "account/sync/ProfileMerge.h"

#include <algorithm>
#include <limits>

#include "account/sync/Iso8601Utils.h"
#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/TimeFormat.h"
#include "profile/ClientIdentityManager.h"
#include "profile/ProfileStatistics.h"
#include "wire/messages/PlayerData.h"

namespace vantor {
namespace {

int Saturated(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::vector<std::string> Entries(const std::string& history) {
    std::vector<std::string> entries = Split(history, ',');
    std::erase(entries, "");
    return entries;
}

// What `local` has added to the `synced` list since, which may have lost its oldest entries to the bound meanwhile.
// Nothing when `local` does not continue `synced` at all.
std::optional<std::vector<std::string>> AddedEntries(const std::string& synced, const std::string& local) {
    const std::vector<std::string> before = Entries(synced);
    const std::vector<std::string> after = Entries(local);
    if (before.empty()) return after;
    for (std::size_t dropped = 0; dropped < before.size(); ++dropped) {
        const std::size_t kept = before.size() - dropped;
        if (kept <= after.size() && std::equal(before.begin() + dropped, before.end(), after.begin())) {
            return std::vector(after.begin() + static_cast<std::ptrdiff_t>(kept), after.end());
        }
    }
    return std::nullopt;
}

// The entries added here were ratings of this device's own; on top of the cloud's games each lies `shift` away, so
// that the list goes on from the cloud's last entry and ends at the merged rating.
std::optional<ProfileValue> CombinedHistory(const std::string& cloud, const std::string& local,
                                            const std::string& synced, int shift) {
    const auto added = AddedEntries(synced, local);
    if (!added) return std::nullopt;
    std::vector<std::string> entries = Entries(cloud);
    for (const std::string& entry : *added) {
        const std::optional<int> rating = ParseInt(entry);
        entries.push_back(rating ? std::to_string(Saturated(std::int64_t{*rating} + shift)) : entry);
    }
    if (entries.size() > kMaxEloHistoryEntries) entries.erase(entries.begin(), entries.end() - kMaxEloHistoryEntries);
    return Join(entries, ",");
}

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

    // Only this device has changed the field since it last synced.
    ProfileValue NotYetInCloud(bool secret) const {
        if (secret) {
            log.Info("🔄 Field '{}' keeps LOCAL, which the cloud has not had yet.", name);
        } else {
            Note("keeps LOCAL, which the cloud has not had yet: ");
        }
        return local;
    }

    // Both sides have changed the field since `synced`. Nothing for a field whose rule has to choose instead.
    // `shift` is what the merge has done to the rating that a history follows.
    std::optional<ProfileValue> Combined(MergeRule rule, const ProfileValue& synced, int shift) const {
        const auto number = [](const ProfileValue& value) -> std::int64_t { return std::get<int>(value); };
        std::optional<ProfileValue> both;
        if (rule == MergeRule::Counter) {
            // A counter that went down here was never a game played here.
            both = Saturated(number(cloud) + std::max<std::int64_t>(0, number(local) - number(synced)));
        } else if (rule == MergeRule::Rating) {
            both = Saturated(number(cloud) + number(local) - number(synced));
        } else if (rule == MergeRule::History) {
            both = CombinedHistory(ToString(cloud), ToString(local), ToString(synced), shift);
        }
        if (both) {
            log.Info("🔄 Field '{}' is updated to BOTH: Cloud='{}' Local='{}' Synced='{}' Merged='{}'", name,
                     ToString(cloud), ToString(local), ToString(synced), ToString(*both));
        }
        return both;
    }
};

// The cloud holds the field as this device last synced it: nobody else has changed it since. A copy that was sent
// without an answer counts only where the server's record could not tell whether it arrived (`Settled`), as for a
// file of an earlier version; there, equal values are taken for its arrival.
bool UnchangedByOthers(const ProfileField& field, const ProfileValue& cloud, const SyncedProfile& synced) {
    return field.Get(synced.identity) == cloud || (synced.unconfirmed && field.Get(*synced.unconfirmed) == cloud);
}

// The rating whose course a history records; the total follows the mean of the four.
std::optional<int> FollowedRating(const ProfileField& field, const ClientIdentity& identity) {
    const auto is = [&](std::string ClientIdentity::* history) {
        return field.member == ProfileField::Member(history);
    };
    if (is(&ClientIdentity::EloHistoryNormal)) return identity.ELO;
    if (is(&ClientIdentity::EloHistoryPvP32A)) return identity.ELOPvP32A;
    if (is(&ClientIdentity::EloHistoryHard)) return identity.ELO_Hard;
    if (is(&ClientIdentity::EloHistoryVeryHard)) return identity.ELO_VeryHard;
    if (is(&ClientIdentity::EloHistoryTotal)) return MeanElo(identity);
    return std::nullopt;
}

// `merged` is the local profile, merged up to this field, and `original` the local profile before the merge. The
// ratings come before the histories, so a history sees its rating merged.
// `since` is the copy from which both sides' changes are measured: the synced one, or the unconfirmed one where the
// cloud is taken to hold it.
ProfileValue Resolve(const Conflict& conflict, const ProfileField& field, const ClientIdentity& merged,
                     const ClientIdentity& original, const SyncedProfile* synced, const ClientIdentity* since,
                     const EconomySnapshotFlags& economy) {
    const MergeRule rule = field.mergeRule;
    if (rule == MergeRule::EconomyMirror) return conflict.EconomyMirror(economy);
    if (synced && rule != MergeRule::Local) {
        if (UnchangedByOthers(field, conflict.cloud, *synced)) return conflict.NotYetInCloud(rule == MergeRule::Secret);
        const ProfileValue before = field.Get(*since);
        if (before != conflict.local) {
            const int shift = FollowedRating(field, merged).value_or(0) - FollowedRating(field, original).value_or(0);
            if (auto both = conflict.Combined(rule, before, shift)) return *both;
        }
    }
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

bool IsProgress(MergeRule rule) {
    return rule == MergeRule::Counter || rule == MergeRule::Rating || rule == MergeRule::History;
}

// Whether the cloud's progress holds all of `sent`: no counter below it, and every history going on from its.
bool HoldsProgressOf(const CloudProfile& cloud, const ClientIdentity& sent) {
    for (const ProfileField& field : ProfileFields()) {
        const auto value = cloud.find(field.name);
        if (value == cloud.end()) continue;
        const ProfileValue ours = field.Get(sent);
        if (field.mergeRule == MergeRule::Counter && std::holds_alternative<int>(value->second) &&
            std::holds_alternative<int>(ours) && std::get<int>(value->second) < std::get<int>(ours)) {
            return false;
        }
        if (field.mergeRule == MergeRule::History && !AddedEntries(ToString(ours), ToString(value->second))) {
            return false;
        }
    }
    return true;
}

// Two devices that each won one game from the same synced copy hold the same counter, yet two games.
bool PlayedOnBothSides(const ProfileField& field, const ProfileValue& cloud, const SyncedProfile* synced) {
    return synced && IsProgress(field.mergeRule) && !UnchangedByOthers(field, cloud, *synced);
}

}  // namespace

void CopyClass(ClientIdentityFieldMetadataAttribute::ProtectionLevels level, const ClientIdentity& from,
               ClientIdentity& to) {
    for (const ProfileField& field : ProfileFields()) {
        if (field.metadata.ProtectionLevel == level) field.Set(to, field.Get(from));
    }
}

WriteArrival ArrivalOf(const Json& writers, const std::string& writerId, const std::string& writeId,
                       std::int64_t sentRevision) {
    using Kind = WriteArrival::Kind;
    if (!writers.is_object() || writerId.empty() || writeId.empty()) return {};
    const auto writes = writers.find(writerId);
    if (writes == writers.end() || !writes->is_object()) {
        return {writers.size() < wire::kWritersKept ? Kind::Lost : Kind::Unknown};
    }
    if (const auto produced = writes->find(writeId); produced != writes->end()) {
        if (!produced->is_number_integer()) return {};
        return {Kind::Arrived, produced->get<std::int64_t>()};
    }
    if (writes->size() < wire::kWritesKeptPerWriter) return {Kind::Lost};
    for (auto write = writes->begin(); write != writes->end(); ++write) {
        if (write->is_number_integer() && write->get<std::int64_t>() <= sentRevision) return {Kind::Lost};
    }
    return {};
}

SyncedProfile Settled(SyncedProfile synced, const WriteArrival& arrival) {
    if (!synced.unconfirmed || synced.unconfirmedWriteId.empty()) return synced;
    if (arrival.kind == WriteArrival::Kind::Unknown) return synced;
    using ProtectionLevels = ClientIdentityFieldMetadataAttribute::ProtectionLevels;
    // The default class is written over the revision it was sent with, and the public class over the next.
    const std::int64_t sent = synced.unconfirmedRevision;
    const std::optional<std::int64_t> produced =
        arrival.kind == WriteArrival::Kind::Arrived ? std::optional(arrival.produced) : std::nullopt;
    if (produced && *produced >= sent + 1) CopyClass(ProtectionLevels::Default, *synced.unconfirmed, synced.identity);
    if (produced && *produced >= sent + 2) CopyClass(ProtectionLevels::Public, *synced.unconfirmed, synced.identity);
    synced.unconfirmed.reset();
    synced.unconfirmedWriteId.clear();
    synced.unconfirmedRevision = 0;
    return synced;
}

MergeOutcome MergeProfiles(const CloudProfile& cloud, ClientIdentity& local, const SyncedProfile* synced,
                           const EconomySnapshotFlags& economy, const Log& log) {
    const ClientIdentity original = local;
    const ClientIdentity* since = synced ? &synced->identity : nullptr;
    if (synced && synced->unconfirmed && HoldsProgressOf(cloud, *synced->unconfirmed)) {
        log.Info("🔄 The cloud holds the progress of the copy sent without an answer; it is taken to have arrived.");
        since = &*synced->unconfirmed;
    }
    MergeOutcome outcome;
    for (const ProfileField& field : ProfileFields()) {
        if (field.mergeRule == MergeRule::DoNotMerge) continue;
        const ProfileValue localValue = field.Get(local);
        const auto cloudValue = cloud.find(field.name);
        if (cloudValue == cloud.end()) {
            outcome.hasChanges |= !std::holds_alternative<std::monostate>(localValue);
        } else if (cloudValue->second != localValue || PlayedOnBothSides(field, cloudValue->second, synced)) {
            const ProfileValue merged = Resolve({field.name, cloudValue->second, localValue, log}, field, local,
                                                original, synced, since, economy);
            outcome.tookCloudName |= field.mergeRule == MergeRule::PlayerName && merged == cloudValue->second;
            field.Set(local, merged);
            outcome.hasChanges = true;
        }
    }
    return outcome;
}

}  // namespace vantor
