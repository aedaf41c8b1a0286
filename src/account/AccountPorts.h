// What the start-up sequence and the cloud save need from the shop and from online play. The app connects them.
#pragma once

#include <functional>

#include "base/Task.h"

namespace vantor {

// Which balances the economy service has delivered since the game started.
struct EconomySnapshotFlags {
    bool HasAuthoritativeGoldSnapshot = false;
    bool HasAuthoritativeDiamondsSnapshot = false;
    bool HasAuthoritativeHintsSnapshot = false;
    bool HasAuthoritativeIndicatorShowsSnapshot = false;

    bool HasAuthoritativeEconomySnapshot() const {
        return HasAuthoritativeGoldSnapshot && HasAuthoritativeDiamondsSnapshot && HasAuthoritativeHintsSnapshot &&
               HasAuthoritativeIndicatorShowsSnapshot;
    }
};

struct AccountPorts {
    // The ads coordinator and the store. An unconnected one is skipped with a warning.
    std::function<void(bool entitled)> SetAdsRemovedByIap;
    std::function<void()> ApplyCurrentAdsEntitlement;

    // The economy. Unconnected, its step fails, which the sequence tolerates.
    std::function<Task<>()> InitializeEconomyAsync;
    // A forced refresh that does not upload the profile.
    std::function<Task<>()> RefreshEconomySnapshotAsync;
    std::function<EconomySnapshotFlags()> EconomySnapshots = [] { return EconomySnapshotFlags(); };

    // The lobby manager. Unconnected, its step fails the sequence.
    std::function<Task<>()> SignInAndJoinLobby;
};

}  // namespace vantor
