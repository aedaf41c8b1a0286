// Fetches the remote configuration and copies it into the three records of RemoteConfig.h.
#pragma once

#include "account/config/RemoteConfig.h"
#include "base/Signal.h"
#include "base/Task.h"

namespace vantor {

class RemoteConfigManager final : public TaskOwner {
public:
    explicit RemoteConfigManager(cloud::RemoteConfigClient& client);

    // Never fails: after a failure the records keep what they hold.
    Task<> FetchRemoteConfigAsync();

    AdsRemoteConfig ads;
    LobbyRemoteConfig lobby;
    ChallengePushRemoteConfig challengePush;

    // For whoever shows the daily limit of push challenges.
    Signal<> onChallengePushApplied;

private:
    void OnRemoteConfigFetchCompleted(const cloud::ConfigResponse& response);

    cloud::RemoteConfigClient& client_;
    Connection fetchCompleted_;
};

}  // namespace vantor
