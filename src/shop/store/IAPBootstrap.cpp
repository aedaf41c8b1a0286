/*
 * Connects the shop to a store front: it starts the store, passes purchase requests on and handles
 * what comes back through the listener methods. ProcessPurchase splits purchases into two paths.
 * Gold is answered as pending and redeemed by a coroutine that confirms it later, while a set of
 * keys keeps one transaction from being redeemed twice at the same time. Ad removal goes into the
 * profile, then to the ads coordinator, and is saved. Queries go through controller_, which is
 * null until OnInitialized, so before that they give their fallbacks.
 */
#include "shop/store/IAPBootstrap.h"

#include <cmath>

#include "account/PlayerAuthenticator.h"
#include "base/Json.h"
#include "base/Text.h"
#include "engine/scene/Scene.h"
#include "profile/ClientIdentityManager.h"
#include "shop/ads/AdsCoordinator.h"
#include "shop/economy/EconomyManager.h"
#include "shop/widgets/AdRemovalWidgets.h"

namespace vantor {
namespace {

// Gives an empty text for a member that is missing or not a string, so one blank check covers both
// cases.
std::string ReadText(const Json& object, const char* name) {
    const auto member = object.find(name);
    return member != object.end() && member->is_string() ? member->get<std::string>() : "";
}

}  // namespace

IAPBootstrap::IAPBootstrap(SceneObject& object, StoreFront& store, EconomyManager& economy,
                           ClientIdentityManager& profile)
    : Component(object), store_(store), economy_(economy), profile_(profile) {}

// The type decides whether a product can be bought again: CanPurchase refuses a non-consumable
// once it has a receipt, while timed ad removals and gold can be repeated. A new entry also needs
// a branch in ProcessPurchase, or a line in IsGoldProduct; otherwise its purchase is completed as
// unknown with nothing granted.
const std::vector<ProductDefinition>& IAPBootstrap::Catalogue() {
    static const std::vector<ProductDefinition> catalogue{
        {ProductRemoveAdsPermanent, ProductType::NonConsumable},
        {ProductRemoveAds1Week, ProductType::Consumable},
        {ProductRemoveAds4Weeks, ProductType::Consumable},
        {EconomyManager::GoldStoreProductSmallId, ProductType::Consumable},
        {EconomyManager::GoldStoreProductDefaultId, ProductType::Consumable},
        {EconomyManager::GoldStoreProductBigId, ProductType::Consumable},
    };
    return catalogue;
}

bool IAPBootstrap::IsGoldProduct(const std::string& productId) {
    return productId == EconomyManager::GoldStoreProductSmallId ||
           productId == EconomyManager::GoldStoreProductDefaultId || productId == EconomyManager::GoldStoreProductBigId;
}

void IAPBootstrap::Start() {
    // A store that is running or starting is not started again; the coordinator and the widgets
    // are just brought up to date.
    if (controller_ || isInitializing_) {
        ApplyCurrentAdsEntitlement();
    } else {
        InitializePurchasing();
    }
}

void IAPBootstrap::InitializePurchasing() {
    if (isInitializing_) return;
    // Set before the call because the listener methods clear it: set afterwards, it would stay
    // true if the store answered from inside Initialize.
    isInitializing_ = true;
    RegisterStoreConnectionCallbacks();
    store_.Initialize(Catalogue(), *this);
}

void IAPBootstrap::RegisterStoreConnectionCallbacks() {
    if (storeConnectionCallbacksRegistered) return;
    storeServiceForConnectionCallbacks = &store_;
    storeConnected_ = store_.onConnected.Connect([this] { OnStoreConnected(); });
    storeDisconnected_ =
        store_.onDisconnected.Connect([this](const StoreConnectionFailure& failure) { OnStoreDisconnected(failure); });
    storeConnectionCallbacksRegistered = true;
}

void IAPBootstrap::OnStoreConnected() {
    log().Info("IAPBootstrap: Store service connected.");
}

void IAPBootstrap::OnStoreDisconnected(const StoreConnectionFailure& failure) {
    log().Warning("IAPBootstrap: Store service disconnected: {}", failure.message.value_or("<null>"));
}

void IAPBootstrap::OnInitialized(StoreController& controller) {
    // Must come first: the receipt check in the log line and the entitlement below both look the
    // product up through controller_.
    controller_ = &controller;
    isInitializing_ = false;
    log().Info("IAPBootstrap: Initialized. Permanent remove-ads receipt present: {}",
               BoolText(HasPermanentRemoveAdsReceipt()));
    ApplyCurrentAdsEntitlement();
    OnIapInitialized.Emit();
}

void IAPBootstrap::OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    isInitializing_ = false;
    log().Error("IAPBootstrap: Initialization failed: {} {}", ToString(reason), message);
}

