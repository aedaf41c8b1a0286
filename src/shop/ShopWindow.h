// The shop: the header with what the player owns, packs of hints and indicator shows for gold, gold for money, and
// the removal of ads.
#pragma once

namespace vantor {

namespace cloud {
class Services;
}
class ClientIdentityManager;
class EconomyManager;
class IAPBootstrap;
class SceneObject;
struct AdsRemoteConfig;

struct ShopDependencies {
    cloud::Services& services;
    EconomyManager& economy;
    IAPBootstrap& store;
    const ClientIdentityManager& profile;
    const AdsRemoteConfig& remote;
};

// Builds the window on `place`: activating it shows the shop. The store refreshes the ad-removal widgets from then on.
void BuildShopWindow(SceneObject& place, ShopDependencies use);

}  // namespace vantor
