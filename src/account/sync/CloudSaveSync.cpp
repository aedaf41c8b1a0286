#include "account/sync/CloudSaveSync.h"

#include "account/ServiceNameKeeper.h"
#include "account/sync/ProfileMerge.h"
#include "base/Json.h"
#include "base/Text.h"
#include "cloud/Services.h"
#include "engine/scene/GameEvent.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {

using cloud::AccessClass;
using ProtectionLevels = ClientIdentityFieldMetadataAttribute::ProtectionLevels;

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
    try {
        log.Info("ℹ️ Cloud Save download start for ClientIdentity.");
        Json items = co_await LoadAllClientIdentityCloudDataAsync();
        log.Info("ℹ️ Cloud Save download complete. keyCount={}", items.size());
        if (items.empty()) {
            log.Info("ℹ️ No fields found in Cloud Save. Uploading local identity.");
            co_await UploadClientIdentity();
        } else {
            co_await MergeIdentitiesSmart(std::move(items));
        }
    } catch (const std::exception& error) {
        log.Error("❌ Cloud Save sync failed: {}", error.what());
    }
}

Task<Json> CloudSaveSync::LoadAllClientIdentityCloudDataAsync() {
    const Log& log = loop().log();
    const std::string playerId = services_.authentication.PlayerId();
    Json items = Json::object();
    MergeCloudDataInto(co_await services_.cloudSave.LoadAllAsync(AccessClass::Default), items, "Default", log);
    MergeCloudDataInto(co_await services_.cloudSave.LoadAllAsync(AccessClass::Public), items, "Public", log);
    MergeCloudDataInto(co_await services_.cloudSave.LoadAllAsync(AccessClass::Protected), items, "Protected", log);
    downloadedFor_ = playerId;
    co_return items;
}

Task<> CloudSaveSync::MergeIdentitiesSmart(Json items) {
    const Log& log = loop().log();
    log.Info("✅ Found fields in Cloud Save across configured access classes. Reconstructing identity...");
    // All fields are merged before the first wait, so nobody sees, saves or uploads half a profile.
    const MergeOutcome outcome = MergeProfiles(BuildClientIdentityFromCloudData(items, log), profile_.Identity(),
                                               ports_.EconomySnapshots(), log);
    if (!outcome.hasChanges) {
        log.Info("✅ No changes detected. Identities are in sync.");
        co_return;
    }
    if (outcome.tookCloudName) co_await name_.UpdateServicePlayerNameAsync(profile_.Identity().playerName);
    log.Info("📝 Detected changes, uploading updated identity...");
    co_await UploadClientIdentity();
    profile_.SaveIdentity();
}

Task<> CloudSaveSync::UploadClientIdentity() {
    const std::shared_ptr<int> uploads = uploads_;
    ++*uploads;
    const struct Ended {
        std::shared_ptr<int> uploads;
        ~Ended() { --*uploads; }
    } ended{uploads};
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
        if (co_await MergeIfCloudHoldsAnotherProfile()) co_return;
        LogUploadStart();
        co_await UploadClientIdentityByProtectionLevelAsync();
        log.Info("✅ Cloud Save upload complete for client identity fields using metadata protection levels.");
    } catch (const std::exception& error) {
        log.Error("❌ Cloud Save upload failed: {}", error.what());
        co_return;
    }
    co_await name_.ReconcileAsync(profile_.Identity().playerName);
    RaiseIdentityUploaded();
}

// On a new device whose first download failed, the local profile is a blank one. Uploading it would wipe the player's
// only copy, so it is merged instead, which ends in an upload of its own.
Task<bool> CloudSaveSync::MergeIfCloudHoldsAnotherProfile() {
    if (downloadedFor_ == services_.authentication.PlayerId()) co_return false;
    Json items = co_await LoadAllClientIdentityCloudDataAsync();
    if (!items.contains("guid") || items["guid"] == profile_.Identity().guid) co_return false;
    co_await MergeIdentitiesSmart(std::move(items));
    co_return true;
}

Task<> CloudSaveSync::UploadClientIdentityByProtectionLevelAsync() {
    const auto itemsOf = [this](ProtectionLevels level) {
        return CreateUploadDictionary(profile_.Identity(), level, ports_.EconomySnapshots());
    };
    co_await services_.cloudSave.SaveAsync(itemsOf(ProtectionLevels::Default), AccessClass::Default);
    co_await services_.cloudSave.SaveAsync(itemsOf(ProtectionLevels::Public), AccessClass::Public);
    if (const std::size_t count = itemsOf(ProtectionLevels::Protected).size()) {
        loop().log().Warning(
            "⚠️ Skipping {} protected ClientIdentity fields during client upload. "
            "Protected cloud data must be written by a server-authoritative source.",
            count);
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