void IAPBootstrap::BuyGoldSmall() {
    PurchaseProduct(EconomyManager::GoldStoreProductSmallId);
}

void IAPBootstrap::BuyGoldDefault() {
    PurchaseProduct(EconomyManager::GoldStoreProductDefaultId);
}

void IAPBootstrap::BuyGoldBig() {
    PurchaseProduct(EconomyManager::GoldStoreProductBigId);
}

// A return says nothing about success, which is reported later through ProcessPurchase or
// OnPurchaseFailed. The three refusals here are logged and do not reach OnPurchaseFailed.
void IAPBootstrap::PurchaseProduct(const std::string& productId) {
    if (!controller_) {
        log().Warning("IAPBootstrap: Purchase of {} requested before initialization.", productId);
        return;
    }
    const StoreProduct* product = controller_->WithID(productId);
    if (!product) {
        log().Warning("IAPBootstrap: Product {} not found.", productId);
        return;
    }
    if (!product->availableToPurchase) {
        log().Warning("IAPBootstrap: Product {} is not available to purchase.", productId);
        return;
    }
    log().Info("IAPBootstrap: Purchasing {}.", productId);
    controller_->InitiatePurchase(productId);
}

// The placeholder also stands for an unknown product and for one without metadata or with an empty
// price text.
std::string IAPBootstrap::GetLocalizedPriceString(const std::string& productId) const {
    const StoreProduct* product = controller_ ? controller_->WithID(productId) : nullptr;
    if (!product || !product->metadata || product->metadata->localizedPriceString.empty()) return "...";
    return product->metadata->localizedPriceString;
}

std::string IAPBootstrap::GetGoldSmallPrice() const {
    return GetLocalizedPriceString(EconomyManager::GoldStoreProductSmallId);
}

std::string IAPBootstrap::GetGoldDefaultPrice() const {
    return GetLocalizedPriceString(EconomyManager::GoldStoreProductDefaultId);
}

std::string IAPBootstrap::GetGoldBigPrice() const {
    return GetLocalizedPriceString(EconomyManager::GoldStoreProductBigId);
}

bool IAPBootstrap::HasPurchaseReceipt(const std::string& productId) const {
    const StoreProduct* product = controller_ ? controller_->WithID(productId) : nullptr;
    return product && product->hasReceipt;
}

bool IAPBootstrap::CanPurchase(const std::string& productId) const {
    const StoreProduct* product = controller_ ? controller_->WithID(productId) : nullptr;
    if (!product) return false;
    // Ownership matters for non-consumables alone. A gold pack can carry a receipt too while its
    // redemption is pending, and that must not rule out buying another.
    if (product->definition.type == ProductType::NonConsumable && product->hasReceipt) return false;
    return product->availableToPurchase;
}

bool IAPBootstrap::CanPurchaseGoldSmall() const {
    return CanPurchase(EconomyManager::GoldStoreProductSmallId);
}

bool IAPBootstrap::CanPurchaseGoldDefault() const {
    return CanPurchase(EconomyManager::GoldStoreProductDefaultId);
}

