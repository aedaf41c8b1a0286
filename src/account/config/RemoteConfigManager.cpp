/*
 * Starts the fetch and, when the client reports a response, applies it to the three records in
 * turn. The values travel through the client's signal, not through the awaited result, so the
 * constructor connects the handler before a fetch can be started here.
 */
#include "account/config/RemoteConfigManager.h"

#include "base/Log.h"
#include "base/Loop.h"
#include "cloud/RemoteConfigClient.h"

namespace vantor {

RemoteConfigManager::RemoteConfigManager(cloud::RemoteConfigClient& client)
    : TaskOwner(client.loop()), client_(client) {
    fetchCompleted_ = client.onFetchCompleted.Connect(
        [this](const cloud::ConfigResponse& response) { OnRemoteConfigFetchCompleted(response); });
}

Task<> RemoteConfigManager::FetchRemoteConfigAsync() {
    try {
        // The client raises its notice before it completes, so the values are applied when this returns.
        co_await client_.FetchConfigsAsync();
    } catch (const std::exception& error) {
        loop().log().Warning("⚠️ Remote Config fetch failed, using defaults. {}", error.what());
    }
}

void RemoteConfigManager::OnRemoteConfigFetchCompleted(const cloud::ConfigResponse& response) {
    const Log& log = loop().log();
    try {
        // One try covers all three: if one throws, the records after it stay as they were and the
        // signal is not sent.
        ads.Apply(client_, log);
        lobby.Apply(client_, response, log);
        challengePush.Apply(client_, response, log);
        onChallengePushApplied.Emit();
    } catch (const std::exception& error) {
        log.Warning("⚠️ Remote Config apply failed, using defaults. {}", error.what());
    }
}

}  // namespace vantor
