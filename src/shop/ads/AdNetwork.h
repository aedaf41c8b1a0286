// What the game needs of an ad network. A mediation service could fill it; HouseAdNetwork is ours.
//
// The network reports on the main loop. Each event carries a text about the ad or the error, for the log.
#pragma once

#include <memory>
#include <string>

#include "base/Signal.h"

namespace vantor {

// One banner or one interstitial.
class AdView {
public:
    virtual ~AdView() = default;
    virtual void Load() = 0;
    virtual void Show() = 0;
    // Banners only.
    virtual void Hide() {}

    Signal<const std::string&> onLoaded, onLoadFailed, onDisplayed, onDisplayFailed, onClicked, onClosed;
    // Banners only.
    Signal<const std::string&> onExpanded, onCollapsed, onLeftApplication;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // Reports on exactly one of the two signals.
    virtual void Initialize(const std::string& appKey) = 0;
    // A banner of the standard size at the bottom centre, hidden until shown.
    virtual std::unique_ptr<AdView> CreateBanner(const std::string& adUnitId) = 0;
    virtual std::unique_ptr<AdView> CreateInterstitial(const std::string& adUnitId) = 0;

    // Whether the network checks its ads' quality.
    Signal<bool> onInitialized;
    Signal<const std::string&> onInitializationFailed;
};

}  // namespace vantor
