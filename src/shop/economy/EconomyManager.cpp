// The snapshot: initialisation, the balance cache, the mirrors in the profile and their cloud copy.
#include "shop/economy/EconomyManager.h"

#include "account/PlayerAuthenticator.h"
#include "base/Text.h"
#include "cloud/Services.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {
namespace {

constexpr std::size_t kLongestLoggedId = 64;

}  // namespace

// The callback given to the settlements captures `this`, which holds because it runs after a
// settlement is acknowledged and not while the constructor loads the file. The authenticator is
// looked up anew at each upload, so it need not exist yet.
EconomyManager::EconomyManager(cloud::Services& services, ClientIdentityManager& profile,
                               std::function<PlayerAuthenticator*()> findAuthenticator)
    : TaskOwner(services.runtime.loop),
      services_(services),
      profile_(profile),
      findAuthenticator_(std::move(findAuthenticator)),
      clock_(services.runtime.clock),
      settlements_(services, [this](std::int64_t balance) {
          UpdateCacheAfterWrite(GoldCurrencyId, balance);
          // Not awaited, so the next settlement can go out without waiting for the upload.
          UploadIdentityMirrorToCloudSaveAsync("Currency add GOLD", {});
      }) {}

Task<> EconomyManager::InitializeAsync(CancellationToken token) {
    const Log& log = loop().log();
    // A call made during a running initialisation returns at once; it does not wait for the other
    // to finish.
    if (_isInitialized || _isInitializing) {
        log.Info("[EconomyManager] Initialization skipped: it has run or is running.");
        co_return;
    }
    _isInitializing = true;
    // Clears the flag on every way out. After a failure `_isInitialized` is still false, so the
    // next call tries again.
    const auto done = Finally([this] { _isInitializing = false; });
    try {
        if (!services_.IsInitialized()) {
            log.Warning("[EconomyManager] The player services are not initialized. Initializing them with defaults.");
            co_await services_.InitializeAsync("");
        }
        co_await WaitForAuthenticationAsync(token);
        log.Info("[EconomyManager] Syncing the economy configuration.");
        co_await services_.economy.GetConfigurationAsync();
        // Set only after the sign-in and the configuration have both come through.
        _isInitialized = true;
        log.Info("[EconomyManager] ✅ Initialized.");
        // Started without waiting: old bets do not hold up the initialisation, and a failure
        // schedules its own retry.
        if (!settlements_.Pending().empty()) settlements_.SendPending();  // left by an earlier run
    } catch (const std::exception& error) {
        log.Error("[EconomyManager] ❌ Initialization failed: {}", error.what());
        // Thrown on, so that whoever awaited the economy does not go on without it.
        throw;
    }
}

Task<> EconomyManager::WaitForAuthenticationAsync(CancellationToken token) {
    // Checked before connecting, because a sign-in that has already happened may not be announced
    // again.
    if (services_.authentication.IsSignedIn()) co_return;
    const CompletionSource<bool> signedIn;
    // Release lets the connection outlive this coroutine. The handler holds its own copy of the
    // source, so a later sign-in still finds it and the Try call then has no effect.
    services_.authentication.onSignedIn.Connect([signedIn] { signedIn.TrySetResult(true); }).Release();
    loop().log().Info("[EconomyManager] Waiting for the signed-in event.");
    // Without this a cancelled caller would keep waiting for a sign-in that may not come.
    token.OnCancel([signedIn] { signedIn.TrySetCanceled(); });
    co_await signedIn.GetTask();
    loop().log().Info("[EconomyManager] Sign-in has completed.");
}

Task<> EconomyManager::EnsureReadyAsync(CancellationToken token) {
    if (!_isInitialized) co_await InitializeAsync(token);
}

