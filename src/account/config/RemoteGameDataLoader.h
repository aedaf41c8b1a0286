// The version gate: fetches the game config document once, and says when this build is too old or a newer one exists.
//
// It fails open. Without a valid document, or with a version that cannot be read, nothing is raised.
#pragma once

#include <string>

#include "account/config/RemoteAppUpdateInfo.h"
#include "engine/scene/Component.h"

namespace vantor {

namespace cloud {
class HttpClient;
}
class GameEvent;

class RemoteGameDataLoader final : public Component {
public:
    static constexpr const char* kGameConfigPath = "/static/game_config.json";

    struct GlobalGameConfig {
        std::string aes_key_base64, aes_iv_base64;
        std::string android_min_version_required, android_latest_version, android_store_url;
        std::string ios_min_version_required, ios_latest_version, ios_store_url;
        std::string webgl_min_version_required, webgl_latest_version, webgl_store_url;
        std::string macos_min_version_required, macos_latest_version, macos_store_url;
    };

    // Both channels carry a RemoteAppUpdateInfo.
    RemoteGameDataLoader(SceneObject& object, cloud::HttpClient& webHost, GameEvent& notValidVersionEvent,
                         GameEvent& newerVersionDetectedEvent)
        : Component(object),
          webHost_(webHost),
          notValidVersionEvent(notValidVersionEvent),
          newerVersionDetectedEvent(newerVersionDetectedEvent) {}

    // Empty until a valid document has been loaded.
    const std::string& AESKeyBase64() const { return config_.aes_key_base64; }
    const std::string& AESIVBase64() const { return config_.aes_iv_base64; }
    const std::string& CurrentPlatformName() const { return current_.platform; }
    const std::string& CurrentMinVersionRequired() const { return current_.minVersionRequired; }
    const std::string& CurrentLatestVersion() const { return current_.latestVersion; }
    const std::string& CurrentStoreUrl() const { return current_.storeUrl; }

private:
    void Start() override { LoadGameConfig(); }

    Task<> LoadGameConfig();
    bool Accept(const std::string& document);
    void ApplyVersionGate();
    RemoteAppUpdateInfo GetCurrentPlatformConfig(const GlobalGameConfig& config) const;
    bool IsValidConfig(const GlobalGameConfig& config, const RemoteAppUpdateInfo& platform) const;
    bool IsValidPlatformConfig(const RemoteAppUpdateInfo& platform) const;
    bool IsAppVersionAllowed(const std::string& minVersion) const;
    bool IsNewerVersionAvailable() const;
    const std::string& RunningVersion() const;

    cloud::HttpClient& webHost_;
    GameEvent& notValidVersionEvent;
    GameEvent& newerVersionDetectedEvent;
    GlobalGameConfig config_;
    RemoteAppUpdateInfo current_;
};

}  // namespace vantor
