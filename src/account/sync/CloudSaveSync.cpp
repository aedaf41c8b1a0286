#include "account/sync/CloudSaveSync.h"

#include "account/ServiceNameKeeper.h"
#include "account/sync/ProfileMerge.h"
#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Text.h"
#include "cloud/Services.h"
#include "engine/scene/GameEvent.h"
#include "profile/ClientIdentityManager.h"
#include "wire/messages/PlayerData.h"

namespace vantor {

using cloud::AccessClass;
using ProtectionLevels = ClientIdentityFieldMetadataAttribute::ProtectionLevels;

namespace {

// Counts an upload while it runs. The count is shared, as the upload may outlive its owner's members.
struct Counted {
    explicit Counted(std::shared_ptr<int> count) : count(std::move(count)) { ++*this->count; }
    Counted(const Counted&) = delete;
    ~Counted() { --*count; }
    std::shared_ptr<int> count;
};

}  // namespace

CloudSaveSync::CloudSaveSync(cloud::Services& services, ClientIdentityManager& profile, ServiceNameKeeper& name,
                             const AccountPorts& ports, GameEvent& identityUploaded)
    : TaskOwner(services.runtime.loop),
      services_(services),
      profile_(profile),
      name_(name),
      ports_(ports),
      identityUploaded_(identityUploaded) {}

Task<> CloudSaveSync::SyncClientIdentity() {
    const Log& log = loop().log();
    if (!services_.authentication.IsSignedIn()) {
        log.Warning("❗ Cannot sync identity: not signed in.");
        co_return;
    }
    const Semaphore::Permit permit = co_await oneAtATime_.Acquire();
    try {
        log.Info("ℹ️ Cloud Save download start for ClientIdentity.");
        Json items = co_await LoadAllClientIdentityCloudDataAsync();
        log.Info("ℹ️ Cloud Save download complete. keyCount={}", items.size());
        const bool empty = items.empty();
        if (empty) log.Info("ℹ️ No fields found in Cloud Save. Uploading local identity.");
        if (!co_await MergeIdentitiesSmart(std::move(items))) {
            log.Info("✅ No changes detected. Identities are in sync.");
            co_return;
        }
        if (!empty) log.Info("📝 Detected changes, uploading updated identity...");
        co_await UploadWithPermit();
        if (!empty) profile_.SaveIdentity();
    } catch (const std::exception& error) {
        log.Error("❌ Cloud Save sync failed: {}", error.what());
    }
}

// Also learns the revision, which the server keeps among the protected keys.
Task<Json> CloudSaveSync::LoadAllClientIdentityCloudDataAsync() {
    const Log& log = loop().log();
    const std::string playerId = services_.authentication.PlayerId();
    Json items = Json::object();
    MergeCloudDataInto(co_await services_.cloudSave.LoadAllAsync(AccessClass::Default), items, "Default", log);
    MergeCloudDataInto(co_await services_.cloudSave.LoadAllAsync(AccessClass::Public), items, "Public", log);
    MergeCloudDataInto(co_await services_.cloudSave.LoadAllAsync(AccessClass::Protected), items, "Protected", log);
    const Json revision = items.value(wire::kCloudSaveRevisionKey, Json(0));
    // A server of an earlier version keeps no record of arrived writes: null, which tells nothing.
    Json writers = items.value(wire::kCloudSaveWritersKey, Json());
    items.erase(wire::kCloudSaveRevisionKey);
    items.erase(wire::kCloudSaveWritersKey);
    known_ = Known{playerId, revision.is_number_integer() ? revision.get<std::int64_t>() : 0, std::move(writers)};
    co_return items;
}

Task<bool> CloudSaveSync::MergeIdentitiesSmart(Json items) {
    const Log& log = loop().log();
    // Whether the copy last sent without an answer has arrived, the record of arrived writes tells: another device
    // may have reached the same values with a game of its own.
    std::optional<SyncedProfile> before;
    if (const SyncedProfile* synced = SyncedForThisPlayer()) {
        const Json writers = known_ ? known_->writers : Json();
        before = Settled(*synced,
                         ArrivalOf(writers, synced->writerId, synced->unconfirmedWriteId, synced->unconfirmedRevision));
    }
    // With no key at all there is no profile to rebuild, and the local one is uploaded as it is.
    CloudProfile cloud;
    MergeOutcome outcome{.hasChanges = true};
    if (!items.empty()) {
        log.Info("✅ Found fields in Cloud Save across configured access classes. Reconstructing identity...");
        // All fields are merged before the first wait, so nobody sees, saves or uploads half a profile.
        cloud = BuildClientIdentityFromCloudData(items, log);
        outcome =
            MergeProfiles(cloud, profile_.Identity(), before ? &*before : nullptr, ports_.EconomySnapshots(), log);
    }

    // What the cloud holds is now what this device last read. Where it holds nothing, what was known stays.
    SyncedProfile read{services_.authentication.PlayerId(), before ? before->identity : profile_.Identity()};
    if (before) read.writerId = before->writerId;
    for (const ProfileField& field : ProfileFields()) {
        if (const auto value = cloud.find(field.name); value != cloud.end()) field.Set(read.identity, value->second);
    }
    RememberSynced(std::move(read));

    if (outcome.tookCloudName) co_await name_.UpdateServicePlayerNameAsync(profile_.Identity().playerName);
    co_return outcome.hasChanges;
}

Task<> CloudSaveSync::UploadClientIdentity() {
    const Counted counted(uploads_);
    const Semaphore::Permit permit = co_await oneAtATime_.Acquire();
    co_await UploadWithPermit();
}

Task<> CloudSaveSync::UploadWithPermit() {
    const Counted counted(uploads_);
    const Log& log = loop().log();
    if (!services_.authentication.IsSignedIn()) {
        log.Warning("❗ Cannot upload identity: not signed in.");
        co_return;
    }
    if (!profile_.HasIdentity()) {
        log.Warning("⚠️ No ClientIdentity available to upload.");
        co_return;
    }
    try {
        LogUploadStart();
        co_await WriteClientIdentity();
        log.Info("✅ Cloud Save upload complete for client identity fields using metadata protection levels.");
    } catch (const std::exception& error) {
        log.Error("❌ Cloud Save upload failed: {}", error.what());
        co_return;
    }
    co_await name_.ReconcileAsync(profile_.Identity().playerName);
    RaiseIdentityUploaded();
}

Task<> CloudSaveSync::WriteClientIdentity() {
    for (int attempt = 1;; ++attempt) {
        // Without a read in this run, the cloud may hold what another device wrote; a new device's first download
        // may have failed, too, and its profile would wipe the player's only copy.
        if (!known_ || known_->playerId != services_.authentication.PlayerId()) {
            Json items = co_await LoadAllClientIdentityCloudDataAsync();
            co_await MergeIdentitiesSmart(std::move(items));
        }
        try {
            co_await UploadClientIdentityByProtectionLevelAsync(profile_.Identity(), known_->revision);
            co_return;
        } catch (const wire::ServiceError& error) {
            if (error.code != wire::ErrorCode::Conflict || attempt == kWriteAttempts) throw;
        }
        loop().log().Info("ℹ️ Another device has written the Cloud Save since it was read. Merging its copy first.");
    }
}

// Both classes are written from one copy, so that what is remembered as sent is what was sent.
Task<> CloudSaveSync::UploadClientIdentityByProtectionLevelAsync(ClientIdentity sent, std::int64_t revision) {
    const auto itemsOf = [&](ProtectionLevels level) {
        return CreateUploadDictionary(sent, level, ports_.EconomySnapshots());
    };
    const std::string playerId = services_.authentication.PlayerId();
    const SyncedProfile* synced = SyncedForThisPlayer();
    // Ids, like the sign-in token, and not drawn from the game's random source, whose draws a seed replays.
    const auto newId = [] { return ToHex(SecureRandomBytes(16)); };
    const std::string writerId = synced && !synced->writerId.empty() ? synced->writerId : newId();
    const std::string writeId = newId();
    // Noted before it is sent: until the answer comes, the cloud may hold it or not, even after a crash. The next
    // read settles it by the server's record of arrived writes.
    std::optional<SyncedProfile> confirmed;
    if (synced) {
        confirmed = *synced;
        confirmed->writerId = writerId;
        SyncedProfile inFlight = *confirmed;
        inFlight.unconfirmed = sent;
        inFlight.unconfirmedWriteId = writeId;
        inFlight.unconfirmedRevision = revision;
        RememberSynced(std::move(inFlight));
    }
    try {
        co_await services_.cloudSave.SaveAsync(itemsOf(ProtectionLevels::Default), AccessClass::Default, revision,
                                               writerId, writeId);
        if (confirmed) CopyClass(ProtectionLevels::Default, sent, confirmed->identity);
        co_await services_.cloudSave.SaveAsync(itemsOf(ProtectionLevels::Public), AccessClass::Public, revision + 1,
                                               writerId, writeId);
    } catch (const wire::ServiceError& error) {
        known_.reset();
        // A write that the server refused has not arrived, and a game played on another device may hold the same
        // counters as the copy that was sent.
        if (!error.IsConnectionFailure() && confirmed) RememberSynced(std::move(*confirmed));
        throw;
    } catch (const std::exception&) {
        known_.reset();
        throw;
    }
    known_ = Known{playerId, revision + 2};
    if (const std::size_t count = itemsOf(ProtectionLevels::Protected).size()) {
        loop().log().Warning(
            "⚠️ Skipping {} protected ClientIdentity fields during client upload. "
            "Protected cloud data must be written by a server-authoritative source.",
            count);
    }
    SyncedProfile written{playerId, std::move(sent)};
    written.writerId = writerId;
    RememberSynced(std::move(written));
}

const SyncedProfile* CloudSaveSync::SyncedForThisPlayer() const {
    const std::optional<SyncedProfile>& synced = profile_.LastSynced();
    if (!synced) return nullptr;
    // A profile as it was created belongs to no player yet, and so to whoever signs in.
    const bool ours = synced->playerId.empty() || synced->playerId == services_.authentication.PlayerId();
    return ours ? &*synced : nullptr;
}

void CloudSaveSync::RememberSynced(SyncedProfile synced) {
    try {
        profile_.SetLastSynced(std::move(synced));
    } catch (const FileError& error) {
        loop().log().Error("❌ The client identity could not be saved: {}", error.what());
    }
}

void CloudSaveSync::LogUploadStart() const {
    const ClientIdentity& identity = profile_.Identity();
    loop().log().Info(
        "<color=orange>Cloud Save upload start. AdsRemovedPermanent={} EconomySnapshotAuthoritative={} Gold={} "
        "Hints={} IndicatorShows={}",
        BoolText(identity.AdsRemovedPermanent), BoolText(ports_.EconomySnapshots().HasAuthoritativeEconomySnapshot()),
        identity.GoldOwned, identity.HintsOwned, identity.IndicatorShowsOwned);
}

void CloudSaveSync::RaiseIdentityUploaded() {
    try {
        identityUploaded_.Raise();
    } catch (const std::exception& error) {
        loop().log().Error("❌ identityUploaded event raise failed after Cloud Save upload: {}", error.what());
    }
}

}  // namespace vantor