Task<> EconomyManager::RefreshEconomySnapshotAsync(bool forceRefresh, bool uploadCloudSaveMirror,
                                                   CancellationToken token) {
    // Comes before the permit, so a long wait for the sign-in does not block the semaphore.
    co_await EnsureReadyAsync(token);
    // Refreshes run one after another; the permit is held until the whole body is done, its awaits
    // included.
    const Semaphore::Permit permit = co_await _economyRefreshSemaphore.Acquire(token);
    try {
        co_await RefreshBody(forceRefresh, uploadCloudSaveMirror, token);
    } catch (const std::exception& error) {
        loop().log().Warning(
            "[EconomyManager] Economy refresh failed. Keeping local ClientIdentity cache for offline UI. Exception={}",
            error.what());
        // Thrown on after the log line: MakeVirtualPurchaseAsync relies on it to stop before
        // buying.
        throw;
    }
}

Task<> EconomyManager::RefreshBody(bool forceRefresh, bool uploadCloudSaveMirror, CancellationToken token) {
    // Tested under the permit, so a caller that waited for another refresh can use its result.
    // This way out emits no event and uploads nothing, even if an upload was asked for.
    if (!forceRefresh && HasAuthoritativeEconomySnapshot() && CacheIsFresh()) co_return;

    // A failure here ends the whole refresh, while a failed count below only skips its item.
    co_await ReadBalanceList();
    // The mirrors are updated without saving; one save below covers all the fields.
    if (_balanceCache.contains(GoldCurrencyId)) UpdateGoldMirrorCache(_balanceCache.at(GoldCurrencyId), false);
    if (_balanceCache.contains(DiamondsCurrencyId)) {
        UpdateDiamondsMirrorCache(_balanceCache.at(DiamondsCurrencyId), false);
    }

    for (const char* item : {HintsInventoryItemId, IndicatorShowsInventoryItemId}) {
        const InventoryCountReadResult read = co_await TryGetInventoryItemCountDirectAsync(item, token);
        // The old count and its flag stay as they were.
        if (!read.Success) continue;
        // Without a profile this stores no count, yet the flag below is still set; the readers of
        // the cache also test that the count is not negative.
        UpdateConsumableMirrorCache(item, read.Count, false);
        (std::string(item) == HintsInventoryItemId ? hasHints_ : hasIndicatorShows_) = true;
    }

    // Called directly and not through SaveProfile, so a failed save ends the refresh with an
    // exception, before the event and the upload.
    if (profile_.HasIdentity()) profile_.SaveIdentity();
    // Emitted even if no value changed, in addition to the events of the single mirrors.
    OnBalancesUpdated.Emit();
    if (uploadCloudSaveMirror) co_await UploadIdentityMirrorToCloudSaveAsync("Economy refresh", token);
}

// A refused balance is left out, as if the server had not listed the currency: its value and flag stay as they were.
Task<> EconomyManager::ReadBalanceList() {
    const std::vector<wire::PlayerBalance> balances = co_await services_.economy.GetBalancesAsync();
    std::vector<std::pair<std::string, std::int64_t>> list;
    list.reserve(balances.size());
    for (const wire::PlayerBalance& balance : balances) {
        if (AcceptsServerBalance(balance.currencyId, balance.balance)) {
            list.emplace_back(balance.currencyId, balance.balance);
        }
    }
    // Replaces the cache as a whole: a refused currency disappears from it, while its mirror keeps
    // the last accepted value.
    RefreshCacheFromResult(list);
}

// The server never lets a balance fall below 0; one that does comes from a server that is not to be believed.
bool EconomyManager::AcceptsServerBalance(const std::string& id, std::int64_t balance) const {
    // A balance of exactly 0 is accepted.
    if (balance >= 0) return true;
    loop().log().Warning("[EconomyManager] Refused the balance {}={} from the server: no balance is below 0.",
                         QuoteForLog(id, kLongestLoggedId), balance);
    return false;
}

// The pointer belongs to the profile manager and is null without an identity. Callers fetch it
// again for each update and do not keep it.
ClientIdentity* EconomyManager::LoadedProfile() const {
    return profile_.HasIdentity() ? &profile_.Identity() : nullptr;
}

// A failed save is logged and swallowed: the new value is already in memory, and the update that
// led here goes on.
void EconomyManager::SaveProfile(const std::string& what) {
    try {
        profile_.SaveIdentity();
    } catch (const std::exception& error) {
        loop().log().Warning("[EconomyManager] Saving the profile mirror of {} failed: {}", what, error.what());
    }
}

