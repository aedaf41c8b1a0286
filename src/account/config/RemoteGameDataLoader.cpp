/*
 * Downloads the game config document, checks it, and raises at most one of two events about the
 * version of the running build. The data goes from the response body through parsing, the choice
 * of the platform's fields and validation into the two stored members, and only then does the
 * version gate read them. A failure before that point is logged and ends the load without an
 * event.
 */
#include "account/config/RemoteGameDataLoader.h"

#include "account/config/AppVersion.h"
#include "base/Json.h"
#include "base/Text.h"
#include "cloud/HttpClient.h"
#include "engine/device/Device.h"
#include "engine/scene/GameEvent.h"
#include "engine/scene/Scene.h"
#include "wire/Envelope.h"

namespace vantor {

VANTOR_RECORD(RemoteGameDataLoader::GlobalGameConfig, aes_key_base64, aes_iv_base64, android_min_version_required,
              android_latest_version, android_store_url, ios_min_version_required, ios_latest_version, ios_store_url,
              webgl_min_version_required, webgl_latest_version, webgl_store_url, macos_min_version_required,
              macos_latest_version, macos_store_url)

namespace {

// Lengths in base64 characters: 32 bytes take 44 with padding, and 16 bytes take 22 without it.
// Only the length is checked here; the text is not decoded.
constexpr std::size_t kShortestAesKey = 44;
constexpr std::size_t kShortestAesIv = 22;

// Returns false so that a check can log its reason and fail in a single expression.
bool Refuse(const Log& log, const std::string& warning) {
    log.Warning(warning);
    return false;
}

bool HasLength(const std::string& text, std::size_t shortest) {
    return !IsBlank(text) && text.size() >= shortest;
}

}  // namespace

Task<> RemoteGameDataLoader::LoadGameConfig() {
    const cloud::HttpResponse response = co_await webHost_.Get(kGameConfigPath);
    if (!response.Succeeded()) {
        log().Error("❌ Failed to load game config: {}", response.Error());
    } else if (Accept(response.body)) {
        ApplyVersionGate();
    }
}

// Works on local copies and stores them only after every check has passed, so a refused document
// leaves the getters with what they gave before.
bool RemoteGameDataLoader::Accept(const std::string& document) {
    GlobalGameConfig config;
    try {
        ReadJson(wire::ParseServerJson(document), config);
    } catch (const JsonError& error) {
        log().Error("❌ Failed to parse game config JSON.");
        log().Error("The game config's parser says: {}", error.what());
        return false;
    }
    // Chosen before validation, so blank fields of other platforms do not make the document
    // invalid for this one.
    const RemoteAppUpdateInfo platform = GetCurrentPlatformConfig(config);
    if (!IsValidConfig(config, platform)) {
        log().Error("❌ Game config is invalid or incomplete. Load aborted.");
        return false;
    }
    config_ = config;
    current_ = platform;
    log().Info("✅ Game config loaded and validated for platform {}.", platform.platform);
    return true;
}

void RemoteGameDataLoader::ApplyVersionGate() {
    // The minimum is checked first and excludes the other event: version 1.2 with minimum 1.3 and
    // latest 1.5 raises only notValidVersionEvent.
    if (!IsAppVersionAllowed(current_.minVersionRequired)) {
        log().Error("❌ This version ({}) is below required version {} for platform {}. Access denied.",
                    RunningVersion(), current_.minVersionRequired, current_.platform);
        notValidVersionEvent.Raise(this, current_);
    } else if (IsNewerVersionAvailable()) {
        log().Info("ℹ️ A newer version is available. Current={}, Latest={}, Platform={}", RunningVersion(),
                   current_.latestVersion, current_.platform);
        newerVersionDetectedEvent.Raise(this, current_);
    }
}

RemoteAppUpdateInfo RemoteGameDataLoader::GetCurrentPlatformConfig(const GlobalGameConfig& config) const {
    const std::string& platform = scene().device().application.platform;
    if (platform == "OSXPlayer") {
        return {"macOS", config.macos_min_version_required, config.macos_latest_version, config.macos_store_url};
    }
    if (platform == "IPhonePlayer") {
        return {"iOS", config.ios_min_version_required, config.ios_latest_version, config.ios_store_url};
    }
    if (platform == "WebGLPlayer") {
        return {"WebGL", config.webgl_min_version_required, config.webgl_latest_version, config.webgl_store_url};
    }
    // Android is both a case of its own and the fallback; only the fallback warns.
    if (platform != "Android") log().Warning("⚠️ Unsupported platform {}. Falling back to Android config.", platform);
    return {"Android", config.android_min_version_required, config.android_latest_version, config.android_store_url};
}

bool RemoteGameDataLoader::IsValidConfig(const GlobalGameConfig& config, const RemoteAppUpdateInfo& platform) const {
    if (!HasLength(config.aes_key_base64, kShortestAesKey)) return Refuse(log(), "⚠️ AES key appears invalid.");
    if (!HasLength(config.aes_iv_base64, kShortestAesIv)) return Refuse(log(), "⚠️ AES IV appears invalid.");
    return IsValidPlatformConfig(platform);
}

bool RemoteGameDataLoader::IsValidPlatformConfig(const RemoteAppUpdateInfo& platform) const {
    // Stops at the first blank value, because the checks are joined with &&, so the log names one
    // missing field even if several are blank.
    const auto has = [&](const std::string& value, const char* what) {
        return !IsBlank(value) ||
               Refuse(log(), fmt::format("⚠️ {} is missing for platform {}.", what, platform.platform));
    };
    return has(platform.minVersionRequired, "min version") && has(platform.latestVersion, "latest version") &&
           has(platform.storeUrl, "store URL");
}

bool RemoteGameDataLoader::IsAppVersionAllowed(const std::string& minVersion) const {
    try {
        // Numbers are compared, not text, so 1.10 passes a minimum of 1.9. A running 1.2 is
        // refused by a minimum of 1.2.0, since the shorter list ranks lower; the document should
        // write versions with as many numbers as the builds do.
        return ParseAppVersion(RunningVersion()) >= ParseAppVersion(minVersion);
    } catch (const std::invalid_argument&) {
        // Reached when either version cannot be read, so a typing error in the document does not
        // lock players out.
        log().Warning("⚠️ Failed to compare app version. Assuming valid.");
        return true;
    }
}

bool RemoteGameDataLoader::IsNewerVersionAvailable() const {
    try {
        // Throws for either version, as above, but here the answer is false: an unreadable version
        // announces no update.
        return ParseAppVersion(RunningVersion()) < ParseAppVersion(current_.latestVersion);
    } catch (const std::invalid_argument& error) {
        log().Warning(
            "⚠️ Failed to compare app version with latest remote version. Assuming no newer version is available. "
            "Exception={}",
            error.what());
        return false;
    }
}

const std::string& RemoteGameDataLoader::RunningVersion() const {
    return scene().device().application.version;
}

}  // namespace vantor
