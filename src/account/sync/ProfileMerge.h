// Merges the cloud's copy of the profile into the local one, by each field's `MergeRule`.
//
// `synced` is the copy that the cloud held when this device last read or wrote it, when that is known. Then a field
// that the cloud still holds as it was, or as this device last sent it, keeps the local value, which is newer; one that
// only the cloud has changed takes the cloud's; and one that both have changed is combined where that is what the field
// means (the games of both devices count), or else follows its rule. Without it the rule alone decides, which for
// progress lets the cloud win. A field that the cloud has no usable value for keeps its local value.
#pragma once

#include "account/sync/CloudProfile.h"

namespace vantor {

struct SyncedProfile;

struct MergeOutcome {
    // The two copies differed somewhere, so both have to be written.
    bool hasChanges = false;
    bool tookCloudName = false;
};

MergeOutcome MergeProfiles(const CloudProfile& cloud, ClientIdentity& local, const SyncedProfile* synced,
                           const EconomySnapshotFlags& economy, const Log& log);

}  // namespace vantor