bool IAPBootstrap::CanPurchaseGoldBig() const {
    return CanPurchase(EconomyManager::GoldStoreProductBigId);
}

void IAPBootstrap::OnPurchaseDeferred(const StoreProduct* product) {
    log().Warning("IAPBootstrap: Purchase deferred: {}", product ? product->definition.id : "<null>");
}

void IAPBootstrap::RestoreApplePurchases() {
    log().Info("IAPBootstrap: Restoring purchases is only relevant on Apple platforms.");
}

PurchaseProcessingResult IAPBootstrap::ProcessPurchase(const StoreProduct& product) {
    const std::string& productId = product.definition.id;
    log().Info("IAPBootstrap: ProcessPurchase {}", productId);
    if (IsGoldProduct(productId)) {
        std::string key;
        if (TryBeginGoldRedemption(product, key)) {
            RedeemGoldPurchaseAndConfirmAsync(product, key);
        } else {
            log().Warning("IAPBootstrap: Duplicate callback of {} blocked while its redemption is in flight. Key={}",
                          productId, key);
        }
        // Pending for a duplicate as well. Complete would make the store drop the purchase before
        // its gold is granted; RedeemGoldPurchaseAndConfirmAsync finishes it instead.
        return PurchaseProcessingResult::Pending;
    }
    if (productId == ProductRemoveAdsPermanent || productId == ProductRemoveAds1Week ||
        productId == ProductRemoveAds4Weeks) {
        // Completing the purchase without a profile would use it up with nothing granted, so it is
        // left for a later delivery.
        if (!profile_.HasIdentity()) {
            log().Error("IAPBootstrap: No profile is loaded; {} cannot be applied and stays pending.", productId);
            return PurchaseProcessingResult::Pending;
        }
        // The order counts: the entitlement is worked out from the profile, so the grant must
        // already be there, and the save must include it.
        ApplyPurchaseToIdentity(productId);
        ApplyCurrentAdsEntitlement();
        SaveIdentityAfterPurchaseAsync();
        return PurchaseProcessingResult::Complete;
    }
    log().Warning("IAPBootstrap: Unknown product purchased: {}", productId);
    return PurchaseProcessingResult::Complete;
}

void IAPBootstrap::OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) {
    log().Warning("IAPBootstrap: Purchase of {} failed: {}", product ? product->definition.id : "<null>",
                  ToString(reason));
}

// Identifies a purchase by its transaction id, else by a hash of the receipt, else by the product
// alone. Product "g" with transaction "T1" gives "g|T1"; with neither id nor receipt it gives
// "g|no-transaction", so two such purchases of one product count as the same while the first is in
// flight.
std::string IAPBootstrap::GetGoldPurchaseDeduplicationKey(const StoreProduct* product) {
    if (!product) return "<null-product>";
    const std::string id = product->definition.id.empty() ? "<unknown-product>" : product->definition.id;
    if (!IsBlank(product->transactionID)) return id + "|" + product->transactionID;
    if (IsBlank(product->receipt)) return id + "|no-transaction";
    // std::hash may give other values in another run, which does not matter because the keys live
    // in memory only. The cast keeps 32 bits, so the number may be negative.
    return id + "|" + std::to_string(static_cast<std::int32_t>(std::hash<std::string>()(product->receipt)));
}

bool IAPBootstrap::TryBeginGoldRedemption(const StoreProduct& product, std::string& key) {
    key = GetGoldPurchaseDeduplicationKey(&product);
    return redeemingGoldPurchaseKeys_.insert(key).second;
}

void IAPBootstrap::EndGoldRedemption(const std::string& key) {
    if (!IsBlank(key)) redeemingGoldPurchaseKeys_.erase(key);
}

