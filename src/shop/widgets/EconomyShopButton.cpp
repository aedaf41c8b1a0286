/*
 * Fills the two labels of a shop offer and carries out its purchase. The type decides the path:
 * hint and indicator packs have a purchase id and are bought through EconomyManager, while gold
 * packs have none and go to IAPBootstrap. The label texts of the former are dug out of the economy
 * configuration as JSON, with built-in texts when it cannot be read. Two flags keep a button to
 * one purchase with gold and one label refresh at a time. When a purchase with gold does not
 * succeed, the owned count before it is compared with a fresh one to choose what the player is
 * told.
 */
#include "shop/widgets/EconomyShopButton.h"

#include "base/Json.h"
#include "base/Text.h"
#include "cloud/Services.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shop/economy/EconomyManager.h"
#include "shop/store/IAPBootstrap.h"

namespace vantor {
namespace {

using Type = EconomyShopButton::EconomyButtonType;

// The texts shown when the configuration cannot be read or does not hold the purchase. They are
// fixed in the build and do not follow the server's prices.
struct Fallback {
    const char* price;
    const char* reward;
};

Fallback FallbackOf(const std::string& purchaseId) {
    if (purchaseId == EconomyManager::HintPurchaseSmallId) return {"20 GOLD", "4 HINTS"};
    if (purchaseId == EconomyManager::HintPurchaseDefaultId) return {"50 GOLD", "10 HINTS"};
    if (purchaseId == EconomyManager::IndicatorPurchaseSmallId) return {"20 GOLD", "4 IndicatorShows"};
    if (purchaseId == EconomyManager::IndicatorPurchaseDefaultId) return {"50 GOLD", "10 IndicatorShows"};
    // An id without an entry shows dots, so a new gold-priced pack needs a line above.
    return {"...", "..."};
}

// The virtual purchase of a gold-priced type, else empty.
std::string PurchaseIdOf(Type type) {
    switch (type) {
        case Type::BuyHintsSmall:
            return EconomyManager::HintPurchaseSmallId;
        case Type::BuyHintsDefault:
            return EconomyManager::HintPurchaseDefaultId;
        case Type::BuyIndicatorSmall:
            return EconomyManager::IndicatorPurchaseSmallId;
        case Type::BuyIndicatorDefault:
            return EconomyManager::IndicatorPurchaseDefaultId;
        // Gold packs are paid for in the store. The empty id is what sends OnEnable and
        // RefreshLabelsAsync down the store's path.
        default:
            return "";
    }
}

// In these lists the order is the preference: the first name that yields a usable value wins.
// Matching ignores case.
constexpr std::initializer_list<const char*> kIdNames{
    "Id", "ID", "Name", "PurchaseId", "PurchaseID", "VirtualPurchaseId", "VirtualPurchaseID"};
constexpr std::initializer_list<const char*> kCostNames{"Costs", "costs", "Cost", "cost", "CostsInternal", "CostsList"};
constexpr std::initializer_list<const char*> kRewardNames{"Rewards", "rewards",         "Reward",
                                                          "reward",  "RewardsInternal", "RewardsList"};
constexpr std::initializer_list<const char*> kAmountNames{"Amount", "amount", "Quantity", "quantity", "Value", "value"};
constexpr std::initializer_list<const char*> kCostResourceNames{
    "ResourceId", "ResourceID", "resourceId", "resourceID",      "Id",
    "ID",         "CurrencyId", "CurrencyID", "InventoryItemId", "InventoryItemID"};
// Rewards are searched for an inventory item first and for a resource only when that gives
// nothing.
constexpr std::initializer_list<const char*> kRewardItemNames{"InventoryItemId", "InventoryItemID", "inventoryItemId",
                                                              "inventoryItemID"};
constexpr std::initializer_list<const char*> kRewardResourceNames{
    "ResourceId", "ResourceID", "resourceId", "resourceID", "Id", "ID", "CurrencyId", "CurrencyID"};

// Returns the first member whose key matches, or null. The pointer leads into the record and is
// valid only as long as that is.
const Json* GetMemberValue(const Json& record, const std::string& name) {
    if (!record.is_object()) return nullptr;
    for (const auto& [key, value] : record.items()) {
        if (EconomyShopButton::MemberNameMatches(key, name)) return &value;
    }
    return nullptr;
}

// Turns a scalar into label text: the number 20 becomes "20". Null, objects and arrays give an
// empty text, which makes GetFirstStringMember go on to its next name.
std::string AsText(const Json* value) {
    if (!value || value->is_null()) return "";
    if (value->is_string()) return value->get<std::string>();
    if (value->is_number_integer()) return std::to_string(value->get<std::int64_t>());
    if (value->is_number() || value->is_boolean()) return DumpJson(*value);
    return "";
}

// The matching definition, or null.
const Json* FindDefinition(const Json& definitions, const std::string& purchaseId) {
    for (const Json& definition : definitions) {
        // Ids are compared without regard to case. An entry that is not an object yields an empty
        // id and is passed over.
        if (EqualsIgnoreCase(EconomyShopButton::GetFirstStringMember(definition, kIdNames), purchaseId)) {
            return &definition;
        }
    }
    return nullptr;
}

}  // namespace

EconomyShopButton::EconomyShopButton(SceneObject& object, cloud::Services& services, EconomyManager& economy,
                                     IAPBootstrap* iapBootstrap, EconomyButtonType type, ui::Label* amountLabel,
                                     ui::Label* priceLabel)
    : Component(object),
      priceLabel(priceLabel),
      amountLabel(amountLabel),
      economyButtonType(type),
      iapBootstrap(iapBootstrap),
      services_(services),
      economy_(economy) {}

void EconomyShopButton::OnEnable() {
    if (iapBootstrap) iapInitialized_ = iapBootstrap->OnIapInitialized.Connect([this] { RefreshLabelsAsync(); });
    // A shop first opened before the store was ready, and closed while it became so, would keep "..." for good.
    const bool waitsForStore = PurchaseIdOf(economyButtonType).empty() && priceLabel && priceLabel->Text() == "...";
    // If the store is not ready yet nothing runs here, and the connection made above refreshes the
    // labels later.
    if (waitsForStore && iapBootstrap && iapBootstrap->IsInitialized()) RefreshLabelsAsync();
}

// Ends only the signal; a refresh or purchase already running is not stopped here.
void EconomyShopButton::OnDisable() {
    iapInitialized_.Disconnect();
}

// A new type needs a case here. A gold-priced one also needs its id in PurchaseIdOf, FallbackOf
// and, if it gives hints, OwnedCount; a gold pack needs a row in kGold.
void EconomyShopButton::Click() {
    switch (economyButtonType) {
        case Type::BuyHintsSmall:
            return BuyHintSmall();
        case Type::BuyHintsDefault:
            return BuyHintDefault();
        case Type::BuyIndicatorSmall:
            return BuyIndicatorSmall();
        case Type::BuyIndicatorDefault:
            return BuyIndicatorDefault();
        case Type::BuyGoldSmall:
            return BuyGoldSmall();
        case Type::BuyGoldDefault:
            return BuyGoldDefault();
        case Type::BuyGoldBig:
            return BuyGoldBig();
    }
}

void EconomyShopButton::BuyHintSmall() {
    Buy(EconomyManager::HintPurchaseSmallId);
}

void EconomyShopButton::BuyHintDefault() {
    Buy(EconomyManager::HintPurchaseDefaultId);
}

void EconomyShopButton::BuyIndicatorSmall() {
    Buy(EconomyManager::IndicatorPurchaseSmallId);
}

void EconomyShopButton::BuyIndicatorDefault() {
    Buy(EconomyManager::IndicatorPurchaseDefaultId);
}

void EconomyShopButton::BuyGoldSmall() {
    BuyGold(&IAPBootstrap::BuyGoldSmall);
}

void EconomyShopButton::BuyGoldDefault() {
    BuyGold(&IAPBootstrap::BuyGoldDefault);
}

void EconomyShopButton::BuyGoldBig() {
    BuyGold(&IAPBootstrap::BuyGoldBig);
}

// The member pointer lets the three gold packs share one lookup and one null check. An
// IAPBootstrap found here is kept for later clicks and refreshes.
void EconomyShopButton::BuyGold(void (IAPBootstrap::*buy)()) {
    if (!iapBootstrap) iapBootstrap = scene().FindFirst<IAPBootstrap>();
    if (!iapBootstrap) {
        log().Warning("EconomyShopButton: The purchase is blocked: no IAPBootstrap was found.");
        return;
    }
    (iapBootstrap->*buy)();
}

// A second tap while the first one's purchase is on its way buys nothing.
Task<> EconomyShopButton::Buy(std::string purchaseId) {
    if (isBuying) co_return;
    isBuying = true;
    // Clears the flag on every way out, exceptions included. As it lives until the coroutine ends,
    // taps are also refused while ShowWhatTheServerHolds is still checking.
    const auto done = Finally([this] { isBuying = false; });
    log().Info("EconomyShopButton: Buying {}", purchaseId);
    // Wipes the notice of an earlier purchase, which may have come from another offer.
    Notify("");
    // Must be read before the purchase, which can change the count; afterwards there would be
    // nothing to compare with.
    const std::int32_t ownedBefore = OwnedCount(purchaseId);
    bool bought = false;
    try {
        bought = co_await economy_.MakeVirtualPurchaseAsync(purchaseId);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): logged by the economy
    }
    // An exception leaves bought false, so it takes the same path as a purchase that answered
    // false.
    if (!bought) co_await ShowWhatTheServerHolds(purchaseId, ownedBefore);
}

