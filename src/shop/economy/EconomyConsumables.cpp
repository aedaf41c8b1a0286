// Hints and indicator shows: their counts, spending one, and buying packs of them with gold.
#include "base/Text.h"
#include "cloud/Services.h"
#include "profile/ClientIdentityManager.h"
#include "shop/economy/EconomyManager.h"

namespace vantor {
namespace {

// Throws before any server call is made; in the coroutines that use it, the caller sees the
// exception when it awaits the task.
void RequireItemId(const std::string& inventoryItemId) {
    if (IsBlank(inventoryItemId)) throw std::invalid_argument("inventoryItemId must not be empty");
}

}  // namespace

Task<std::int32_t> EconomyManager::GetHintsCountAsync(bool forceRefresh, CancellationToken token) {
    // The cached count is used only when its flag is set, the inventory stamp is fresh and the
    // count is not negative; below 0 stands for unknown.
    if (!forceRefresh && hasHints_ && InventoryCacheIsFresh() && hintsCount_ >= 0) co_return hintsCount_;
    // Outside the try block on purpose of control flow: a failed initialisation reaches the
    // caller, while a failed count falls back to the local value.
    co_await EnsureReadyAsync(token);
    try {
        const std::int32_t count = co_await GetInventoryItemCountDirectAsync(HintsInventoryItemId, token);
        UpdateConsumableMirrorCache(HintsInventoryItemId, count, true);
        co_return count;
    } catch (const std::exception& error) {
        loop().log().Warning(
            "[EconomyManager] Reading the hints count failed; using the runtime value before the profile mirror: {}",
            error.what());
    }
    co_return GetLocalHintsCount();
}

// Takes the general path, where a failed read throws; the fallback to a local value exists for
// hints alone.
Task<std::int32_t> EconomyManager::GetIndicatorShowsCountAsync(bool forceRefresh, CancellationToken token) {
    co_return co_await GetInventoryItemCountAsync(IndicatorShowsInventoryItemId, forceRefresh, std::move(token));
}

Task<std::int32_t> EconomyManager::GetInventoryItemCountAsync(std::string inventoryItemId, bool forceRefresh,
                                                              CancellationToken token) {
    RequireItemId(inventoryItemId);
    // Sent through the hints method so that hints get their fallback whichever way they are asked
    // for.
    if (inventoryItemId == HintsInventoryItemId) co_return co_await GetHintsCountAsync(forceRefresh, token);
    // Only indicator shows can be answered from the cache here. Any other item is read from the
    // server each time, and the mirror update below ignores it.
    if (!forceRefresh && InventoryCacheIsFresh() && inventoryItemId == IndicatorShowsInventoryItemId &&
        hasIndicatorShows_ && indicatorShowsCount_ >= 0) {
        co_return indicatorShowsCount_;
    }
    co_await EnsureReadyAsync(token);
    const std::int32_t count = co_await GetInventoryItemCountDirectAsync(inventoryItemId, token);
    UpdateConsumableMirrorCache(inventoryItemId, count, true);
    co_return count;
}

// Takes no account of age: a stale count is still returned, and nullopt means that no count is
// known. RemoveOneInventoryItemAsync lowers this value after a delete.
std::optional<std::int32_t> EconomyManager::TryGetCachedInventoryItemCount(const std::string& inventoryItemId) const {
    if (inventoryItemId == HintsInventoryItemId && hasHints_ && hintsCount_ >= 0) return hintsCount_;
    if (inventoryItemId == IndicatorShowsInventoryItemId && hasIndicatorShows_ && indicatorShowsCount_ >= 0) {
        return indicatorShowsCount_;
    }
    return std::nullopt;
}

// The runtime value comes first, then the profile's, then 0. The profile holds 64 bits, so a value
// beyond 32 bits throws in CheckedToInt.
std::int32_t EconomyManager::GetLocalHintsCount() const {
    if (hintsCount_ >= 0) return hintsCount_;
    return profile_.HasIdentity() ? CheckedToInt(profile_.Identity().HintsOwned) : 0;
}

// Follows the same order as the hints: a runtime count of 0 is known and wins over the profile,
// while a negative one does not.
std::int32_t EconomyManager::GetLocalIndicatorShowsCount() const {
    if (indicatorShowsCount_ >= 0) return indicatorShowsCount_;
    return profile_.HasIdentity() ? CheckedToInt(profile_.Identity().IndicatorShowsOwned) : 0;
}

Task<bool> EconomyManager::SpendOneHintAsync(CancellationToken token) {
    co_return co_await SpendOne(HintsInventoryItemId, std::move(token));
}

Task<bool> EconomyManager::SpendOneIndicatorShowAsync(CancellationToken token) {
    co_return co_await SpendOne(IndicatorShowsInventoryItemId, std::move(token));
}

// When the server cannot take the unit, the player still gets the help and the local mirror pays for it; the server
// keeps the unit, and the next count from the server brings it back.
Task<bool> EconomyManager::SpendOne(std::string inventoryItemId, CancellationToken token) {
    // Every id other than the hints one is treated as indicator shows; the two callers above pass
    // just these two.
    const bool hints = inventoryItemId == HintsInventoryItemId;
    // The local count decides whether there is anything to spend. At 0 the method returns false
    // without asking the server.
    const std::int32_t localCount = hints ? GetLocalHintsCount() : GetLocalIndicatorShowsCount();
    if (localCount <= 0) {
        loop().log().Info("[EconomyManager] No {} available.", hints ? "hints" : "indicator shows");
        co_return false;
    }
    if (!co_await RemoveOneInventoryItemAsync(inventoryItemId, token)) {
        loop().log().Warning(
            "[EconomyManager] Removing one {} on the server failed. Spending the local mirror instead.",
            inventoryItemId);
        // Based on the count taken before the server call: 3 becomes 2.
        const std::int32_t left = std::max(0, localCount - 1);
        if (hints) {
            // This variant stores the new count even when no profile is loaded; the general one
            // below would change nothing then.
            UpdateHintsMirrorCache(left, true);
        } else {
            UpdateConsumableMirrorCache(inventoryItemId, left, true);
        }
        // Not awaited, so the player gets the result without waiting for the upload, which logs
        // its own failures.
        UploadIdentityMirrorToCloudSaveAsync(hints ? "Local hint spend" : "Local indicator show spend", {});
    }
    co_return true;
}

// Walks the inventory in pages until it finds the first matching instance, deletes that one and
// returns true. A blank id or a failed initialisation throws, as both come before the try block; a
// failed read or delete is logged and gives false.
Task<bool> EconomyManager::RemoveOneInventoryItemAsync(std::string inventoryItemId, CancellationToken token) {
    RequireItemId(inventoryItemId);
    co_await EnsureReadyAsync(token);
    const Log& log = loop().log();
    constexpr int kPerPage = 20;
    try {
        wire::InventoryPage page = co_await services_.economy.GetInventoryAsync(inventoryItemId, kPerPage);
        for (int pageIndex = 0;; ++pageIndex) {
            token.ThrowIfCancellationRequested();
            log.Info("[EconomyManager] {} page {}: {} instances, next page {}", inventoryItemId, pageIndex,
                     page.items.size(), BoolText(page.hasNext));
            for (std::size_t i = 0; i < page.items.size(); ++i) {
                const wire::InventoryInstance& instance = page.items[i];
                log.Info("[EconomyManager] #{} {} {}", i, instance.inventoryItemId, instance.instanceId);
                // Each instance is compared again, although the request already names the item, so
                // nothing of another kind is deleted.
                if (instance.inventoryItemId != inventoryItemId) continue;
                co_await services_.economy.DeleteInventoryInstanceAsync(instance.instanceId);
                // A known count is lowered without another read, from 5 to 4 for example and not
                // below 0. With no known count there is nothing to lower, so the server is asked
                // for a new one.
                if (const auto cached = TryGetCachedInventoryItemCount(inventoryItemId)) {
                    UpdateConsumableMirrorCache(inventoryItemId, std::max(0, *cached - 1), true);
                } else {
                    // Runs on its own; the spend does not wait for the recount.
                    RefreshInventoryItemCountAfterDeleteAsync(inventoryItemId);
                }
                log.Info("[EconomyManager] Removed one {} ({}).", inventoryItemId, instance.instanceId);
                UploadIdentityMirrorToCloudSaveAsync("Inventory consume " + inventoryItemId, {});
                co_return true;
            }
            // An empty page ends the walk even if it announces another, because the next request
            // needs the id of the last instance.
            if (!page.hasNext || page.items.empty()) break;
            // The last instance marks where the next page starts, and the page number goes along
            // with it: 1 for the second page.
            page = co_await services_.economy.GetInventoryAsync(inventoryItemId, kPerPage, page.items.back().instanceId,
                                                                pageIndex + 1);
        }
    } catch (const std::exception& error) {
        log.Error("[EconomyManager] Removing one {} failed: {}", inventoryItemId, error.what());
        co_return false;
    }
    log.Error("[EconomyManager] No instance of {} is available to remove.", inventoryItemId);
    co_return false;
}

// Catches failures of the read itself, since its caller starts it without awaiting it and would
// not see an exception.
Task<> EconomyManager::RefreshInventoryItemCountAfterDeleteAsync(std::string inventoryItemId) {
    try {
        const std::int32_t count = co_await GetInventoryItemCountDirectAsync(inventoryItemId, {});
        UpdateConsumableMirrorCache(inventoryItemId, count, true);
    } catch (const std::exception& error) {
        loop().log().Warning("[EconomyManager] Recounting {} after a delete failed; the runtime value stays: {}",
                             inventoryItemId, error.what());
    }
}

bool EconomyManager::TryBeginVirtualPurchase(const std::string& purchaseId) {
    // Checks and marks in one step: `second` is true only if the id was not in the set yet.
    return _virtualPurchasesInFlight.insert(purchaseId).second;
}

void EconomyManager::EndVirtualPurchase(const std::string& purchaseId) {
    _virtualPurchasesInFlight.erase(purchaseId);
}

Task<bool> EconomyManager::MakeVirtualPurchaseAsync(std::string purchaseId, CancellationToken token) {
    if (IsBlank(purchaseId)) throw std::invalid_argument("purchaseId must not be empty");
    // A failure here throws to the caller, whereas one inside the try block below is logged and
    // becomes false.
    co_await EnsureReadyAsync(token);
    const Log& log = loop().log();
    if (!TryBeginVirtualPurchase(purchaseId)) {
        log.Warning("[EconomyManager] Duplicate purchase of {} blocked while the previous request is in flight.",
                    purchaseId);
        co_return false;
    }
    // Stands after the check for duplicates, so a blocked call does not remove the mark of the
    // purchase still in flight. From here on each way out of the coroutine removes it.
    const auto end = Finally([this, purchaseId] { EndVirtualPurchase(purchaseId); });
    try {
        log.Info("[EconomyManager] Purchase of {} started.", purchaseId);
        // If this refresh fails, the exception skips the purchase call. The upload is left to the
        // refresh after the grant.
        co_await RefreshEconomySnapshotAsync(true, false, token);
        co_await services_.economy.MakeVirtualPurchaseAsync(purchaseId);
        log.Info("[EconomyManager] The grant of {} was accepted.", purchaseId);
        // Brings the new balances and counts into the mirrors, tells the listeners and uploads the
        // profile.
        co_await RefreshEconomySnapshotAsync(true, true, token);
        log.Info("[EconomyManager] ✅ Purchase of {} done.", purchaseId);
        co_return true;
    } catch (const std::exception& error) {
        log.Error("[EconomyManager] Purchase of {} failed: {}", purchaseId, error.what());
    }
    co_return false;
}

}  // namespace vantor
