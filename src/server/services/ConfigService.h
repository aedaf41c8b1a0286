// Hands out what the config file says to clients: the remote-config values and the game config document.
#pragma once

#include "server/ServerConfig.h"
#include "server/core/ServiceContext.h"
#include "wire/messages/PlayerData.h"

namespace vantor::server {

class ConfigService {
public:
    ConfigService(ServiceContext context, const ServerConfig& config);

private:
    Json Fetch(const Caller&, const wire::FetchRemoteConfig&) { return remoteConfig_; }

    Json remoteConfig_;
};

}  // namespace vantor::server
