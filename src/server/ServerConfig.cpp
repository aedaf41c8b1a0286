/*
 * Turns the text of a config file into a checked ServerConfig. The text is laid over the defaults,
 * its keys are compared with those the result writes back, and then the game config, economy and
 * limits are checked in turn. The first failed check throws and names the key by its dotted path,
 * so a caller gets a complete config or none.
 */
#include "server/ServerConfig.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/Json.h"
#include "base/Text.h"

namespace vantor::server {
namespace {

void Check(bool condition, const std::string& key, std::string_view problem) {
    if (!condition) throw ConfigError(fmt::format("{}: {}", key, problem));
}

// A key that did not survive reading and writing is one that no field took: most likely a typing mistake.
void CheckKeysKnown(const Json& given, const Json& understood, const std::string& prefix) {
    // The recursion ends at values that are not objects, so the elements of an array are not
    // compared.
    if (!given.is_object()) return;
    for (const auto& [key, value] : given.get_ref<const Json::object_t&>()) {
        // Must come before understood[key] below, since a const Json may not be indexed with an
        // absent key. A misspelt signInSecond under limits is reported as limits.signInSecond.
        Check(understood.contains(key), prefix + key, "there is no such key");
        Check(!value.is_null(), prefix + key, "a value is needed");
        CheckKeysKnown(value, understood[key], prefix + key + ".");
    }
}

void CheckGameConfig(const GameConfigDocument& document) {
    ForEachField(document, [](const std::string& name, const std::string& value) {
        Check(!IsBlank(value), "gameConfig." + name, "clients reject a document with a blank value");
    });
    Check(document.aes_key_base64.size() >= 44, "gameConfig.aes_key_base64", "at least 44 characters are needed");
    Check(document.aes_iv_base64.size() >= 22, "gameConfig.aes_iv_base64", "at least 22 characters are needed");
}

// Costs must be currencies; rewards are checked with allowItems and may be inventory items too. An
// empty map passes, as for enter_challenge_low.
void CheckAmounts(const EconomyConfig& economy, const Amounts& amounts, const std::string& prefix, bool allowItems) {
    for (const auto& [id, amount] : amounts) {
        const bool isItem = std::ranges::count(economy.inventoryItems, id) > 0;
        Check(economy.currencies.contains(id) || (allowItems && isItem), prefix + id,
              allowItems ? "not a currency or an inventory item" : "not a currency");
        Check(amount >= 0, prefix + id, "an amount cannot be negative");
    }
}

void CheckEconomy(const EconomyConfig& economy) {
    // The currencies are looked up in themselves here, so this only tests the starting balances
    // for negative values.
    CheckAmounts(economy, economy.currencies, "economy.currencies.", false);
    for (const std::string& item : economy.inventoryItems) {
        // Amounts carry nothing but an id, so an id that was both would be ambiguous.
        Check(!economy.currencies.contains(item), "economy.inventoryItems", item + " is a currency");
    }
    for (const auto& [id, purchase] : economy.virtualPurchases) {
        CheckAmounts(economy, purchase.costs, "economy.virtualPurchases." + id + ".costs.", false);
        CheckAmounts(economy, purchase.rewards, "economy.virtualPurchases." + id + ".rewards.", true);
    }
    for (const auto& [id, purchase] : economy.realMoneyPurchases) {
        Check(!IsBlank(purchase.productId), "economy.realMoneyPurchases." + id + ".productId", "a value is needed");
        CheckAmounts(economy, purchase.rewards, "economy.realMoneyPurchases." + id + ".rewards.", true);
    }
}

void CheckLimits(const ServiceLimits& limits) {
    const auto checkAll = [](const auto& record, const std::string& prefix) {
        ForEachField(record, [&](const std::string& name, const auto& value) {
            // Fields that are not int are skipped, so the nested connections need their own call
            // below.
            if constexpr (std::is_same_v<std::decay_t<decltype(value)>, int>) {
                Check(value >= 0, prefix + name, "a limit cannot be negative; 0 lifts it");
            }
        });
    };
    checkAll(limits, "limits.");
    checkAll(limits.connections, "limits.connections.");
}

}  // namespace

ServerConfig ParseServerConfig(std::string_view text) {
    ServerConfig config;
    try {
        const Json given = ParseJson(text);
        ReadJson(given, config);
        CheckKeysKnown(given, ToJson(config), "");
    } catch (const JsonError& error) {
        throw ConfigError(error.what());
    }
    // Runs on the merged result, so values from the file are checked together with the defaults it
    // left in place.
    CheckGameConfig(config.gameConfig);
    CheckEconomy(config.economy);
    CheckLimits(config.limits);
    return config;
}

}  // namespace vantor::server