namespace {

// Every mirror: the runtime value and its flag, then the profile's field. True when anything changed.
template <class Value>
bool Mirror(Value& runtime, bool& flag, Value value, ClientIdentity* identity, std::int64_t ClientIdentity::* field,
            const std::function<void()>& save) {
    // A first value counts as a change even if it equals the runtime's default, because the flag
    // is not set yet.
    bool changed = !flag || runtime != value;
    runtime = value;
    flag = true;
    // Compared apart from the runtime value, as the two can differ. With 100 in both `runtime` and
    // `value` but 80 in the profile, the field becomes 100, it is saved, and the result is true.
    if (identity && identity->*field != value) {
        identity->*field = value;
        changed = true;
        // Runs after the assignment, so that the saved profile holds the new value, and not at all
        // when the field was right already.
        if (save) save();
    }
    return changed;
}

}  // namespace

std::function<void()> EconomyManager::Saver(bool saveClientIdentity, std::string what) {
    // An empty function tells Mirror not to save.
    if (!saveClientIdentity) return {};
    return [this, what = std::move(what)] { SaveProfile(what); };
}

// The event is emitted only on a change, so reading the same balance again does not disturb the
// listeners.
void EconomyManager::UpdateGoldMirrorCache(std::int64_t balance, bool saveClientIdentity) {
    if (Mirror(goldBalance_, hasGold_, balance, LoadedProfile(), &ClientIdentity::GoldOwned,
               Saver(saveClientIdentity, GoldCurrencyId))) {
        OnBalancesUpdated.Emit();
    }
}

void EconomyManager::UpdateDiamondsMirrorCache(std::int64_t balance, bool saveClientIdentity) {
    if (Mirror(diamondsBalance_, hasDiamonds_, balance, LoadedProfile(), &ClientIdentity::DiamondsOwned,
               Saver(saveClientIdentity, DiamondsCurrencyId))) {
        OnBalancesUpdated.Emit();
    }
}

// Works without a profile, and leaves the inventory stamp alone, so a local spend does not make an
// old count look fresh.
void EconomyManager::UpdateHintsMirrorCache(std::int32_t count, bool saveClientIdentity) {
    if (Mirror(hintsCount_, hasHints_, count, LoadedProfile(), &ClientIdentity::HintsOwned,
               Saver(saveClientIdentity, HintsInventoryItemId))) {
        OnBalancesUpdated.Emit();
    }
}

// Unlike the three above, it changes nothing without a profile, and it stamps the counts.
void EconomyManager::UpdateConsumableMirrorCache(const std::string& inventoryItemId, std::int32_t count,
                                                 bool saveClientIdentity) {
    ClientIdentity* identity = LoadedProfile();
    if (!identity) return;
    const bool hints = inventoryItemId == HintsInventoryItemId;
    // Other items have no mirror; they return before the stamp is touched.
    if (!hints && inventoryItemId != IndicatorShowsInventoryItemId) return;
    // One stamp serves both items, and it is renewed even when the count is the same as before.
    _lastInventoryCacheUpdateUtc = clock_.UtcNow();
    const bool changed = hints
                             ? Mirror(hintsCount_, hasHints_, count, identity, &ClientIdentity::HintsOwned,
                                      Saver(saveClientIdentity, inventoryItemId))
                             : Mirror(indicatorShowsCount_, hasIndicatorShows_, count, identity,
                                      &ClientIdentity::IndicatorShowsOwned, Saver(saveClientIdentity, inventoryItemId));
    if (changed) OnBalancesUpdated.Emit();
}

void EconomyManager::RefreshCacheFromResult(const std::vector<std::pair<std::string, std::int64_t>>& balances) {
    // Cleared first, so that a currency the server no longer lists does not live on with an old
    // balance.
    _balanceCache.clear();
    for (const auto& [id, balance] : balances) _balanceCache[id] = balance;
    _lastCacheUpdateUtc = clock_.UtcNow();
}

