// Every service client of one player, over one connection. The App owns it.
//
// A task of any client fails with a wire::ServiceError when the server refuses the call or cannot be reached.
#pragma once

#include <string>

#include "base/Runtime.h"
#include "cloud/AnalyticsClient.h"
#include "cloud/AuthenticationClient.h"
#include "cloud/ChallengePushClient.h"
#include "cloud/CloudFunctionsClient.h"
#include "cloud/CloudSaveClient.h"
#include "cloud/EconomyClient.h"
#include "cloud/HttpClient.h"
#include "cloud/LeaderboardsClient.h"
#include "cloud/PushClient.h"
#include "cloud/RemoteConfigClient.h"
#include "cloud/ServiceConnection.h"
#include "cloud/lobby/LobbyClient.h"
#include "cloud/peer/RelayClient.h"

namespace vantor::cloud {

class Services {
public:
    // `serverKey` names the server in a way that stays the same from run to run.
    Services(Runtime runtime, wire::Link& link, const std::string& serverKey);

    // A server is one environment, and the first call connects: there is nothing to wait for here.
    Task<> InitializeAsync(const std::string& environmentName = "production");
    bool IsInitialized() const { return initialized_; }

    Runtime runtime;
    ServiceConnection connection;
    HttpClient http;
    AuthenticationClient authentication;
    CloudSaveClient cloudSave{connection};
    RemoteConfigClient remoteConfig{connection};
    AnalyticsClient analytics{connection, authentication};
    CloudFunctionsClient functions{connection};
    PushClient push{connection};
    ChallengePushClient challengePush{connection};
    LobbyClient lobbies{connection};
    RelayClient relay{connection};
    EconomyClient economy{connection};
    LeaderboardsClient leaderboards{connection};

private:
    bool initialized_ = false;
};

}  // namespace vantor::cloud
