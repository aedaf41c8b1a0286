// What the game config document says about the running platform. The two version channels carry it by value.
#pragma once

#include <string>

namespace vantor {

struct RemoteAppUpdateInfo {
    std::string platform;
    std::string minVersionRequired;
    std::string latestVersion;
    std::string storeUrl;
};

}  // namespace vantor
