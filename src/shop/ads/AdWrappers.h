// The three components that stand between the game and the ad network: one starts it, one holds the banner, one
// holds the interstitial. They carry out the coordinator's requests and log the network's events.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "shop/ads/AdNetwork.h"

namespace vantor {

class BannerAd final : public Component {
public:
    BannerAd(SceneObject& object, AdNetwork& network) : Component(object), network_(network) {}

    // A fresh banner, hidden until EnableBanner(true).
    void CreateLoadShow();
    void EnableBanner(bool enable);
    void DestroyBanner();
    bool HoldsBanner() const { return bannerAd_ != nullptr; }

    std::string bannerAdUnitIdAndroid = "house-banner";
    std::string bannerAdUnitIdIOs = "house-banner";

private:
    AdNetwork& network_;
    std::unique_ptr<AdView> bannerAd_;
    std::vector<Connection> handlers_;
};

class InterstitialAd final : public Component {
public:
    InterstitialAd(SceneObject& object, AdNetwork& network) : Component(object), network_(network) {}

    void CreateAndLoad();
    // False unless one has loaded and not been shown since.
    bool TryShow();
    void DestroyInterstitial();
    bool IsLoaded() const { return isLoaded_; }

    std::string interstitialAdUnitIdAndroid = "house-interstitial";
    std::string interstitialAdUnitIdIOs = "house-interstitial";

private:
    AdNetwork& network_;
    std::unique_ptr<AdView> interstitialAd_;
    std::vector<Connection> handlers_;
    bool isLoaded_ = false;
};

// Starts the network once, with up to three retries 3 s apart, and then prepares a banner and an interstitial.
class AdNetworkInitializer final : public Component {
public:
    static constexpr int kMaxRetries = 3;
    static constexpr double kRetrySeconds = 3.0;

    AdNetworkInitializer(SceneObject& object, AdNetwork& network, BannerAd* banner, InterstitialAd* interstitial);

    bool IsIntialized() const { return isIntialized_; }
    int Attempts() const { return attempts_; }

    std::string appKeyAndroid = "house";
    std::string appKeyIos = "house";

private:
    void Awake() override;
    void StartAdNetworkInit();
    void OnInitialized(bool adQuality);
    void OnInitializationFailed(const std::string& error);
    Routine RetryLater();

    AdNetwork& network_;
    BannerAd* banner_;
    InterstitialAd* interstitial_;
    Connection succeeded_, failed_;
    bool isIntialized_ = false;
    bool isInitializing_ = false;
    int initRetryCount_ = 0;
    int attempts_ = 0;
};

}  // namespace vantor