// The purchase, its answer or the refresh after it failed, so the screen may hold a balance from before, which
// invites a second purchase. The player learns of it, and sees the server's values where they can be read.
Task<> EconomyShopButton::ShowWhatTheServerHolds(std::string purchaseId, std::int32_t ownedBefore) {
    try {
        co_await economy_.RefreshEconomySnapshotAsync(true, false);
    } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): logged by the economy
        // Without fresh values the counts prove nothing, so the comparison below is skipped.
        Notify(kServerOutOfReach);
        co_return;
    }
    // The server may have granted the pack although its answer, or the refresh after it, was lost.
    const std::int32_t owned = OwnedCount(purchaseId);
    // With 3 hints before and 7 now, a pack of 4 did arrive and no notice is shown. With 3 before
    // and 3 now the purchase is reported as refused. A negative count before means there is no
    // base to compare with, so it is reported as unconfirmed.
    if (ownedBefore >= 0 && owned > ownedBefore) co_return;
    Notify(ownedBefore >= 0 ? kPurchaseRefused : kPurchaseUnconfirmed);
}

std::int32_t EconomyShopButton::OwnedCount(const std::string& purchaseId) const {
    // Any id that is not a hint pack is counted as indicator shows, which holds for the four ids
    // that Buy is given.
    const bool hints =
        purchaseId == EconomyManager::HintPurchaseSmallId || purchaseId == EconomyManager::HintPurchaseDefaultId;
    return hints ? economy_.HintsCount() : economy_.IndicatorShowsCount();
}

