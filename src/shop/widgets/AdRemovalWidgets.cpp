/*
 * Draws the shop's ad-removal state from the client identity and passes clicks on to the
 * IAPBootstrap. Each Refresh reads the profile anew and writes its label. The two button classes
 * also keep the outcome in a flag that OnClick tests, so a click acts on what the last Refresh
 * found, not on the profile at that moment. Nothing here changes the entitlement itself, so a
 * purchase shows only once Refresh runs again.
 */
#include "shop/widgets/AdRemovalWidgets.h"

#include "account/config/RemoteConfig.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "profile/ClientIdentityManager.h"
#include "shop/store/IAPBootstrap.h"
#include "shop/widgets/ShopHeaderInventoryLabels.h"

namespace vantor {
namespace {

void SetInteractable(SceneObject& object, bool interactable) {
    if (auto* button = object.Get<ui::Button>()) button->SetInteractable(interactable);
}

// A null object is skipped, so a button works without its state objects.
void ShowIf(SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void AdsRemovalStatusLabel::Refresh() {
    if (!label) return;
    if (!profile_.HasIdentity()) return label->SetText("Ads status unavailable");
    const ClientIdentity& identity = profile_.Identity();
    // Permanent removal is tested first, so a player who also has a timed one never sees a day
    // count.
    if (identity.AdsRemovedPermanent) return label->SetText("Ads Removed");
    const std::int64_t now = runtime().clock.UnixSeconds();
    // The end is exclusive: at now == AdsRemovedUntilUtc the line already reads "Ads active".
    if (now < identity.AdsRemovedUntilUtc) {
        const int days = RemainingAdRemovalDays(identity.AdsRemovedUntilUtc, now);
        // One day gives "Ads Removed for next 1 day", three give "Ads Removed for next 3 days".
        return label->SetText("Ads Removed for next " + std::to_string(days) + " day" + (days == 1 ? "" : "s"));
    }
    label->SetText("Ads active");
}

RemoveAdsPermanentButton::RemoveAdsPermanentButton(SceneObject& object, const ClientIdentityManager& profile,
                                                   IAPBootstrap* iapBootstrap, ui::Label* label)
    : Component(object), iapBootstrap(iapBootstrap), label(label), profile_(profile) {}

void RemoveAdsPermanentButton::Refresh() {
    // Without an identity nothing counts as owned, so the button stays purchasable.
    isOwned = profile_.HasIdentity() && profile_.Identity().AdsRemovedPermanent;
    if (label) {
        // Ownership wins over the price; "..." stands in while there is no IAPBootstrap to ask.
        label->SetText(isOwned ? "Ads Removed" : iapBootstrap ? iapBootstrap->GetRemoveAdsPermanentPrice() : "...");
    }
    ShowIf(ownedStateObject, isOwned);
    ShowIf(purchasableStateObject, !isOwned);
    SetInteractable(object(), !isOwned);
}

void RemoveAdsPermanentButton::OnClick() {
    if (isOwned) {
        log().Info("RemoveAdsPermanentButton: already owned.");
    } else if (!iapBootstrap) {
        log().Warning("RemoveAdsPermanentButton: no IAPBootstrap.");
    } else {
        iapBootstrap->BuyRemoveAdsPermanent();
    }
}

TimedRemoveAdsButton::TimedRemoveAdsButton(SceneObject& object, const ClientIdentityManager& profile,
                                           const AdsRemoteConfig& remote, IAPBootstrap* iapBootstrap, ui::Label* label,
                                           TimedProductType productType)
    : Component(object),
      iapBootstrap(iapBootstrap),
      label(label),
      productType(productType),
      profile_(profile),
      remote_(remote) {}

void TimedRemoveAdsButton::Refresh() {
    // ShowAdsTestButtons lifts the block, so that even a permanent owner can press the timed
    // buttons. A timed removal that is still running does not block a further one.
    isBlockedByPermanentOwnership =
        profile_.HasIdentity() && profile_.Identity().AdsRemovedPermanent && !remote_.ShowAdsTestButtons;
    log().Info("TimedRemoveAdsButton: blocked by permanent ownership={}", BoolText(isBlockedByPermanentOwnership));
    if (label) {
        // The dots remain when there is no IAPBootstrap or the type is neither of the two below.
        std::string price = "...";
        if (iapBootstrap && productType == TimedProductType::RemoveAds4Weeks) {
            price = iapBootstrap->GetRemoveAds4WeeksPrice();
        } else if (iapBootstrap && productType == TimedProductType::RemoveAds1Week) {
            price = iapBootstrap->GetRemoveAds1WeekPrice();
        }
        label->SetText(isBlockedByPermanentOwnership ? "Ads Removed" : price);
    }
    SetInteractable(object(), !isBlockedByPermanentOwnership);
    ShowIf(disabledStateObject, isBlockedByPermanentOwnership);
    ShowIf(enabledStateObject, !isBlockedByPermanentOwnership);
}

void TimedRemoveAdsButton::OnClick() {
    // The flag is tested before the pointer, so a blocked button logs the block even when it has
    // no IAPBootstrap.
    if (isBlockedByPermanentOwnership) {
        log().Info("TimedRemoveAdsButton: the purchase is blocked by permanent ownership.");
    } else if (!iapBootstrap) {
        log().Warning("TimedRemoveAdsButton: no IAPBootstrap.");
    } else if (productType == TimedProductType::RemoveAds4Weeks) {
        iapBootstrap->BuyRemoveAds4Weeks();
    } else if (productType == TimedProductType::RemoveAds1Week) {
        iapBootstrap->BuyRemoveAds1Week();
    } else {
        log().Warning("TimedRemoveAdsButton: the product type is not supported.");
    }
}

}  // namespace vantor
