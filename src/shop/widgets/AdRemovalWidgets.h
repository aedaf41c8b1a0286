// The shop's ad-removal status line and its three buttons. They show what the last Refresh found, which runs at start
// and whenever the store applies the entitlement.
#pragma once

#include "engine/scene/Component.h"

namespace vantor {

class ClientIdentityManager;
class IAPBootstrap;
struct AdsRemoteConfig;
namespace ui {
class Button;
class Label;
}  // namespace ui

// Shows one of four texts: status unavailable, removed for good, removed for some days, or active.
// It has no timer, so the day count stands still between refreshes.
class AdsRemovalStatusLabel final : public Component {
public:
    AdsRemovalStatusLabel(SceneObject& object, const ClientIdentityManager& profile, ui::Label* label)
        : Component(object), label(label), profile_(profile) {}
    void Refresh();

    // May be null; Refresh then does nothing.
    ui::Label* label;

private:
    void Start() override { Refresh(); }
    // Held by reference and read at each Refresh, so the manager must outlive the component.
    const ClientIdentityManager& profile_;
};

// Its object carries the ui::Button.
class RemoveAdsPermanentButton final : public Component {
public:
    RemoveAdsPermanentButton(SceneObject& object, const ClientIdentityManager& profile, IAPBootstrap* iapBootstrap,
                             ui::Label* label);
    void Refresh();
    void OnClick();
    bool IsOwned() const { return isOwned; }

    // May be null: the label then shows "..." unless the removal is owned, and a click only logs a
    // warning.
    IAPBootstrap* iapBootstrap;
    ui::Label* label;
    // Both state objects are optional. After a Refresh this one is active when owned, the other
    // when not.
    SceneObject* ownedStateObject = nullptr;
    SceneObject* purchasableStateObject = nullptr;

private:
    void Start() override { Refresh(); }
    const ClientIdentityManager& profile_;
    // Written only by Refresh.
    bool isOwned = false;
};

// Sells a removal for one or for four weeks. Its object carries the ui::Button too.
class TimedRemoveAdsButton final : public Component {
public:
    enum class TimedProductType { RemoveAds1Week = 0, RemoveAds4Weeks = 1 };

    TimedRemoveAdsButton(SceneObject& object, const ClientIdentityManager& profile, const AdsRemoteConfig& remote,
                         IAPBootstrap* iapBootstrap, ui::Label* label, TimedProductType productType);
    void Refresh();
    void OnClick();
    bool IsBlocked() const { return isBlockedByPermanentOwnership; }

    IAPBootstrap* iapBootstrap;
    ui::Label* label;
    // OnClick reads this at the click but the price label only at Refresh, so call Refresh after
    // changing it.
    TimedProductType productType;
    SceneObject* disabledStateObject = nullptr;
    SceneObject* enabledStateObject = nullptr;

private:
    void Start() override { Refresh(); }
    const ClientIdentityManager& profile_;
    const AdsRemoteConfig& remote_;
    bool isBlockedByPermanentOwnership = false;
};

}  // namespace vantor
