// What an operator can set, with the built-in defaults. The fields are the keys of the config file.
#pragma once

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/Record.h"
#include "wire/sockets/ConnectionLimits.h"

namespace vantor::server {

struct RemoteValues {
    bool ads_enabled = true;
    bool ads_banner_enabled = true;
    bool ads_interstitial_enabled = true;
    bool ads_interstitial_show_on_game_end = true;
    int ads_interstitial_round_interval = 4;
    int ads_min_seconds_between_interstitials = 180;
    bool ads_show_testbuttons = false;
    int lobby_available_check_interval_seconds = 180;
    int challenge_push_max_notifications_per_utc_day = 3;
};
VANTOR_RECORD(RemoteValues, ads_enabled, ads_banner_enabled, ads_interstitial_enabled,
              ads_interstitial_show_on_game_end, ads_interstitial_round_interval, ads_min_seconds_between_interstitials,
              ads_show_testbuttons, lobby_available_check_interval_seconds,
              challenge_push_max_notifications_per_utc_day)

struct GameConfigDocument {
    static constexpr auto kFirstVersion = "1.0.0";
    static constexpr auto kNoStore = "https://vantor.example/download";

    // Filler: clients test only the length of these two, and the document is public.
    std::string aes_key_base64 = std::string(43, 'A') + "=";
    std::string aes_iv_base64 = std::string(22, 'A') + "==";
    std::string android_min_version_required = kFirstVersion;
    std::string android_latest_version = kFirstVersion;
    std::string android_store_url = kNoStore;
    std::string ios_min_version_required = kFirstVersion;
    std::string ios_latest_version = kFirstVersion;
    std::string ios_store_url = kNoStore;
    std::string webgl_min_version_required = kFirstVersion;
    std::string webgl_latest_version = kFirstVersion;
    std::string webgl_store_url = kNoStore;
    std::string macos_min_version_required = kFirstVersion;
    std::string macos_latest_version = kFirstVersion;
    std::string macos_store_url = kNoStore;
};
VANTOR_RECORD(GameConfigDocument, aes_key_base64, aes_iv_base64, android_min_version_required, android_latest_version,
              android_store_url, ios_min_version_required, ios_latest_version, ios_store_url,
              webgl_min_version_required, webgl_latest_version, webgl_store_url, macos_min_version_required,
              macos_latest_version, macos_store_url)

// By the id of a currency or an inventory item.
using Amounts = std::map<std::string, int>;

struct VirtualPurchaseConfig {
    Amounts costs;
    Amounts rewards;
};
VANTOR_RECORD(VirtualPurchaseConfig, costs, rewards)

struct StorePurchaseConfig {
    std::string productId;
    Amounts rewards;
};
VANTOR_RECORD(StorePurchaseConfig, productId, rewards)

struct EconomyConfig {
    // With the balance of a new player.
    Amounts currencies = {{"GOLD", 777}, {"DIAMONDS", 0}};
    std::vector<std::string> inventoryItems = {"HINTS", "INDICATORSHOWS"};
    std::map<std::string, VirtualPurchaseConfig> virtualPurchases = {
        {"BUY_HINT_SMALLPACKAGE", {{{"GOLD", 20}}, {{"HINTS", 4}}}},
        {"BUY_HINT_DEFAULTPACKAGE", {{{"GOLD", 50}}, {{"HINTS", 10}}}},
        {"BUY_INDICATOR_SMALLPACKAGE", {{{"GOLD", 20}}, {{"INDICATORSHOWS", 4}}}},
        {"BUY_INDICATOR_DEFAULTPACKAGE", {{{"GOLD", 50}}, {{"INDICATORSHOWS", 10}}}},
        {"enter_challenge_low", {}},
        {"enter_challenge_high", {}},
    };
    std::map<std::string, StorePurchaseConfig> realMoneyPurchases = {
        {"BUY_GOLD_SMALLPACKAGE", {"com.brightdeck.vantor.gold_small", {{"GOLD", 500}}}},
        {"BUY_GOLD_DEFAULTPACKAGE", {"com.brightdeck.vantor.gold_default", {{"GOLD", 1500}}}},
        {"BUY_GOLD_BIGPACKAGE", {"com.brightdeck.vantor.gold_big", {{"GOLD", 4000}}}},
    };
    // Whether the server signs receipts for anybody who asks, in place of a store that takes money.
    bool sandboxStore = true;
};
VANTOR_RECORD(EconomyConfig, currencies, inventoryItems, virtualPurchases, realMoneyPurchases, sandboxStore)

// What one client may ask of the server. The defaults are far above what a player does, and 0 lifts a limit. An
// address is an IPv4 address or an IPv6 /64 network; a client in this process has none, and so no limits by address.
struct ServiceLimits {
    // Requests of every kind, pings and web requests too, and new players. Each may come in a burst of a minute's.
    int requestsPerConnectionPerMinute = 1200;
    int requestsPerAddressPerMinute = 6000;
    int signUpsPerAddressPerMinute = 20;
    // New players from all addresses together: every one stays in the database for good.
    int signUpsPerMinute = 6000;
    // A connection that has not signed in by then is closed.
    int signInSeconds = 10;
    wire::ConnectionLimits connections;
};
VANTOR_RECORD(ServiceLimits, requestsPerConnectionPerMinute, requestsPerAddressPerMinute, signUpsPerAddressPerMinute,
              signUpsPerMinute, signInSeconds, connections)

struct ServerConfig {
    RemoteValues remoteConfig;
    GameConfigDocument gameConfig;
    EconomyConfig economy;
    ServiceLimits limits;
};
VANTOR_RECORD(ServerConfig, remoteConfig, gameConfig, economy, limits)

// Its message names the key at fault.
class ConfigError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The defaults, overlaid with the text of a config file. Throws ConfigError.
ServerConfig ParseServerConfig(std::string_view text);

}  // namespace vantor::server
