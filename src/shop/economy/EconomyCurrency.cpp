// Currency writes through the scripts "adjustCurrency" and "setCurrency", and the game's bet (BetSettlements).
#include <fmt/core.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "base/Json.h"
#include "cloud/Services.h"
#include "shop/economy/EconomyManager.h"

namespace vantor {

// Refuses what a plain cast would change: 2147483648 throws here and does not turn into a negative
// number.
std::int32_t EconomyManager::CheckedToInt(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max()) {
        throw std::out_of_range(
            "value: " + std::to_string(value) +
            " exceeds the 32-bit range. The server functions and the client must move to 64 bits if needed.");
    }
    return static_cast<std::int32_t>(value);
}

// Hints and indicator shows are counted as inventory instances, so a balance script must not
// receive their ids. `method` only serves the message.
void EconomyManager::ThrowIfInventoryItemPassedToCurrencyMethod(const std::string& currencyId,
                                                                const std::string& method) {
    if (currencyId == HintsInventoryItemId || currencyId == IndicatorShowsInventoryItemId) {
        throw std::logic_error(method + " cannot be used with " + currencyId +
                               " because it is an inventory item, not a currency.");
    }
}

Task<std::int64_t> EconomyManager::AddAsync(CurrenciesValue currency, std::int64_t amount, CancellationToken token) {
    // Refused before the lookup below, which uses the enum's value as the index of the currency's
    // id.
    if (currency == CurrenciesValue::hints) {
        throw std::logic_error("HINTS is an inventory item, not a currency. Use inventory item methods instead.");
    }
    co_return co_await AddAsync(CURRENCYSTRINGS[static_cast<int>(currency)], amount, std::move(token));
}

// The sign of the amount is passed on unchanged, unlike in SpendAsync, which accepts positive
// amounts only.
Task<std::int64_t> EconomyManager::AddAsync(std::string currencyId, std::int64_t amount, CancellationToken token) {
    ThrowIfInventoryItemPassedToCurrencyMethod(currencyId, "AddAsync");
    co_return co_await WriteCurrency(AdjustScriptName, "add", std::move(currencyId), amount, "amount",
                                     std::move(token));
}

Task<std::int64_t> EconomyManager::SpendAsync(std::string currencyId, std::int64_t amount, CancellationToken token) {
    if (amount <= 0) throw std::invalid_argument("SpendAsync expects amount > 0");
    ThrowIfInventoryItemPassedToCurrencyMethod(currencyId, "SpendAsync");
    // Spending uses the same script as adding, with the sign turned: a spend of 50 is sent as an
    // amount of -50.
    co_return co_await WriteCurrency(AdjustScriptName, "spend", std::move(currencyId), -amount, "amount",
                                     std::move(token));
}

Task<std::int64_t> EconomyManager::SetAsync(std::string currencyId, std::int64_t absoluteValue,
                                            CancellationToken token) {
    if (absoluteValue < 0) throw std::invalid_argument("SetAsync expects absoluteValue >= 0");
    ThrowIfInventoryItemPassedToCurrencyMethod(currencyId, "SetAsync");
    // This script reads its number under "value" and takes the balance itself, not a difference; 0
    // is allowed.
    co_return co_await WriteCurrency(SetScriptName, "set", std::move(currencyId), absoluteValue, "value",
                                     std::move(token));
}

// The common path of add, spend and set: convert, call the script, take over the balance it
// answers with, then upload the profile.
Task<std::int64_t> EconomyManager::WriteCurrency(std::string script, std::string method, std::string currencyId,
                                                 std::int64_t amount, std::string valueName, CancellationToken token) {
    co_await EnsureReadyAsync(token);
    // Converted before the call, so an amount beyond 32 bits throws and is not sent.
    const std::int32_t converted = CheckedToInt(amount);
    const Json answer = co_await services_.functions.CallEndpointAsync(
        script, Json{{"currencyId", currencyId}, {valueName, converted}});
    const std::int64_t newBalance = answer.at("newBalance").get<std::int64_t>();
    // A negative balance leaves the cache and the mirrors as they were, and the caller gets an
    // exception in place of a number.
    if (!UpdateCacheAfterWrite(currencyId, newBalance)) {
        throw std::runtime_error(
            fmt::format("The server answered the {} of {} with a balance below 0.", method, currencyId));
    }
    loop().log().Info("[EconomyManager] Currency {} {} {} -> new balance {}", method, currencyId, amount, newBalance);
    std::string reason = method == "add" ? "Currency add " : method == "spend" ? "Currency spend " : "Currency set ";
    // Awaited, so the caller gets the balance after the upload has ended. A failed upload is only
    // logged and does not turn a finished write into a failure; a cancelled token still throws.
    co_await UploadIdentityMirrorToCloudSaveAsync(reason + currencyId, token);
    co_return newBalance;
}