void EconomyShopButton::Notify(const std::string& text) {
    if (noticeLabel) noticeLabel->SetText(text);
}

Task<> EconomyShopButton::RefreshLabelsAsync() {
    // A call during a running refresh is dropped, not queued.
    if (isRefreshingLabels) co_return;
    isRefreshingLabels = true;
    const auto done = Finally([this] { isRefreshingLabels = false; });
    if (!iapBootstrap) iapBootstrap = scene().FindFirst<IAPBootstrap>();
    // The reward and the price are fetched one after the other, each with its own request, so the
    // amount label can change before the price does.
    if (const std::string purchaseId = PurchaseIdOf(economyButtonType); !purchaseId.empty()) {
        const std::string reward = co_await GetVirtualPurchaseRewardAmountAsync(purchaseId);
        if (amountLabel) amountLabel->SetText(reward);
        const std::string price = co_await GetVirtualPurchasePriceAsync(purchaseId);
        if (priceLabel) priceLabel->SetText(price);
        co_return;
    }
    struct Gold {
        Type type;
        const char* amount;
        std::string (IAPBootstrap::*price)() const;
    };
    // The amounts are fixed here; only the price comes from the store. Each row ties a type to its
    // text and its price getter.
    static constexpr Gold kGold[] = {{Type::BuyGoldSmall, "500 Gold", &IAPBootstrap::GetGoldSmallPrice},
                                     {Type::BuyGoldDefault, "1500 Gold", &IAPBootstrap::GetGoldDefaultPrice},
                                     {Type::BuyGoldBig, "4000 Gold", &IAPBootstrap::GetGoldBigPrice}};
    for (const Gold& gold : kGold) {
        if (gold.type != economyButtonType) continue;
        // The wait can run out with the store still not ready. The labels are then written all the
        // same, with whatever the getter returns or with dots if there is no IAPBootstrap.
        co_await WaitUntilIapInitializedAsync();
        if (amountLabel) amountLabel->SetText(gold.amount);
        if (priceLabel) priceLabel->SetText(iapBootstrap ? (iapBootstrap->*gold.price)() : "...");
    }
}

