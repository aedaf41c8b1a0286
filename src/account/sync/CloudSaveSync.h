// Keeps the profile and the cloud save in step: download, merge and upload at the start, and uploads after that.
//
// The cloud wins most of the merge, so progress that is not uploaded is gone at the next start.
#pragma once

#include <memory>
#include <string>

#include "account/AccountPorts.h"
#include "base/JsonFwd.h"
#include "base/Task.h"

namespace vantor {

namespace cloud {
class Services;
}
class ClientIdentityManager;
class GameEvent;
class ServiceNameKeeper;

class CloudSaveSync final : public TaskOwner {
public:
    CloudSaveSync(cloud::Services& services, ClientIdentityManager& profile, ServiceNameKeeper& name,
                  const AccountPorts& ports, GameEvent& identityUploaded);

    // These two log their failures and never fail.
    Task<> SyncClientIdentity();
    Task<> UploadClientIdentity();
    // An upload has begun and not yet ended. The cloud wins the next start, so quitting should wait for it.
    bool IsUploading() const { return *uploads_ > 0; }

private:
    Task<Json> LoadAllClientIdentityCloudDataAsync();
    Task<> MergeIdentitiesSmart(Json items);
    Task<bool> MergeIfCloudHoldsAnotherProfile();
    Task<> UploadClientIdentityByProtectionLevelAsync();
    void LogUploadStart() const;
    void RaiseIdentityUploaded();

    cloud::Services& services_;
    ClientIdentityManager& profile_;
    ServiceNameKeeper& name_;
    const AccountPorts& ports_;
    GameEvent& identityUploaded_;
    // The player whose cloud save has been read in this run.
    std::string downloadedFor_;
    // Shared with the running uploads, which may outlive this object's members when it is torn down.
    std::shared_ptr<int> uploads_ = std::make_shared<int>(0);
};

}  // namespace vantor
