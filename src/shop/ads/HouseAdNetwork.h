// Our own ads, drawn by the game: a banner in the strip at the bottom of the screen, which the screens keep free, and
// an interstitial over everything with a close button.
//
// While an interstitial is up, game time stands still when `pausesGame` says so: a game against the computer, its
// move clock included, waits for the player to close it.
#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "shop/ads/AdNetwork.h"

namespace vantor {

class HouseAdNetwork final : public Component, public AdNetwork {
public:
    static constexpr float kBannerHeightUpright = 60;
    static constexpr float kBannerHeightWide = 50;
    // How long an ad takes to load, in real seconds.
    static constexpr double kLoadSeconds = 0.5;

    // `object` must be a block that covers the screen; the ads are built below it.
    explicit HouseAdNetwork(SceneObject& object) : Component(object) {}

    void Initialize(const std::string& appKey) override;
    std::unique_ptr<AdView> CreateBanner(const std::string& adUnitId) override;
    std::unique_ptr<AdView> CreateInterstitial(const std::string& adUnitId) override;

    std::function<bool()> pausesGame = [] { return false; };
    // For tests: so many initialisations fail before one succeeds, and every load fails while set.
    int failInitializations = 0;
    bool failLoads = false;

private:
    Task<> InitializeAsync();
};

}  // namespace vantor