// Checks once a frame for up to kWaitFrames frames; 300 frames are about 5 seconds at 60 frames a
// second.
Task<bool> EconomyShopButton::WaitUntilSignedInAsync() {
    for (int frame = 0; frame < kWaitFrames; ++frame) {
        if (services_.authentication.IsSignedIn()) co_return true;
        co_await loop().NextFrame();
    }
    // Catches a sign-in that came during the last frame waited for.
    co_return services_.authentication.IsSignedIn();
}

// Looks in the scene again each frame, as the IAPBootstrap may appear after this button. It does
// not report whether the store became ready, so the caller must test the pointer itself.
Task<> EconomyShopButton::WaitUntilIapInitializedAsync() {
    for (int frame = 0; frame < kWaitFrames; ++frame) {
        if (!iapBootstrap) iapBootstrap = scene().FindFirst<IAPBootstrap>();
        if (iapBootstrap && iapBootstrap->IsInitialized()) co_return;
        co_await loop().NextFrame();
    }
}

Task<std::string> EconomyShopButton::GetVirtualPurchasePriceAsync(std::string purchaseId) {
    // While nobody is signed in the configuration is not requested, and the built-in price is used
    // once the wait runs out.
    if (!services_.authentication.IsSignedIn() && !co_await WaitUntilSignedInAsync()) {
        co_return FallbackOf(purchaseId).price;
    }
    try {
        const Json configuration = ToJson(co_await services_.economy.GetConfigurationAsync());
        // Read inside the try, so an exception while picking the JSON apart also ends in the
        // fallback price.
        co_return PriceText(configuration, purchaseId);
    } catch (const std::exception& error) {
        log().Warning("EconomyShopButton: Using the fallback price of {}: {}", purchaseId, error.what());
    }
    co_return FallbackOf(purchaseId).price;
}

Task<std::string> EconomyShopButton::GetVirtualPurchaseRewardAmountAsync(std::string purchaseId) {
    if (!services_.authentication.IsSignedIn() && !co_await WaitUntilSignedInAsync()) {
        co_return FallbackOf(purchaseId).reward;
    }
    try {
        const Json configuration = ToJson(co_await services_.economy.GetConfigurationAsync());
        // This only adds a log entry; RewardText repeats the search and returns the fallback
        // itself.
        if (!GetVirtualPurchasesEnumerable(configuration)) {
            log().Warning("EconomyShopButton: The virtual purchases collection was not found in {}.",
                          configuration.type_name());
        }
        co_return RewardText(configuration, purchaseId);
    } catch (const std::exception& error) {
        log().Warning("EconomyShopButton: {}: {}; using the fallback reward.", purchaseId, error.what());
    }
    co_return FallbackOf(purchaseId).reward;
}

