// The game's client of the economy service: gold and diamonds, the consumables hints and indicator shows, purchases
// with gold, and the redemption of gold bought for real money.
//
// It keeps the last values that the service reported (-1 until then) and mirrors each into the profile's `GoldOwned`,
// `DiamondsOwned`, `HintsOwned` and `IndicatorShowsOwned`; `OnBalancesUpdated` follows every change. The profile is
// only the offline copy: the server's balance always wins at the next read.
//
// EconomyManager.cpp holds the snapshot and the mirrors, EconomyCurrency.cpp the currency scripts,
// EconomyConsumables.cpp the consumables and purchases with gold, EconomyRedemption.cpp the gold bought in the store.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "base/Cancellation.h"
#include "base/Clock.h"
#include "base/Semaphore.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "shop/economy/BetSettlements.h"
#include "wire/messages/Economy.h"

namespace vantor {

namespace cloud {
class Services;
}
class ClientIdentityManager;
class PlayerAuthenticator;
struct ClientIdentity;

class EconomyManager final : public TaskOwner {
public:
    static constexpr const char* GoldCurrencyId = "GOLD";
    static constexpr const char* DiamondsCurrencyId = "DIAMONDS";
    static constexpr const char* HintsInventoryItemId = "HINTS";
    static constexpr const char* IndicatorShowsInventoryItemId = "INDICATORSHOWS";
    static constexpr const char* HintsCurrencyId = "HINTS";
    static constexpr const char* HintPurchaseSmallId = "BUY_HINT_SMALLPACKAGE";
    static constexpr const char* HintPurchaseDefaultId = "BUY_HINT_DEFAULTPACKAGE";
    static constexpr const char* IndicatorPurchaseSmallId = "BUY_INDICATOR_SMALLPACKAGE";
    static constexpr const char* IndicatorPurchaseDefaultId = "BUY_INDICATOR_DEFAULTPACKAGE";
    static constexpr const char* EnterChallengeLowPurchaseId = "enter_challenge_low";
    static constexpr const char* EnterChallengeHighPurchaseId = "enter_challenge_high";
    static constexpr const char* GoldPurchaseSmallId = "BUY_GOLD_SMALLPACKAGE";
    static constexpr const char* GoldPurchaseDefaultId = "BUY_GOLD_DEFAULTPACKAGE";
    static constexpr const char* GoldPurchaseBigId = "BUY_GOLD_BIGPACKAGE";
    static constexpr const char* GoldStoreProductSmallId = "com.brightdeck.vantor.gold_small";
    static constexpr const char* GoldStoreProductDefaultId = "com.brightdeck.vantor.gold_default";
    static constexpr const char* GoldStoreProductBigId = "com.brightdeck.vantor.gold_big";
    static constexpr const char* AdjustScriptName = "adjustCurrency";
    static constexpr const char* SetScriptName = "setCurrency";
    static constexpr const char* GetScriptName = "getCurrencyValue";
    static constexpr int CacheTtlSeconds = 5;
    static constexpr int PostPurchaseSnapshotRefreshAttempts = 5;
    static constexpr int PostPurchaseSnapshotRefreshDelayMilliseconds = 700;
    static constexpr double kStakeReadSeconds = 3;

    // What the server's configuration says; no operation here uses them.
    static constexpr int HintPurchaseSmallGoldCost = 20, HintPurchaseDefaultGoldCost = 50;
    static constexpr int HintPurchaseSmallGrantCount = 4, HintPurchaseDefaultGrantCount = 10;
    static constexpr int IndicatorPurchaseSmallGoldCost = 20, IndicatorPurchaseDefaultGoldCost = 50;
    static constexpr int IndicatorPurchaseSmallGrantCount = 4, IndicatorPurchaseDefaultGrantCount = 10;

    enum class CurrenciesValue { gold = 0, diamonds = 1, hints = 2 };
    static constexpr const char* CURRENCYSTRINGS[] = {"GOLD", "DIAMONDS"};

    struct InventoryCountReadResult {
        bool Success = false;
        std::int32_t Count = -1;
    };

    // `findAuthenticator` gives the scene's sign-in component, or null; the profile's cloud copy goes through it.
    EconomyManager(cloud::Services& services, ClientIdentityManager& profile,
                   std::function<PlayerAuthenticator*()> findAuthenticator);

    // --- Snapshot and balance cache

    // Once per process; skipped while another runs. Waits, without a limit, for the sign-in.
    Task<> InitializeAsync(CancellationToken token = {});
    // One at a time. Skipped when not forced and all four values are fresh. A failed hints or indicator-show read
    // keeps that value; any other failure fails the refresh after what was read has been mirrored.
    Task<> RefreshEconomySnapshotAsync(bool forceRefresh, bool uploadCloudSaveMirror, CancellationToken token = {});

