// Gold bought for real money: the store's receipt goes to the economy service, which grants the gold once.
#include "base/Text.h"
#include "cloud/Services.h"
#include "shop/economy/EconomyManager.h"

namespace vantor {
namespace {

// Throws instead of returning false, so a missing argument reaches the awaiting caller as an
// exception, while a refusal by the service comes back as a plain false. The cost in minor units
// is passed on unchecked.
void RequireText(const std::string& value, const char* name) {
    if (IsBlank(value)) throw std::invalid_argument(std::string(name) + " must not be empty");
}

// The match is on the wording of the error, ignoring case. It decides whether a failed redemption
// counts as done, so it has to stay in step with the service's message: with other wording, a
// repeated receipt would be reported as false.
bool IsAlreadyRedeemed(const std::exception& error) {
    return ContainsIgnoreCase(error.what(), "already been redeemed");
}

}  // namespace

// Maps the store's id to the economy's, for example "com.brightdeck.vantor.gold_small" to
// "BUY_GOLD_SMALLPACKAGE". The comparison is exact, and an unknown id throws, so no default
// package is ever redeemed by mistake.
std::string EconomyManager::GetGoldEconomyPurchaseIdFromStoreProductId(const std::string& storeProductId) {
    if (storeProductId == GoldStoreProductSmallId) return GoldPurchaseSmallId;
    if (storeProductId == GoldStoreProductDefaultId) return GoldPurchaseDefaultId;
    if (storeProductId == GoldStoreProductBigId) return GoldPurchaseBigId;
    throw std::invalid_argument("Unknown gold store product id: " + storeProductId);
}

Task<bool> EconomyManager::RedeemGoogleGoldPurchaseAsync(std::string storeProductId, std::string purchaseData,
                                                         std::string purchaseDataSignature, std::int32_t localCostMinor,
                                                         std::string localCurrency, CancellationToken token) {
    RequireText(storeProductId, "storeProductId");
    RequireText(purchaseData, "purchaseData");
    RequireText(purchaseDataSignature, "purchaseDataSignature");
    RequireText(localCurrency, "localCurrency");
    // The purchase id stays empty here; RedeemGoldPurchaseAsync fills it in from the product id,
    // which keeps the mapping in one place for both stores.
    co_return co_await RedeemGoldPurchaseAsync(storeProductId,
                                               {"", purchaseData, purchaseDataSignature, localCostMinor, localCurrency},
                                               "Google GOLD purchase", token);
}

// The store serves no Apple purchases; this is the form that one would take.
Task<bool> EconomyManager::RedeemAppleGoldPurchaseAsync(std::string storeProductId, std::string receipt,
                                                        std::int32_t localCostMinor, std::string localCurrency,
                                                        CancellationToken token) {
    RequireText(storeProductId, "storeProductId");
    RequireText(receipt, "receipt");
    RequireText(localCurrency, "localCurrency");
    // The empty third value stands where the Google form carries its signature; this form has none
    // to send.
    co_return co_await RedeemGoldPurchaseAsync(storeProductId, {"", receipt, "", localCostMinor, localCurrency},
                                               "Apple GOLD purchase", token);
}

// A receipt that the service has redeemed before has had its gold, in either store's form: the store may finish it.
// Otherwise a purchase whose first answer was lost would stay pending for ever.
Task<bool> EconomyManager::RedeemGoldPurchaseAsync(std::string storeProductId, wire::RedeemStorePurchase redemption,
                                                   std::string reason, CancellationToken token) {
    co_await EnsureReadyAsync(token);
    // Resolved before the try block, so an unknown product id throws to the caller and nothing is
    // sent to the service.
    const std::string purchaseId = GetGoldEconomyPurchaseIdFromStoreProductId(storeProductId);
    redemption.purchaseId = purchaseId;
    const Log& log = loop().log();
    // Carries the verdict out of the handler, because C++ allows no co_await inside a catch block
    // and the refresh for a repeated receipt has to be awaited.
    bool alreadyRedeemed = false;
    try {
        log.Info("[EconomyManager] Redeeming the {} {} as {}.", reason, storeProductId, purchaseId);
        co_await services_.economy.RedeemStorePurchaseAsync(redemption);
        log.Info("[EconomyManager] The grant of {} was accepted.", purchaseId);
        co_await RefreshEconomySnapshotAfterRealMoneyPurchaseAsync(storeProductId, purchaseId, reason, token);
        log.Info("[EconomyManager] ✅ Redeemed {} as {}.", storeProductId, purchaseId);
        co_return true;
    } catch (const std::exception& error) {
        log.Error("[EconomyManager] Redeeming {} as {} failed: {}", storeProductId, purchaseId, error.what());
        alreadyRedeemed = IsAlreadyRedeemed(error);
    }
    if (!alreadyRedeemed) co_return false;
    log.Warning("[EconomyManager] {} was already redeemed. Treating it as done so that the store can finish it.",
                purchaseId);
    // The receipt is settled whatever this refresh does, so its failure is only logged and the
    // result stays true.
    try {
        co_await RefreshEconomySnapshotAfterRealMoneyPurchaseAsync(storeProductId, purchaseId,
                                                                   "already-redeemed " + reason, token);
    } catch (const std::exception& error) {
        log.Warning("[EconomyManager] Refresh after an already-redeemed purchase failed: {}", error.what());
    }
    co_return true;
}

Task<> EconomyManager::RefreshEconomySnapshotAfterRealMoneyPurchaseAsync(std::string storeProductId,
                                                                         std::string economyPurchaseId,
                                                                         std::string reason, CancellationToken token) {
    const Log& log = loop().log();
    // The last known balance is the baseline for spotting the grant. With 120 before, a first read
    // of 120 leads to a retry, and a later 620 ends the loop.
    const std::int64_t previousGold = goldBalance_;
    for (int attempt = 1; attempt <= PostPurchaseSnapshotRefreshAttempts; ++attempt) {
        token.ThrowIfCancellationRequested();
        try {
            // Forced, since values younger than CacheTtlSeconds would otherwise count as fresh and
            // the new gold would not be read.
            co_await RefreshEconomySnapshotAsync(true, true, token);
            // A baseline of -1 means the gold was unknown, so no increase can be measured and the
            // first successful refresh is enough.
            if (previousGold < 0 || goldBalance_ > previousGold) {
                log.Info("[EconomyManager] {}: {} ({}) shows its gold at attempt {}/{}: {} -> {}", reason,
                         storeProductId, economyPurchaseId, attempt, PostPurchaseSnapshotRefreshAttempts, previousGold,
                         goldBalance_);
                co_return;
            }
            log.Warning(
                "[EconomyManager] {}: {} ({}) shows no gold increase yet at attempt {}/{} ({} -> {}); retrying.",
                reason, storeProductId, economyPurchaseId, attempt, PostPurchaseSnapshotRefreshAttempts, previousGold,
                goldBalance_);
        } catch (const OperationCanceled&) {
            // Has to come before the general handler, which would log a cancellation as a failed
            // attempt and carry on.
            throw;
        } catch (const std::exception& error) {
            log.Warning(
                "[EconomyManager] {}: refresh for {} ({}) failed at attempt {}/{}; retrying while attempts "
                "remain: {}",
                reason, storeProductId, economyPurchaseId, attempt, PostPurchaseSnapshotRefreshAttempts, error.what());
        }
        // No pause follows the last attempt: five attempts have four pauses of 0.7 s, 2.8 s in all
        // plus the reads. Dividing by 1000.0 keeps the fraction; integer division would give 0.
        if (attempt < PostPurchaseSnapshotRefreshAttempts) {
            co_await loop().DelayRealtime(PostPurchaseSnapshotRefreshDelayMilliseconds / 1000.0, token);
        }
    }
    log.Warning(
        "[EconomyManager] {}: refresh for {} ({}) ended without a gold increase ({} -> {}, sawGoldIncrease=False); "
        "the listeners get the latest snapshot.",
        reason, storeProductId, economyPurchaseId, previousGold, goldBalance_);
    // Reached when no attempt showed an increase, even if each refresh failed. It returns
    // normally, so the caller still reports the accepted grant as true.
    OnBalancesUpdated.Emit();
}

}  // namespace vantor