// The settlement is on file before anything is sent, so neither a failure nor a restart loses it.
Task<> EconomyManager::SettleBetAsync(std::int64_t amount, std::string settlementId) {
    settlements_.Add(std::move(settlementId), amount);
    try {
        // A failure is only logged, and sending is tried all the same: if that fails too, it
        // schedules its own retry.
        co_await EnsureReadyAsync({});
    } catch (const std::exception& error) {
        loop().log().Warning("[EconomyManager] The economy is not ready for the bet of {} GOLD: {}", amount,
                             error.what());
    }
    co_await settlements_.SendPending();
}

Task<> EconomyManager::RefreshGoldForStakeAsync() {
    if (!_isInitialized) co_return;
    // The result is the index of the task that finished first: 0 for the read, 1 for the timer.
    // The wait for the stake is therefore bounded even when the server does not answer.
    if (co_await FirstOf(SendPendingThenReadGold(), loop().DelayRealtime(kStakeReadSeconds)) == 1) {
        loop().log().Warning("[EconomyManager] The server's gold did not come in {} s; the stake is held to {}.",
                             kStakeReadSeconds, GoldForStake());
    }
}

// A loss settled here but not yet on the server is not in the server's balance. Once sent, it is; one that stays
// unsent is taken off the balance by GoldForStake.
Task<> EconomyManager::SendPendingThenReadGold() {
    co_await settlements_.SendPending();
    co_await ReadGoldForStake();
}

std::int64_t EconomyManager::GoldForStake() const {
    // A negative balance means that the gold is not known, and it is passed on unchanged.
    if (goldBalance_ < 0) return goldBalance_;
    std::int64_t unsentLosses = 0;
    for (const PendingSettlement& settlement : settlements_.Pending()) {
        // Wins count as 0 until the server has paid them. With a balance of 100 and -30, +20 and
        // -10 pending, the losses are 40 and 60 may be staked.
        unsentLosses += std::max<std::int64_t>(0, -settlement.amount);
    }
    return std::max<std::int64_t>(0, goldBalance_ - unsentLosses);
}

// A connection that broke while the game stood idle fails the first call on it, and a read is safe to repeat.
Task<> EconomyManager::ReadGoldForStake() {
    for (int attempt = 1;; ++attempt) {
        try {
            co_await GetBalanceAsync(GoldCurrencyId, true);
            co_return;
        } catch (const std::exception& error) {
            // The first failure leads to one more attempt; the second is logged and ends the task
            // normally, so the callers see no exception.
            if (attempt < 2) continue;
            loop().log().Warning("[EconomyManager] The server's gold cannot be read; the stake is held to {}: {}",
                                 GoldForStake(), error.what());
            co_return;
        }
    }
}

// Answers from the cache if it is fresh and knows the currency; otherwise it reads the whole list,
// which renews the other currencies as well. A failed read throws.
Task<std::int64_t> EconomyManager::GetBalanceAsync(std::string currencyId, bool forceRefresh, CancellationToken token) {
    if (!forceRefresh && CacheIsFresh() && _balanceCache.contains(currencyId)) co_return _balanceCache.at(currencyId);
    co_await EnsureReadyAsync(token);
    co_await ReadBalanceList();
    // The list left this currency out, or its balance was refused; -1 tells the caller that it is
    // unknown.
    if (!_balanceCache.contains(currencyId)) co_return -1;
    const std::int64_t balance = _balanceCache.at(currencyId);
    // `true` also saves the profile when its field changes.
    if (currencyId == GoldCurrencyId) UpdateGoldMirrorCache(balance, true);
    if (currencyId == DiamondsCurrencyId) UpdateDiamondsMirrorCache(balance, true);
    if (currencyId == HintsCurrencyId) loop().log().Warning("[EconomyManager] HINTS is an inventory item.");
    co_return balance;
}

Task<std::map<std::string, std::int64_t>> EconomyManager::GetAllBalancesAsync(bool forceRefresh,
                                                                              CancellationToken token) {
    if (forceRefresh || !CacheIsFresh()) {
        co_await EnsureReadyAsync(token);
        co_await ReadBalanceList();
        // `false` updates the profile's field in memory without saving it, unlike the single read
        // above.
        if (_balanceCache.contains(GoldCurrencyId)) UpdateGoldMirrorCache(_balanceCache.at(GoldCurrencyId), false);
        if (_balanceCache.contains(DiamondsCurrencyId)) {
            UpdateDiamondsMirrorCache(_balanceCache.at(DiamondsCurrencyId), false);
        }
    }
    // The caller gets a copy, which later refreshes do not change.
    co_return _balanceCache;
}

}  // namespace vantor