    bool IsInitialized() const { return _isInitialized; }
    std::int64_t GoldBalance() const { return goldBalance_; }
    std::int64_t DiamondsBalance() const { return diamondsBalance_; }
    std::int32_t HintsCount() const { return hintsCount_; }
    std::int32_t IndicatorShowsCount() const { return indicatorShowsCount_; }
    bool HasAuthoritativeGoldSnapshot() const { return hasGold_; }
    bool HasAuthoritativeDiamondsSnapshot() const { return hasDiamonds_; }
    bool HasAuthoritativeHintsSnapshot() const { return hasHints_; }
    bool HasAuthoritativeIndicatorShowsSnapshot() const { return hasIndicatorShows_; }
    bool HasAuthoritativeEconomySnapshot() const { return hasGold_ && hasDiamonds_ && hasHints_ && hasIndicatorShows_; }

    // Raised after a value changes and after each refresh.
    Signal<> OnBalancesUpdated;

    // --- Currencies: each completes with the balance that the server reports afterwards.

    Task<std::int64_t> AddAsync(CurrenciesValue currency, std::int64_t amount, CancellationToken token = {});
    Task<std::int64_t> AddAsync(std::string currencyId, std::int64_t amount, CancellationToken token = {});
    Task<std::int64_t> SpendAsync(std::string currencyId, std::int64_t amount, CancellationToken token = {});
    Task<std::int64_t> SetAsync(std::string currencyId, std::int64_t absoluteValue, CancellationToken token = {});
    // The bet of a finished game, already booked in the profile. Kept until the server has acknowledged it, across
    // restarts, and applied there once under its id, however often it comes; completes when it is, or at its first
    // failure.
    Task<> SettleBetAsync(std::int64_t amount, std::string settlementId);
    const std::vector<PendingSettlement>& PendingSettlements() const { return settlements_.Pending(); }
    // Sends this device's unsettled bets, then reads the server's gold balance afresh, for a stake to be fixed against
    // it, as another device may have spent it since. Without the economy, or without an answer in kStakeReadSeconds,
    // the balance known here stands.
    Task<> RefreshGoldForStakeAsync();
    // What a stake may be fixed against: the server's gold less the losses of this device that it has not taken yet,
    // so a stake never rests on gold that is already lost. Wins on their way count only once they are in. -1 while
    // the server's gold is unknown.
    std::int64_t GoldForStake() const;
    // The cached balance while fresh, else the server's; -1 when the server has no such currency.
    Task<std::int64_t> GetBalanceAsync(std::string currencyId, bool forceRefresh, CancellationToken token = {});
    Task<std::map<std::string, std::int64_t>> GetAllBalancesAsync(bool forceRefresh, CancellationToken token = {});

    static std::int32_t CheckedToInt(std::int64_t value);

    // --- Consumables and purchases with gold

    // Falls back to the last value, then the profile's, when the server cannot be read.
    Task<std::int32_t> GetHintsCountAsync(bool forceRefresh, CancellationToken token = {});
    Task<std::int32_t> GetIndicatorShowsCountAsync(bool forceRefresh, CancellationToken token = {});
    Task<std::int32_t> GetInventoryItemCountAsync(std::string inventoryItemId, bool forceRefresh,
                                                  CancellationToken token = {});
    // True when one was spent: on the server, or, when the server's delete fails, in the local mirror only.
    Task<bool> SpendOneHintAsync(CancellationToken token = {});
    Task<bool> SpendOneIndicatorShowAsync(CancellationToken token = {});
    // True when one instance was deleted on the server.
    Task<bool> RemoveOneInventoryItemAsync(std::string inventoryItemId, CancellationToken token = {});
    // False for a second request of the same purchase while the first runs, and for a refused one.
    Task<bool> MakeVirtualPurchaseAsync(std::string purchaseId, CancellationToken token = {});
    Task<bool> BuyHintSmallAsync(CancellationToken token = {}) {
        return MakeVirtualPurchaseAsync(HintPurchaseSmallId, token);
    }
    Task<bool> BuyHintDefaultAsync(CancellationToken token = {}) {
        return MakeVirtualPurchaseAsync(HintPurchaseDefaultId, token);
    }
    Task<bool> BuyIndicatorSmallAsync(CancellationToken token = {}) {
        return MakeVirtualPurchaseAsync(IndicatorPurchaseSmallId, token);
    }
    Task<bool> BuyIndicatorDefaultAsync(CancellationToken token = {}) {
        return MakeVirtualPurchaseAsync(IndicatorPurchaseDefaultId, token);
    }
    Task<bool> EnterChallengeLowAsync(CancellationToken token = {}) {
        return MakeVirtualPurchaseAsync(EnterChallengeLowPurchaseId, token);
    }
    Task<bool> EnterChallengeHighAsync(CancellationToken token = {}) {
        return MakeVirtualPurchaseAsync(EnterChallengeHighPurchaseId, token);
    }

    // --- Gold bought in the store

