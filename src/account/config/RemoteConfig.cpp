/*
 * Copies fetched values from the config client into plain records, replacing numbers that are out
 * of range on the way. Each Apply overwrites its record in place and logs the result, so readers
 * of the record see the new values without being told.
 */
#include "account/config/RemoteConfig.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Text.h"
#include "cloud/RemoteConfigClient.h"

namespace vantor {

void AdsRemoteConfig::Apply(const cloud::RemoteConfigClient& config, const Log& log) {
    // A fresh record supplies the fallbacks, not the current values: a key that has gone from the
    // server returns to its built-in default instead of keeping what an earlier fetch set.
    const AdsRemoteConfig defaults;
    AdsEnabled = config.GetBool("ads_enabled", defaults.AdsEnabled);
    BannerEnabled = config.GetBool("ads_banner_enabled", defaults.BannerEnabled);
    InterstitialEnabled = config.GetBool("ads_interstitial_enabled", defaults.InterstitialEnabled);
    InterstitialOnGameEnd = config.GetBool("ads_interstitial_show_on_game_end", defaults.InterstitialOnGameEnd);
    // At least 1, so an interval of 0 or -2 from the server becomes 1.
    InterstitialRoundInterval =
        std::max(1, config.GetInt("ads_interstitial_round_interval", defaults.InterstitialRoundInterval));
    MinSecondsBetweenInterstitials =
        std::max(0, config.GetInt("ads_min_seconds_between_interstitials", defaults.MinSecondsBetweenInterstitials));
    ShowAdsTestButtons = config.GetBool("ads_show_testbuttons", defaults.ShowAdsTestButtons);
    // Raised after the values are in place, so a getter that throws on the first fetch leaves the
    // flag down.
    IsReady = true;
    log.Info(
        "[RemoteConfig] Ads: enabled={}, banner={}, interstitial={}, interval={}, minSec={}, showAdsTestButtons={}",
        BoolText(AdsEnabled), BoolText(BannerEnabled), BoolText(InterstitialEnabled), InterstitialRoundInterval,
        MinSecondsBetweenInterstitials, BoolText(ShowAdsTestButtons));
}

void LobbyRemoteConfig::Apply(const cloud::RemoteConfigClient& config, const cloud::ConfigResponse& response,
                              const Log& log) {
    const int seconds = config.GetInt(AvailableLobbyCheckIntervalKey, DefaultAvailableLobbyCheckIntervalSeconds);
    // Zero and negative values give the default rather than the nearest legal number: -5 becomes
    // 180, not 1.
    AvailableLobbyCheckIntervalSeconds = seconds > 0 ? seconds : DefaultAvailableLobbyCheckIntervalSeconds;
    log.Info("[RemoteConfig] Lobby: availableLobbyCheckIntervalSeconds={}, origin={}",
             AvailableLobbyCheckIntervalSeconds, ToString(response.requestOrigin));
}

void ChallengePushRemoteConfig::Apply(const cloud::RemoteConfigClient& config, const cloud::ConfigResponse& response,
                                      const Log& log) {
    // A negative limit becomes 0, which means off, not unlimited.
    MaxChallengePushNotificationsPerUtcDay = std::max(
        0, config.GetInt(MaxChallengePushNotificationsPerUtcDayKey, DefaultMaxChallengePushNotificationsPerUtcDay));
    log.Info("[RemoteConfig] ChallengePush: maxPerUtcDay={}, origin={}", MaxChallengePushNotificationsPerUtcDay,
             ToString(response.requestOrigin));
}

}  // namespace vantor
