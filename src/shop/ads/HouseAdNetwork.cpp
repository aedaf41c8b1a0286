/*
 * Builds house ads as hidden pieces of the scene and moves them through load, show and close. A
 * view builds its object below the network's own object in its constructor; Load starts a timed
 * task that ends in onLoaded or onLoadFailed, and showing the view emits onDisplayed. The banner
 * shows whenever asked, while the interstitial needs one finished load for each showing. An
 * interstitial may also set the loop's time scale to 0, and gives the old scale back when it is
 * closed or destroyed.
 */
#include "shop/ads/HouseAdNetwork.h"

#include "engine/scene/Scene.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

using namespace widgets;

// One ad on the screen. It loads after a moment, and is gone with its view.
class HouseAdView : public AdView, public TaskOwner {
public:
    HouseAdView(HouseAdNetwork& network, const Piece& piece, std::string name)
        : TaskOwner(network.loop()),
          network_(network),
          networkLifetime_(network.Lifetime()),
          object_(&piece.Build(network.object()).object()),
          name_(std::move(name)) {}
    ~HouseAdView() override {
        // The object hangs below the network's object, so once the network is gone the pointer may
        // lead nowhere. The weak lifetime tells the two cases apart.
        if (!networkLifetime_.expired()) object_->Destroy();
    }

    void Load() override { LoadAsync(); }
    void Show() override { Display(); }
    void Hide() override { object_->SetActive(false); }

protected:
    void Display() {
        object_->SetActive(true);
        onDisplayed.Emit(name_);
    }

    HouseAdNetwork& network_;
    std::weak_ptr<void> networkLifetime_;
    SceneObject* object_;
    std::string name_;
    bool loaded_ = false;

private:
    Task<> LoadAsync() {
        loaded_ = false;
        // Real time lets an ad finish loading even while the time scale is 0.
        co_await loop().DelayRealtime(HouseAdNetwork::kLoadSeconds);
        // Read after the wait, so a change made during the half second still counts.
        if (network_.failLoads) {
            onLoadFailed.Emit("no house ad to show");
            co_return;
        }
        loaded_ = true;
        onLoaded.Emit(name_);
    }
};

// clang-format off
Piece BannerPiece() {
    return Row({
        Icon(icons::kPlay, 22).Tint(theme::GoldColor),
        Label("Hard and Extreme deal all 52 cards. Try them!").FontSize(15).ShrinkToFit(11).Grow(),
    }).Named("BannerAdView").Gap(theme::kSmallGap).Padding({theme::kGap, 0}).ContentY(Align::Center)
        .Size(Fill(), HouseAdNetwork::kBannerHeightUpright).Landscape(Change().Height(HouseAdNetwork::kBannerHeightWide))
        .AlignY(Align::End).Tint(theme::PanelAltColor.WithAlpha(1)).Border(theme::HairlineColor).Hidden();
}

Piece InterstitialPiece(const Action& close) {
    return Layer({
        Panel({
            Heading("Vantor").FontSize(theme::kTitleSize).Centered(),
            Label("Sevens are always trump. Win a round with all eight points for two game points, or take every "
                  "card for three.").Centered(),
            Caption("An ad of the house").Centered(),
            Button(icons::kClose, "Close", close, Tone::Primary).Named("Close"),
        }).Gap(theme::kGap).Padding(theme::kPadding * 2).Width(440).Landscape(Change().Width(560)),
    }).Named("Interstitial").Tint(theme::BackdropColor.WithAlpha(0.92F)).BlocksPointer().Hidden();
}
// clang-format on

class HouseBanner final : public HouseAdView {
public:
    explicit HouseBanner(HouseAdNetwork& network) : HouseAdView(network, BannerPiece(), "house banner") {}
};

class HouseInterstitial final : public HouseAdView {
public:
    // The action only stores `this` while the base is still being built; it runs when the button
    // is pressed.
    explicit HouseInterstitial(HouseAdNetwork& network)
        : HouseAdView(network, InterstitialPiece([this] { Close(); }), "house interstitial") {}
    // An ad destroyed while it is up would otherwise leave the time scale at 0.
    ~HouseInterstitial() override { Resume(); }

    void Show() override {
        if (!loaded_) {
            onDisplayFailed.Emit(name_ + " is not loaded");
            return;
        }
        // One load pays for one showing: a second Show without another Load ends in
        // onDisplayFailed.
        loaded_ = false;
        if (network_.pausesGame()) {
            pausedScale_ = loop().TimeScale();
            loop().SetTimeScale(0);
        }
        Display();
    }

private:
    void Close() {
        // A further press on a hidden ad does nothing, so onClosed is not emitted twice for one
        // showing.
        if (!object_->IsActiveSelf()) return;
        object_->SetActive(false);
        // Time runs again before the listeners of onClosed are called.
        Resume();
        onClosed.Emit(name_);
    }
    void Resume() {
        // The exchange empties the optional, so the destructor after a Close does not write an old
        // scale over a newer one.
        if (pausedScale_) loop().SetTimeScale(*std::exchange(pausedScale_, std::nullopt));
    }

    std::optional<double> pausedScale_;
};

}  // namespace

void HouseAdNetwork::Initialize(const std::string&) {
    InitializeAsync();
}

Task<> HouseAdNetwork::InitializeAsync() {
    // Neither signal comes before the next frame, so a caller may still connect to them right
    // after Initialize.
    co_await loop().NextFrame();
    if (failInitializations > 0) {
        // With a count of 2, the first two calls fail and the third succeeds.
        --failInitializations;
        onInitializationFailed.Emit("the house ads are not available");
        co_return;
    }
    onInitialized.Emit(true);
}

std::unique_ptr<AdView> HouseAdNetwork::CreateBanner(const std::string&) {
    return std::make_unique<HouseBanner>(*this);
}

std::unique_ptr<AdView> HouseAdNetwork::CreateInterstitial(const std::string&) {
    return std::make_unique<HouseInterstitial>(*this);
}

}  // namespace vantor
