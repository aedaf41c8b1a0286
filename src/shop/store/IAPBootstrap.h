// The game's side of the in-app purchase store: its catalogue, the purchases that it delivers, and whether ads are
// removed.
//
// Gold packs stay unfinished in the store until the economy service has granted their gold; one that could not be
// redeemed is delivered again at the store's next start. Ad removal is written into the profile and finished at once.
// Ads are removed while the profile says so or the store holds a receipt of the permanent product.
#pragma once

#include <set>
#include <string>

#include "base/Signal.h"
#include "engine/scene/Component.h"
#include "shop/store/StoreFront.h"

namespace vantor {

class AdsCoordinator;
class AdsRemovalStatusLabel;
class ClientIdentityManager;
class EconomyManager;
class RemoveAdsPermanentButton;
class TimedRemoveAdsButton;

class IAPBootstrap final : public Component, public StoreListener {
public:
    static constexpr const char* ProductRemoveAdsPermanent = "com.brightdeck.remove_ads";
    static constexpr const char* ProductRemoveAds1Week = "com.brightdeck.remove_ads_1w";
    static constexpr const char* ProductRemoveAds4Weeks = "com.brightdeck.remove_ads_4w";

    struct StoreReceiptEnvelope {
        std::string Store, TransactionID, Payload;
    };
    struct GooglePlayReceiptPayload {
        std::string json, signature;
    };

    IAPBootstrap(SceneObject& object, StoreFront& store, EconomyManager& economy, ClientIdentityManager& profile);

    static const std::vector<ProductDefinition>& Catalogue();
    static bool IsGoldProduct(const std::string& productId);

    // --- For the shop

    void BuyRemoveAdsPermanent() { PurchaseProduct(ProductRemoveAdsPermanent); }
    void BuyRemoveAds1Week() { PurchaseProduct(ProductRemoveAds1Week); }
    void BuyRemoveAds4Weeks() { PurchaseProduct(ProductRemoveAds4Weeks); }
    void BuyGoldSmall();
    void BuyGoldDefault();
    void BuyGoldBig();
    void PurchaseProduct(const std::string& productId);

    // "..." until the store is ready.
    std::string GetLocalizedPriceString(const std::string& productId) const;
    std::string GetRemoveAdsPermanentPrice() const { return GetLocalizedPriceString(ProductRemoveAdsPermanent); }
    std::string GetRemoveAds1WeekPrice() const { return GetLocalizedPriceString(ProductRemoveAds1Week); }
    std::string GetRemoveAds4WeeksPrice() const { return GetLocalizedPriceString(ProductRemoveAds4Weeks); }
    std::string GetGoldSmallPrice() const;
    std::string GetGoldDefaultPrice() const;
    std::string GetGoldBigPrice() const;

    bool IsInitialized() const { return controller_ != nullptr; }
    bool HasPurchaseReceipt(const std::string& productId) const;
    bool HasPermanentRemoveAdsReceipt() const { return HasPurchaseReceipt(ProductRemoveAdsPermanent); }
    // False before the store is ready, for an unknown product, and for a permanent one already owned.
    bool CanPurchase(const std::string& productId) const;
    bool CanPurchaseRemoveAdsPermanent() const { return CanPurchase(ProductRemoveAdsPermanent); }
    bool CanPurchaseRemoveAds1Week() const { return CanPurchase(ProductRemoveAds1Week); }
    bool CanPurchaseRemoveAds4Weeks() const { return CanPurchase(ProductRemoveAds4Weeks); }
    bool CanPurchaseGoldSmall() const;
    bool CanPurchaseGoldDefault() const;
    bool CanPurchaseGoldBig() const;
    // Only log: deferred purchases and restoring belong to platforms that this store is not.
    void OnPurchaseDeferred(const StoreProduct* product);
    void RestoreApplePurchases();

    // Tells the coordinator whether ads are removed, and refreshes the ad-removal widgets.
    void ApplyCurrentAdsEntitlement();

    // Raised after each successful start of the store.
    Signal<> OnIapInitialized;
    // Raised after the entitlement has been applied, for whatever else shows it.
    Signal<> OnAdsEntitlementApplied;

    // --- Set by the scene; each may stay unset.
    AdsCoordinator* adsCoordinator = nullptr;
    RemoveAdsPermanentButton* removeAdsPermanentButton = nullptr;
    TimedRemoveAdsButton* removeAdsWeekButton = nullptr;
    TimedRemoveAdsButton* removeAdsFourWeekButton = nullptr;
    AdsRemovalStatusLabel* adsRemovalStatusLabel = nullptr;
    // Refreshes the HUD's purse.
    std::function<void()> updateUserInfo;

    // --- The store's listener
    void OnInitialized(StoreController& controller) override;
    void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override;
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) override;

    static std::string GetGoldPurchaseDeduplicationKey(const StoreProduct* product);
    static std::int32_t GetLocalCostMinor(const StoreProduct& product);
    static std::string GetLocalCurrency(const StoreProduct& product);
    // Throws on a text that is not JSON.
    static std::optional<GooglePlayReceiptPayload> TryGetGooglePlayReceiptPayload(const std::string& receipt);

    // The store's connection lines: once for the store's life, which is the App's.
    void RegisterStoreConnectionCallbacks();
    void OnStoreConnected();
    void OnStoreDisconnected(const StoreConnectionFailure& failure);

private:
    void Start() override;
    void InitializePurchasing();
    bool TryBeginGoldRedemption(const StoreProduct& product, std::string& key);
    void EndGoldRedemption(const std::string& key);
    Task<> RedeemGoldPurchaseAndConfirmAsync(StoreProduct product, std::string key);
    void ApplyPurchaseToIdentity(const std::string& productId);
    Task<> SaveIdentityAfterPurchaseAsync();
    Task<> RefreshGoldUiAfterPurchaseAsync(std::string productId);

    StoreFront& store_;
    EconomyManager& economy_;
    ClientIdentityManager& profile_;
    StoreController* controller_ = nullptr;
    StoreFront* storeServiceForConnectionCallbacks = nullptr;
    bool storeConnectionCallbacksRegistered = false;
    Connection storeConnected_, storeDisconnected_;
    std::set<std::string> redeemingGoldPurchaseKeys_;
    bool isInitializing_ = false;
};

}  // namespace vantor
