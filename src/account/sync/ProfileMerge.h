// Merges the cloud's copy of the profile into the local one, by each field's `MergeRule`.
//
// A field that the cloud has no usable value for keeps its local value.
#pragma once

#include "account/sync/CloudProfile.h"

namespace vantor {

struct MergeOutcome {
    // The two copies differed somewhere, so both have to be written.
    bool hasChanges = false;
    bool tookCloudName = false;
};

MergeOutcome MergeProfiles(const CloudProfile& cloud, ClientIdentity& local, const EconomySnapshotFlags& economy,
                           const Log& log);

}  // namespace vantor