std::int32_t IAPBootstrap::GetLocalCostMinor(const StoreProduct& product) {
    if (!product.metadata) return 0;
    // The price is a decimal: 0.135 is 13.5 cents, although the double closest to it lies a little below.
    const double cents = std::round(product.metadata->localizedPrice * 1e8) / 1e6;
    // 4.99 gives 499. Under the default rounding mode a half goes to the even neighbour: 0.135
    // gives 13.5 and then 14, while 0.125 gives 12.5 and then 12.
    return static_cast<std::int32_t>(std::nearbyint(cents));
}

std::string IAPBootstrap::GetLocalCurrency(const StoreProduct& product) {
    if (!product.metadata || IsBlank(product.metadata->isoCurrencyCode)) return "EUR";
    return product.metadata->isoCurrencyCode;
}

// Unwraps two layers: the receipt is a JSON object whose Payload is JSON again, written as a
// string, and that inner object holds json and signature. The json member is handed on as text,
// unparsed, because a signature holds for the exact characters. A missing or blank part at either
// layer gives nothing.
std::optional<IAPBootstrap::GooglePlayReceiptPayload> IAPBootstrap::TryGetGooglePlayReceiptPayload(
    const std::string& receipt) {
    if (IsBlank(receipt)) return std::nullopt;
    const Json envelope = ParseJson(receipt);
    if (!envelope.is_object()) return std::nullopt;
    const std::string payloadText = ReadText(envelope, "Payload");
    if (IsBlank(payloadText)) return std::nullopt;
    const Json payload = ParseJson(payloadText);
    if (!payload.is_object()) return std::nullopt;
    GooglePlayReceiptPayload result{ReadText(payload, "json"), ReadText(payload, "signature")};
    if (IsBlank(result.json) || IsBlank(result.signature)) return std::nullopt;
    return result;
}

// Takes copies because it may go on after ProcessPurchase has returned, when the store's own
// product may have changed. A way out before ConfirmPendingPurchase leaves the purchase pending.
Task<> IAPBootstrap::RedeemGoldPurchaseAndConfirmAsync(StoreProduct product, std::string key) {
    // Frees the key on every way out, exceptions included; otherwise a later delivery of the same
    // purchase would be blocked as a duplicate while this object lives.
    const auto release = Finally([this, key] { EndGoldRedemption(key); });
    const std::string productId = product.definition.id;
    try {
        log().Info("IAPBootstrap: Redeeming {} ({}).", productId, key);
        const std::int32_t cost = GetLocalCostMinor(product);
        const std::string currency = GetLocalCurrency(product);
        const auto payload = TryGetGooglePlayReceiptPayload(product.receipt);
        if (!payload) {
            log().Error("IAPBootstrap: The Google Play receipt payload of {} could not be parsed; it stays pending.",
                        productId);
            co_return;
        }
        if (!co_await economy_.RedeemGoogleGoldPurchaseAsync(productId, payload->json, payload->signature, cost,
                                                             currency)) {
            log().Error("IAPBootstrap: The gold purchase {} was not redeemed and stays pending.", productId);
            co_return;
        }
        // Waits for the service's yes, because a confirmed purchase is not delivered again. It
        // comes before the refresh, so a slow or failing display update cannot hold it up.
        if (controller_) controller_->ConfirmPendingPurchase(product);
        log().Info("IAPBootstrap: Confirmed the pending purchase {}.", productId);
        co_await RefreshGoldUiAfterPurchaseAsync(productId);
    } catch (const std::exception& error) {
        log().Error("IAPBootstrap: Redeeming {} failed: {}", productId, error.what());
    }
}

void IAPBootstrap::ApplyPurchaseToIdentity(const std::string& productId) {
    ClientIdentity& identity = profile_.Identity();
    const Clock& clock = runtime().clock;
    if (productId == ProductRemoveAdsPermanent) {
        log().Info("IAPBootstrap: Granting permanent ad removal.");
        identity.GrantPermanentAdsRemoval();
        identity.AdsRemovedUntilUtc = ClientIdentity::kAdsRemovedForGood;
    } else if (productId == ProductRemoveAds1Week) {
        identity.GrantTimedAdsRemovalDays(7, clock);
    } else if (productId == ProductRemoveAds4Weeks) {
        identity.GrantTimedAdsRemovalDays(28, clock);
    }
}

