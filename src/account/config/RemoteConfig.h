// The operating values that the server can change without a new build. They hold their defaults until the one fetch
// of the start-up; readers look at them whenever they need them. `RemoteConfigManager` owns all three.
#pragma once

namespace vantor {

namespace cloud {
class RemoteConfigClient;
struct ConfigResponse;
}  // namespace cloud
class Log;

struct AdsRemoteConfig {
    // Until this is set, the ads coordinator goes by its own settings.
    bool IsReady = false;
    bool AdsEnabled = true;
    bool BannerEnabled = true;
    bool InterstitialEnabled = true;
    bool InterstitialOnGameEnd = true;
    int InterstitialRoundInterval = 4;
    int MinSecondsBetweenInterstitials = 180;
    bool ShowAdsTestButtons = false;

    void Apply(const cloud::RemoteConfigClient& config, const Log& log);
};

struct LobbyRemoteConfig {
    static constexpr const char* AvailableLobbyCheckIntervalKey = "lobby_available_check_interval_seconds";
    static constexpr int DefaultAvailableLobbyCheckIntervalSeconds = 180;

    int AvailableLobbyCheckIntervalSeconds = DefaultAvailableLobbyCheckIntervalSeconds;

    void Apply(const cloud::RemoteConfigClient& config, const cloud::ConfigResponse& response, const Log& log);
};

struct ChallengePushRemoteConfig {
    static constexpr const char* MaxChallengePushNotificationsPerUtcDayKey =
        "challenge_push_max_notifications_per_utc_day";
    static constexpr int DefaultMaxChallengePushNotificationsPerUtcDay = 3;

    // 0 switches push challenges off.
    int MaxChallengePushNotificationsPerUtcDay = DefaultMaxChallengePushNotificationsPerUtcDay;

    void Apply(const cloud::RemoteConfigClient& config, const cloud::ConfigResponse& response, const Log& log);
};

}  // namespace vantor