void EconomyManager::UpsertCache(const std::string& id, std::int64_t value) {
    _balanceCache[id] = value;
    _lastCacheUpdateUtc = clock_.UtcNow();
}

// Takes over a balance the server answered a write with. The check comes first, so a refused value
// touches neither cache nor mirrors; currencies other than gold and diamonds have no mirror and go
// into the cache alone.
bool EconomyManager::UpdateCacheAfterWrite(const std::string& id, std::int64_t serverBalance) {
    if (!AcceptsServerBalance(id, serverBalance)) return false;
    UpsertCache(id, serverBalance);
    if (id == GoldCurrencyId) UpdateGoldMirrorCache(serverBalance, true);
    if (id == DiamondsCurrencyId) UpdateDiamondsMirrorCache(serverBalance, true);
    return true;
}

bool EconomyManager::IsFresh(const std::optional<UtcTime>& stamp) const {
    // A cache that was never filled has no stamp and is not fresh; one that is exactly
    // CacheTtlSeconds old still is.
    return stamp && clock_.UtcNow() - *stamp <= std::chrono::seconds(CacheTtlSeconds);
}

// A page that cannot be read makes the whole count unknown: a part of it would pass for the truth.
Task<std::int32_t> EconomyManager::GetInventoryItemCountDirectAsync(std::string inventoryItemId,
                                                                    CancellationToken token) {
    constexpr int kPerPage = 100;
    wire::InventoryPage page = co_await services_.economy.GetInventoryAsync(inventoryItemId, kPerPage);
    auto count = static_cast<std::int32_t>(page.items.size());
    int pages = 1;
    // Pages of 100, 100 and 30 instances add up to 230. An empty page ends the loop even if it
    // announces another, since the next request starts from the last instance.
    while (page.hasNext && !page.items.empty()) {
        token.ThrowIfCancellationRequested();
        try {
            // `pages` is the number already read and so also the index of the next page, counted
            // from 0.
            page = co_await services_.economy.GetInventoryAsync(inventoryItemId, kPerPage, page.items.back().instanceId,
                                                                pages);
        } catch (const std::exception& error) {
            loop().log().Warning(
                "[EconomyManager] Reading page {} of {} failed after {} pages; the count is unknown: {}", pages + 1,
                inventoryItemId, pages, error.what());
            throw;
        }
        count += static_cast<std::int32_t>(page.items.size());
        ++pages;
    }
    co_return count;
}

// Turns a failed count into a result without Success, which lets RefreshBody go on with the next
// item.
Task<EconomyManager::InventoryCountReadResult> EconomyManager::TryGetInventoryItemCountDirectAsync(
    std::string inventoryItemId, CancellationToken token) {
    try {
        co_return InventoryCountReadResult{true, co_await GetInventoryItemCountDirectAsync(inventoryItemId, token)};
    } catch (const std::exception& error) {
        loop().log().Warning(
            "[EconomyManager] Reading the count of {} failed. The previous local value stays and the refresh goes on. "
            "Exception={}",
            inventoryItemId, error.what());
    }
    co_return InventoryCountReadResult{};
}

Task<> EconomyManager::UploadIdentityMirrorToCloudSaveAsync(std::string reason, CancellationToken token) {
    // Outside the try block, so a cancelled token throws to the caller, while the failures below
    // are only logged.
    token.ThrowIfCancellationRequested();
    try {
        PlayerAuthenticator* authenticator = findAuthenticator_ ? findAuthenticator_() : nullptr;
        if (!authenticator) {
            loop().log().Warning("[EconomyManager] Cloud Save upload after {} skipped: no PlayerAuthenticator.",
                                 reason);
            co_return;
        }
        // Its failure stops here, so callers may start the upload without awaiting it, or await it
        // without a handler of their own.
        co_await authenticator->UploadIdentityAsync();
    } catch (const std::exception& error) {
        loop().log().Warning(
            "[EconomyManager] Cloud Save upload after {} failed; Economy stays the source of truth: {}", reason,
            error.what());
    }
}

}  // namespace vantor
