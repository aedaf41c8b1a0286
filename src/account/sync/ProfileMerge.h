// Merges the cloud's copy of the profile into the local one, by each field's `MergeRule`.
//
// `synced` is the copy that the cloud held when this device last read or wrote it, when that is known. Then a field
// that the cloud still holds as it was keeps the local value, which is newer; one that only the cloud has changed takes
// the cloud's; and one that both have changed is combined where that is what the field means (the games of both
// devices count, and a history ends at the rating), or else follows its rule. Without it the rule alone decides, which
// for progress lets the cloud win. A field that the cloud has no usable value for keeps its local value.
//
// A copy sent without an answer, whose arrival nobody could tell, is judged by the values: a field that the cloud
// holds as it was sent is unchanged by others, and where the cloud's progress holds all of the copy's (no fewer games,
// a history that goes on from the copy's), the copy is taken to have arrived, and what both have changed is combined
// from it.
#pragma once

#include <cstdint>
#include <optional>

#include "account/sync/CloudProfile.h"
#include "base/Json.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {

struct MergeOutcome {
    // The two copies differed somewhere, so both have to be written.
    bool hasChanges = false;
    bool tookCloudName = false;
};

// What the server's record of arrived writes (wire::kCloudSaveWritersKey) tells of one write.
struct WriteArrival {
    enum class Kind { Arrived, Lost, Unknown };
    Kind kind = Kind::Unknown;
    std::int64_t produced = 0;  // the revision that an arrived write produced
};

// `writers` is the record as the cloud save held it, null when it held none, as a server of an earlier version holds
// none. The record keeps only a writer's latest writes and the latest writers, so a write missing from it has been
// lost only if the record still reaches back to it: to an earlier write of the same writer, or to a time when nothing
// had been dropped yet. Otherwise the record cannot tell.
WriteArrival ArrivalOf(const Json& writers, const std::string& writerId, const std::string& writeId,
                       std::int64_t sentRevision);

// `synced` with its unconfirmed copy settled by what the server noted for the write that carried it. The copy then
// counts as the cloud's where it arrived, and is forgotten where it did not, so that a game played on another device
// to the same values still counts. Where the record cannot tell, and for a copy without a write id, as files of an
// earlier version hold, the copy stays for the merge to judge by its values.
SyncedProfile Settled(SyncedProfile synced, const WriteArrival& arrival);

// Copies the fields of one protection level.
void CopyClass(ClientIdentityFieldMetadataAttribute::ProtectionLevels level, const ClientIdentity& from,
               ClientIdentity& to);

MergeOutcome MergeProfiles(const CloudProfile& cloud, ClientIdentity& local, const SyncedProfile* synced,
                           const EconomySnapshotFlags& economy, const Log& log);

}  // namespace vantor
