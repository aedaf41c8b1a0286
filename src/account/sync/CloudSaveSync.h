// Keeps the profile and the cloud save in step: download, merge and upload at the start, and uploads after that.
//
// Each device remembers, with its profile, the copy that the cloud held when it last read or wrote it. The merge
// tells from it what was changed here and never reached the cloud, which it keeps, from what another device changed
// since, which wins (ProfileMerge.h). An upload only replaces the revision of the cloud save that this device last
// read or wrote: when another device has written since, the server refuses it, and the newer copy is read and merged
// before the upload is tried again. Reads, merges and writes of the profile run one at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "account/AccountPorts.h"
#include "base/Json.h"
#include "base/Semaphore.h"
#include "base/Task.h"

namespace vantor {

namespace cloud {
class Services;
}
class ClientIdentityManager;
class GameEvent;
class ServiceNameKeeper;
struct ClientIdentity;
struct SyncedProfile;

class CloudSaveSync final : public TaskOwner {
public:
    CloudSaveSync(cloud::Services& services, ClientIdentityManager& profile, ServiceNameKeeper& name,
                  const AccountPorts& ports, GameEvent& identityUploaded);

    // These two log their failures and never fail.
    Task<> SyncClientIdentity();
    Task<> UploadClientIdentity();
    // An upload has been asked for and not yet ended. Quitting waits for it, so that another device finds it.
    bool IsUploading() const { return *uploads_ > 0; }

private:
    // A failed write of the profile is tried again after a fresh read this many times.
    static constexpr int kWriteAttempts = 3;

    // The revision of the player's cloud save as this device last read or wrote it, and the server's record of
    // arrived writes as it was read (wire::SaveItems).
    struct Known {
        std::string playerId;
        std::int64_t revision = 0;
        Json writers;
    };

    Task<> UploadWithPermit();
    Task<Json> LoadAllClientIdentityCloudDataAsync();
    // True when the two copies differed, so that both have to be written.
    Task<bool> MergeIdentitiesSmart(Json items);
    Task<> WriteClientIdentity();
    Task<> UploadClientIdentityByProtectionLevelAsync(ClientIdentity sent, std::int64_t revision);
    const SyncedProfile* SyncedForThisPlayer() const;
    void RememberSynced(SyncedProfile synced);
    void LogUploadStart() const;
    void RaiseIdentityUploaded();

    cloud::Services& services_;
    ClientIdentityManager& profile_;
    ServiceNameKeeper& name_;
    const AccountPorts& ports_;
    GameEvent& identityUploaded_;
    std::optional<Known> known_;
    Semaphore oneAtATime_;
    // Shared with the running uploads, which may outlive this object's members when it is torn down.
    std::shared_ptr<int> uploads_ = std::make_shared<int>(0);
};

}  // namespace vantor