    static std::string GetGoldEconomyPurchaseIdFromStoreProductId(const std::string& storeProductId);
    // True once the service has granted the gold, also when it had granted it for this receipt before.
    Task<bool> RedeemGoogleGoldPurchaseAsync(std::string storeProductId, std::string purchaseData,
                                             std::string purchaseDataSignature, std::int32_t localCostMinor,
                                             std::string localCurrency, CancellationToken token = {});
    Task<bool> RedeemAppleGoldPurchaseAsync(std::string storeProductId, std::string receipt,
                                            std::int32_t localCostMinor, std::string localCurrency,
                                            CancellationToken token = {});

private:
    Task<> EnsureReadyAsync(CancellationToken token);
    Task<> WaitForAuthenticationAsync(CancellationToken token);
    Task<> RefreshBody(bool forceRefresh, bool uploadCloudSaveMirror, CancellationToken token);

    ClientIdentity* LoadedProfile() const;
    void SaveProfile(const std::string& what);
    // Saves the profile, noting `what` in a failure, when asked to; else nothing.
    std::function<void()> Saver(bool saveClientIdentity, std::string what);
    void UpdateGoldMirrorCache(std::int64_t balance, bool saveClientIdentity);
    void UpdateDiamondsMirrorCache(std::int64_t balance, bool saveClientIdentity);
    void UpdateHintsMirrorCache(std::int32_t count, bool saveClientIdentity);
    void UpdateConsumableMirrorCache(const std::string& inventoryItemId, std::int32_t count, bool saveClientIdentity);
    void RefreshCacheFromResult(const std::vector<std::pair<std::string, std::int64_t>>& balances);
    void UpsertCache(const std::string& id, std::int64_t value);
    // False, with nothing changed, for a balance that no honest server sends.
    bool UpdateCacheAfterWrite(const std::string& id, std::int64_t serverBalance);
    bool AcceptsServerBalance(const std::string& id, std::int64_t balance) const;
    Task<> ReadBalanceList();
    Task<> SendPendingThenReadGold();
    Task<> ReadGoldForStake();
    bool IsFresh(const std::optional<UtcTime>& stamp) const;
    bool CacheIsFresh() const { return IsFresh(_lastCacheUpdateUtc); }
    bool InventoryCacheIsFresh() const { return IsFresh(_lastInventoryCacheUpdateUtc); }
    Task<std::int32_t> GetInventoryItemCountDirectAsync(std::string inventoryItemId, CancellationToken token);
    Task<InventoryCountReadResult> TryGetInventoryItemCountDirectAsync(std::string inventoryItemId,
                                                                       CancellationToken token);
    Task<> UploadIdentityMirrorToCloudSaveAsync(std::string reason, CancellationToken token);

    Task<std::int64_t> WriteCurrency(std::string script, std::string method, std::string currencyId,
                                     std::int64_t amount, std::string valueName, CancellationToken token);
    static void ThrowIfInventoryItemPassedToCurrencyMethod(const std::string& currencyId, const std::string& method);

    std::optional<std::int32_t> TryGetCachedInventoryItemCount(const std::string& inventoryItemId) const;
    std::int32_t GetLocalHintsCount() const;
    std::int32_t GetLocalIndicatorShowsCount() const;
    Task<bool> SpendOne(std::string inventoryItemId, CancellationToken token);
    Task<> RefreshInventoryItemCountAfterDeleteAsync(std::string inventoryItemId);
    bool TryBeginVirtualPurchase(const std::string& purchaseId);
    void EndVirtualPurchase(const std::string& purchaseId);

    Task<bool> RedeemGoldPurchaseAsync(std::string storeProductId, wire::RedeemStorePurchase redemption,
                                       std::string reason, CancellationToken token);
    Task<> RefreshEconomySnapshotAfterRealMoneyPurchaseAsync(std::string storeProductId, std::string economyPurchaseId,
                                                             std::string reason, CancellationToken token);

    cloud::Services& services_;
    ClientIdentityManager& profile_;
    std::function<PlayerAuthenticator*()> findAuthenticator_;
    const Clock& clock_;

    bool _isInitializing = false;
    bool _isInitialized = false;
    std::int64_t goldBalance_ = -1;
    std::int64_t diamondsBalance_ = -1;
    std::int32_t hintsCount_ = -1;
    std::int32_t indicatorShowsCount_ = -1;
    bool hasGold_ = false;
    bool hasDiamonds_ = false;
    bool hasHints_ = false;
    bool hasIndicatorShows_ = false;
    std::optional<UtcTime> _lastCacheUpdateUtc;
    std::optional<UtcTime> _lastInventoryCacheUpdateUtc;
    std::map<std::string, std::int64_t> _balanceCache;
    Semaphore _economyRefreshSemaphore;
    std::set<std::string> _virtualPurchasesInFlight;
    BetSettlements settlements_;
};

}  // namespace vantor
