/*
 * Fills the shop header with four icon-and-number items and rewrites their texts whenever the
 * economy signals new balances. Enabling looks up the root, adopts or builds the items, writes the
 * texts once and then connects to the signal; disabling cuts the connection. The finished items
 * are held in a map by key, and a refresh looks its texts up there, so a key must be spelled the
 * same in EnsureLabels and RefreshLabels.
 */
#include "shop/widgets/ShopHeaderInventoryLabels.h"

#include <cmath>

#include "profile/ClientIdentityManager.h"
#include "shop/economy/EconomyManager.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

constexpr Color kConsumableTint{1, 0.87811697F, 0.051886797F, 1};

// clang-format off
widgets::Piece Item(const std::string& key, const char* icon, Color tint) {
    using namespace widgets;
    // EnsureLabel looks the two parts up by the names "Image" and "Amount", so a rename here has
    // to be made there too.
    return Row({
        Picture(icon).Named("Image").Size(26).Tint(tint),
        Label().Named("Amount").Bold().FontSize(theme::kBodySize).ShrinkToFit(10).Grow(),
    }).Named(key).Gap(4).ContentY(Align::Center).Grow();
}
// clang-format on

}  // namespace

int RemainingAdRemovalDays(std::int64_t adsRemovedUntilUtc, std::int64_t nowUnixSeconds) {
    // A started day counts as a whole one: 90000 seconds left give about 1.04 and so 2 days, while
    // 86400 give exactly 1.
    return static_cast<int>(std::ceil(static_cast<float>(adsRemovedUntilUtc - nowUnixSeconds) / 86400.0F));
}

ShopHeaderInventoryLabels::ShopHeaderInventoryLabels(SceneObject& object, EconomyManager& economy,
                                                     const ClientIdentityManager& profile)
    : Component(object), economy_(economy), profile_(profile) {}

void ShopHeaderInventoryLabels::Awake() {
    if (!inventoryLabelsRoot) inventoryLabelsRoot = object().Find("InventoryLabels");
}

void ShopHeaderInventoryLabels::OnEnable() {
    // Looks for the root again if an earlier search found none; a root that is already set is
    // kept.
    Awake();
    EnsureLabels();
    RefreshLabels();
    // The handler holds a bare `this`, so the connection must not outlive the component's enabled
    // time.
    balancesUpdated_ = economy_.OnBalancesUpdated.Connect([this] { RefreshLabels(); });
}

void ShopHeaderInventoryLabels::OnDisable() {
    balancesUpdated_.Disconnect();
}

void ShopHeaderInventoryLabels::EnsureLabels() {
    if (!inventoryLabelsRoot) return;
    EnsureLabel("Gold", "icons/gold.svg", {1, 1, 1, 1});
    EnsureLabel("Hints", "icons/hint.svg", kConsumableTint);
    EnsureLabel("Indicators", "icons/eye.svg", kConsumableTint);
    EnsureLabel("Ads", "icons/no-ads.svg", {1, 1, 1, 1});
}

// An item that is there already is reused; one that lacks its parts is made anew.
void ShopHeaderInventoryLabels::EnsureLabel(const std::string& key, const char* icon, Color tint) {
    SceneObject* item = nullptr;
    for (const auto& child : inventoryLabelsRoot->Children()) {
        // The prefixed name is accepted too, and then replaced by the plain key.
        if (child->IsDestroyed() || (child->Name() != key && child->Name() != "ShopHeader_" + key)) continue;
        item = child.get();
        item->SetName(key);
        break;
    }
    const auto parts = [](SceneObject& found) {
        SceneObject* amount = found.Find("Amount");
        SceneObject* image = found.Find("Image");
        return InventoryLabel{&found, amount ? amount->Get<ui::Label>() : nullptr,
                              image ? image->Get<ui::Block>() : nullptr};
    };
    if (item && (!parts(*item).Amount || !parts(*item).Image)) {
        item->Destroy();
        item = nullptr;
    }
    if (!item) item = &Item(key, icon, tint).Build(*inventoryLabelsRoot).object();
    const InventoryLabel label = parts(*item);
    // Without both parts the key is not entered in the map, and RefreshLabels passes over it.
    if (!label.Amount || !label.Image) return;
    label.Image->SetColor(tint);
    labels[key] = label;
}

void ShopHeaderInventoryLabels::RefreshLabels() {
    if (labels.empty()) EnsureLabels();
    const ClientIdentity* identity = profile_.HasIdentity() ? &profile_.Identity() : nullptr;
    const auto shown = [&](std::int64_t value, std::int64_t ClientIdentity::* mirror) {
        // Only a negative balance falls back to the profile's mirror, or to 0 without a profile. A
        // balance of -1 with a mirror of 30 shows 30, but a balance of 0 shows 0.
        return std::to_string(value >= 0 ? value : identity ? identity->*mirror : 0);
    };
    const std::pair<const char*, std::string> texts[] = {
        {"Gold", shown(economy_.GoldBalance(), &ClientIdentity::GoldOwned)},
        {"Hints", shown(economy_.HintsCount(), &ClientIdentity::HintsOwned)},
        {"Indicators", shown(economy_.IndicatorShowsCount(), &ClientIdentity::IndicatorShowsOwned)},
        {"Ads", GetAdsRemovalValue()},
    };
    for (const auto& [key, text] : texts) {
        if (const auto found = labels.find(key); found != labels.end() && found->second.Amount) {
            found->second.Amount->SetText(text);
        }
    }
}

std::string ShopHeaderInventoryLabels::GetAdsRemovalValue() const {
    if (!profile_.HasIdentity()) return "...";
    const ClientIdentity& identity = profile_.Identity();
    if (identity.AdsRemovedPermanent) return "OK";
    const std::int64_t now = runtime().clock.UnixSeconds();
    // Past this check at least one second is left, so rounding up gives 1 or more.
    if (now >= identity.AdsRemovedUntilUtc) return "0d";
    return std::to_string(RemainingAdRemovalDays(identity.AdsRemovedUntilUtc, now)) + "d";
}

}  // namespace vantor