// An unknown purchase gives the fallback, but a known one without usable costs gives "Free". For
// example, Costs holding {"Amount": 20, "ResourceId": "GOLD"} gives "20 GOLD".
std::string EconomyShopButton::PriceText(const Json& configuration, const std::string& purchaseId) {
    const Json* definitions = GetVirtualPurchasesEnumerable(configuration);
    if (!definitions) return FallbackOf(purchaseId).price;
    const Json* definition = FindDefinition(*definitions, purchaseId);
    if (!definition) return FallbackOf(purchaseId).price;
    const Json* costs = GetFirstEnumerableMember(*definition, kCostNames);
    if (!costs) return "Free";
    // Only the first cost with an amount is shown; a second currency would not appear on the
    // label.
    for (const Json& cost : *costs) {
        const std::string amount = GetFirstStringMember(cost, kAmountNames);
        if (IsBlank(amount)) continue;
        const std::string resource = GetFirstStringMember(cost, kCostResourceNames);
        return IsBlank(resource) ? amount : amount + " " + resource;
    }
    return "Free";
}

// Works like PriceText, but a known purchase without a usable reward reads "Unknown". For example,
// {"Amount": 4, "InventoryItemId": "HINTS"} gives "4 HINTS".
std::string EconomyShopButton::RewardText(const Json& configuration, const std::string& purchaseId) {
    const Json* definitions = GetVirtualPurchasesEnumerable(configuration);
    if (!definitions) return FallbackOf(purchaseId).reward;
    const Json* definition = FindDefinition(*definitions, purchaseId);
    if (!definition) return FallbackOf(purchaseId).reward;
    const Json* rewards = GetFirstEnumerableMember(*definition, kRewardNames);
    if (!rewards) return "Unknown";
    for (const Json& reward : *rewards) {
        const std::string amount = GetFirstStringMember(reward, kAmountNames);
        if (IsBlank(amount)) continue;
        const std::string item = GetFirstStringMember(reward, kRewardItemNames);
        if (!IsBlank(item)) return amount + " " + item;
        const std::string resource = GetFirstStringMember(reward, kRewardResourceNames);
        // An amount with no name beside it is shown as a bare number.
        return IsBlank(resource) ? amount : amount + " " + resource;
    }
    return "Unknown";
}

// The outer loop runs over the names, so their order decides and not the order in the record: with
// kIdNames, {"Name": "Pack", "Id": "P1"} gives "P1". A blank value counts as missing.
std::string EconomyShopButton::GetFirstStringMember(const Json& record, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (std::string text = AsText(GetMemberValue(record, name)); !IsBlank(text)) return text;
    }
    return "";
}

// A member that is not an array is passed over. An empty array does count as found, so empty costs
// lead to "Free" and not to the fallback price.
const Json* EconomyShopButton::GetFirstEnumerableMember(const Json& record, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        if (const Json* value = GetMemberValue(record, name); value && value->is_array()) return value;
    }
    return nullptr;
}

// Accepts the bare array of purchases or an object that holds it under one of the names below.
// Null and plain scalars give null.
const Json* EconomyShopButton::GetVirtualPurchasesEnumerable(const Json& result) {
    if (result.is_null()) return nullptr;
    if (result.is_array()) return &result;
    return GetFirstEnumerableMember(
        result, {"VirtualPurchases", "virtualPurchases", "Results", "results", "Purchases", "purchases"});
}

// Matches a whole name, a name after a dot, or a backing field. "Economy.Costs" matches "costs",
// while "TotalCosts" does not, because the dot is part of the suffix.
bool EconomyShopButton::MemberNameMatches(const std::string& member, const std::string& wanted) {
    if (IsBlank(member) || IsBlank(wanted)) return false;
    if (EqualsIgnoreCase(member, wanted)) return true;
    const std::string suffix = "." + wanted;
    // The size test comes first, as the subtraction would wrap around for a member shorter than
    // the suffix.
    if (member.size() > suffix.size() && EqualsIgnoreCase(member.substr(member.size() - suffix.size()), suffix)) {
        return true;
    }
    // The name that C# gives the hidden field of an auto-property, such as
    // "<Costs>k__BackingField" for Costs.
    return EqualsIgnoreCase(member, "<" + wanted + ">k__BackingField");
}

}  // namespace vantor
