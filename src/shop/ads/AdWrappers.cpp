/*
 * Passes the game's requests on to the ad network and turns the network's events into log lines
 * and a loaded flag. AdNetworkInitializer starts the network when it awakes, and only its success
 * creates the banner and the interstitial. Both ad components keep their view together with the
 * connections to its signals and drop the two together. The interstitial loads its successor by
 * itself after it was closed or could not be displayed.
 */
#include "shop/ads/AdWrappers.h"

#include "base/Loop.h"
#include "base/Runtime.h"

namespace vantor {
namespace {

// An empty text gives "(adInfo: null)", while "x" gives "(adInfo: x)".
std::string Info(const std::string& text) {
    return text.empty() ? "(adInfo: null)" : "(adInfo: " + text + ")";
}

}  // namespace

// Despite the name, Show() is not called here. An existing banner is replaced along with its
// visibility, so a caller who wants to see the new one has to call EnableBanner(true) afterwards.
void BannerAd::CreateLoadShow() {
    if (bannerAd_) DestroyBanner();
    bannerAd_ = network_.CreateBanner(bannerAdUnitIdAndroid);
    // Makes one handler per event. Only the pointer `what` is kept, so it must be a string literal
    // or something else that lives as long as the handler.
    const auto logged = [this](const char* what) {
        return [this, what](const std::string& text) { log().Info("Banner {} {}", what, Info(text)); };
    };
    AdView& ad = *bannerAd_;
    handlers_.push_back(ad.onLoaded.Connect(logged("loaded")));
    handlers_.push_back(ad.onClicked.Connect(logged("clicked")));
    handlers_.push_back(ad.onDisplayed.Connect(logged("displayed")));
    handlers_.push_back(ad.onExpanded.Connect(logged("expanded")));
    handlers_.push_back(ad.onCollapsed.Connect(logged("collapsed")));
    handlers_.push_back(ad.onLeftApplication.Connect(logged("left the application")));
    handlers_.push_back(
        ad.onLoadFailed.Connect([this](const std::string& error) { log().Warning("Banner load failed: {}", error); }));
    handlers_.push_back(ad.onDisplayFailed.Connect(
        [this](const std::string& error) { log().Warning("Banner display failed: {}", error); }));
    // Comes after the connections, so that an outcome reported during the call is not missed.
    ad.Load();
}

void BannerAd::EnableBanner(bool enable) {
    // A request without a banner is not remembered: a banner created later stays hidden until it
    // is asked for again.
    if (!bannerAd_) return;
    if (enable) {
        bannerAd_->Show();
    } else {
        bannerAd_->Hide();
        log().Info("Banner hidden.");
    }
}

void BannerAd::DestroyBanner() {
    if (!bannerAd_) return;
    // The connections go before the view whose signals they belong to, so nothing the view reports
    // while it is destroyed reaches these handlers.
    handlers_.clear();
    bannerAd_.reset();
    log().Info("Banner destroyed.");
}

void InterstitialAd::CreateAndLoad() {
    DestroyInterstitial();
    interstitialAd_ = network_.CreateInterstitial(interstitialAdUnitIdAndroid);
    AdView& ad = *interstitialAd_;
    handlers_.push_back(ad.onLoaded.Connect([this](const std::string& text) {
        isLoaded_ = true;
        log().Info("Interstitial loaded {}", Info(text));
    }));
    // There is no retry here. The next TryShow() returns false, and AdsCoordinator answers that by
    // creating a new interstitial.
    handlers_.push_back(ad.onLoadFailed.Connect([this](const std::string& error) {
        isLoaded_ = false;
        log().Warning("Interstitial load failed: {}", error);
    }));
    handlers_.push_back(ad.onDisplayed.Connect(
        [this](const std::string& text) { log().Info("Interstitial displayed {}", Info(text)); }));
    handlers_.push_back(
        ad.onClicked.Connect([this](const std::string& text) { log().Info("Interstitial clicked {}", Info(text)); }));
    handlers_.push_back(ad.onDisplayFailed.Connect([this](const std::string& error) {
        log().Warning("Interstitial display failed: {}", error);
        interstitialAd_->Load();
    }));
    // The same view is loaded again for the next time. TryShow() has already cleared the flag, so
    // the ad counts as ready only after the next onLoaded.
    handlers_.push_back(ad.onClosed.Connect([this](const std::string& text) {
        log().Info("Interstitial closed {}", Info(text));
        interstitialAd_->Load();
    }));
    isLoaded_ = false;
    ad.Load();
}

bool InterstitialAd::TryShow() {
    if (!isLoaded_ || !interstitialAd_) {
        log().Info("Interstitial is not ready.");
        return false;
    }
    // Cleared before Show(): if the display fails at once, the handler reloads, and a load that
    // finishes immediately sets the flag again. Clearing it afterwards would lose that ad.
    isLoaded_ = false;
    interstitialAd_->Show();
    return true;
}

void InterstitialAd::DestroyInterstitial() {
    handlers_.clear();
    interstitialAd_.reset();
    isLoaded_ = false;
}

// Either ad component may be null; it is then left out when the network is ready.
AdNetworkInitializer::AdNetworkInitializer(SceneObject& object, AdNetwork& network, BannerAd* banner,
                                           InterstitialAd* interstitial)
    : Component(object), network_(network), banner_(banner), interstitial_(interstitial) {}

void AdNetworkInitializer::Awake() {
    isIntialized_ = false;
    // Both signals are connected before the start, because the network may report during
    // Initialize().
    succeeded_ = network_.onInitialized.Connect([this](bool quality) { OnInitialized(quality); });
    failed_ =
        network_.onInitializationFailed.Connect([this](const std::string& error) { OnInitializationFailed(error); });
    StartAdNetworkInit();
}

void AdNetworkInitializer::StartAdNetworkInit() {
    // Does nothing while a start is under way or after one has succeeded, so Initialize() is not
    // called twice for the same purpose.
    if (isInitializing_ || isIntialized_) return;
    isInitializing_ = true;
    ++attempts_;
    log().Info("Ad network initialization starts.");
    network_.Initialize(appKeyAndroid);
}

void AdNetworkInitializer::OnInitialized(bool adQuality) {
    log().Info("Ad network initialized. Ad quality checks: {}", adQuality ? "True" : "False");
    isIntialized_ = true;
    isInitializing_ = false;
    initRetryCount_ = 0;
    if (banner_) banner_->CreateLoadShow();
    if (interstitial_) interstitial_->CreateAndLoad();
}

void AdNetworkInitializer::OnInitializationFailed(const std::string& error) {
    // Must be cleared before the retry, or StartAdNetworkInit() would return at once.
    isInitializing_ = false;
    log().Error("Ad network initialization failed: {} RetryCount={}", error, initRetryCount_);
    // The first failure finds a count of 0 and raises it to 1. The fourth finds 3 and gives up, so
    // there are at most four attempts: the first and three retries.
    if (initRetryCount_ >= kMaxRetries) return;
    ++initRetryCount_;
    RetryLater();
}

Routine AdNetworkInitializer::RetryLater() {
    co_await loop().DelayRealtime(kRetrySeconds);
    StartAdNetworkInit();
}

}  // namespace vantor
