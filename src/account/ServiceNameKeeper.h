// Knows the signed-in player's clean name, and writes a new one to the sign-in service and the cloud save.
#pragma once

#include <string>

#include "base/Task.h"

namespace vantor {

namespace cloud {
class Services;
}
class Device;

class ServiceNameKeeper final : public TaskOwner {
public:
    ServiceNameKeeper(cloud::Services& services, const Device& device);

    // Empty before the sign-in.
    std::string ServicePlayerName() const;
    // Takes over the name that the service holds for the signed-in player.
    void TakeFromService();

    // These two log their failures and never fail.
    Task<> UpdateServicePlayerNameAsync(std::string newName);
    // Updates the name unless the service already has it, with a locale.
    Task<> ReconcileAsync(std::string profileName);

private:
    cloud::Services& services_;
    const Device& device_;
    std::string _servicePlayerName;
};

}  // namespace vantor
