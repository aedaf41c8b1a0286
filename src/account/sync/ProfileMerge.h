// Merges the cloud's copy of the profile into the local one, by each field's `MergeRule`.
//
// `synced` is the copy that the cloud held when this device last read or wrote it, when that is known. Then a field
// that the cloud still holds as it was keeps the local value, which is newer; one that only the cloud has changed takes
// the cloud's; and one that both have changed is combined where that is what the field means (the games of both
// devices count, and a history ends at the rating), or else follows its rule. Without it the rule alone decides, which
// for progress lets the cloud win. A field that the cloud has no usable value for keeps its local value.
#pragma once

#include <cstdint>
#include <optional>

#include "account/sync/CloudProfile.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {

struct MergeOutcome {
    // The two copies differed somewhere, so both have to be written.
    bool hasChanges = false;
    bool tookCloudName = false;
};

// `synced` with its unconfirmed copy settled by what the server noted for the write that carried it: the revision
// that the write produced, none when it never arrived. The copy then counts as the cloud's where it arrived, and is
// forgotten where it did not, so that a game played on another device to the same values still counts. A copy without
// a write id, as files of an earlier version hold, stays for the merge to judge by its values.
SyncedProfile Settled(SyncedProfile synced, std::optional<std::int64_t> produced);

// Copies the fields of one protection level.
void CopyClass(ClientIdentityFieldMetadataAttribute::ProtectionLevels level, const ClientIdentity& from,
               ClientIdentity& to);

MergeOutcome MergeProfiles(const CloudProfile& cloud, ClientIdentity& local, const SyncedProfile* synced,
                           const EconomySnapshotFlags& economy, const Log& log);

}  // namespace vantor