// Works the state out afresh, so it can be called repeatedly. Without a coordinator or a profile
// it stops early, and OnAdsEntitlementApplied is not raised.
void IAPBootstrap::ApplyCurrentAdsEntitlement() {
    if (!adsCoordinator) {
        log().Warning("IAPBootstrap: No AdsCoordinator; the entitlement is not applied.");
        return;
    }
    if (!profile_.HasIdentity()) {
        log().Warning("IAPBootstrap: No profile is loaded; the entitlement is not applied.");
        return;
    }
    ClientIdentity& identity = profile_.Identity();
    const bool permanentReceipt = HasPermanentRemoveAdsReceipt();
    // The receipt repairs the profile, but not the other way round: a profile that lacks the flag
    // gets it back, whereas a missing receipt does not take the flag away.
    if (permanentReceipt && !identity.AdsRemovedPermanent) {
        log().Warning("IAPBootstrap: Restoring the permanent ad removal from the store's receipt.");
        identity.GrantPermanentAdsRemoval();
        identity.AdsRemovedUntilUtc = ClientIdentity::kAdsRemovedForGood;
        SaveIdentityAfterPurchaseAsync();
    }
    const bool removed = identity.HasAdsRemovedEntitlement(runtime().clock) || permanentReceipt;
    adsCoordinator->SetAdsRemovedByIap(removed);
    log().Info("IAPBootstrap: Ads removed={} permanentReceipt={} AdsRemovedPermanent={}", BoolText(removed),
               BoolText(permanentReceipt), BoolText(identity.AdsRemovedPermanent));
    if (removeAdsPermanentButton) removeAdsPermanentButton->Refresh();
    if (removeAdsWeekButton) removeAdsWeekButton->Refresh();
    if (removeAdsFourWeekButton) removeAdsFourWeekButton->Refresh();
    if (adsRemovalStatusLabel) adsRemovalStatusLabel->Refresh();
    OnAdsEntitlementApplied.Emit();
}

// The callers do not await this, so errors are caught and logged here. The local save comes first
// and stands even if there is no authenticator or the upload fails.
Task<> IAPBootstrap::SaveIdentityAfterPurchaseAsync() {
    try {
        profile_.SaveIdentity();
        PlayerAuthenticator* authenticator = scene().FindFirst<PlayerAuthenticator>();
        if (!authenticator) {
            log().Warning("IAPBootstrap: No PlayerAuthenticator; the Cloud Save sync after the purchase is skipped.");
            co_return;
        }
        co_await authenticator->UploadIdentityAsync();
    } catch (const std::exception& error) {
        log().Error("IAPBootstrap: Saving the profile after a purchase failed: {}", error.what());
    }
}

// Runs after the confirmation, so a failure leaves an outdated display but does not undo the
// purchase. The HUD is updated after the new snapshot has been awaited, or it could show the old
// amount.
Task<> IAPBootstrap::RefreshGoldUiAfterPurchaseAsync(std::string productId) {
    try {
        log().Info("IAPBootstrap: Refreshing the gold after {}.", productId);
        co_await economy_.RefreshEconomySnapshotAsync(true, true);
        if (!updateUserInfo) {
            log().Warning("IAPBootstrap: No UIController to refresh.");
            co_return;
        }
        updateUserInfo();
        log().Info("IAPBootstrap: The HUD shows the new gold.");
    } catch (const std::exception& error) {
        log().Warning("IAPBootstrap: Refreshing the gold after {} failed: {}", productId, error.what());
    }
}

}  // namespace vantor
