// The ads coordinator and its wrappers, on an ad network that shows nothing.
#include <gtest/gtest.h>

#include <algorithm>

#include "account/config/RemoteConfig.h"
#include "rules/GameModel.h"
#include "shop/ads/AdWrappers.h"
#include "shop/ads/AdsCoordinator.h"
#include "support/TestScene.h"

namespace vantor::test {
namespace {

// Stands in for the ad network. Each view enters itself in `views` while it lives, so a test can
// look at the views that the wrappers own and act on them.
class FakeAdNetwork final : public AdNetwork {
public:
    struct View final : AdView {
        View(FakeAdNetwork& network, bool banner) : network(network), banner(banner) { network.views.push_back(this); }
        // Keeps the raw pointers in `views` valid, but it needs the network to be alive: views
        // must be destroyed before it.
        ~View() override { std::erase(network.views, this); }
        void Load() override {
            // With `loads` off, neither success nor failure is reported; the ad just stays
            // unloaded.
            if (network.loads) onLoaded.Emit("");
        }
        void Show() override {
            shown = true;
            // The bool serves as the index: false counts in shows[0], true in shows[1].
            ++network.shows[banner];
        }
        void Hide() override { shown = false; }

        FakeAdNetwork& network;
        bool banner;
        bool shown = false;
    };

    void Initialize(const std::string&) override { ++initializations; }
    std::unique_ptr<AdView> CreateBanner(const std::string&) override { return std::make_unique<View>(*this, true); }
    std::unique_ptr<AdView> CreateInterstitial(const std::string&) override {
        return std::make_unique<View>(*this, false);
    }

    bool BannerShows() const {
        return std::ranges::any_of(views, [](const View* view) { return view->banner && view->shown; });
    }
    // Returns the first view that is no banner, or null when there is none.
    View* Interstitial() const {
        for (View* view : views) {
            if (!view->banner) return view;
        }
        return nullptr;
    }

    std::vector<View*> views;
    int shows[2] = {0, 0};  // interstitials, banners
    int initializations = 0;
    bool loads = true;
};

class Ads : public ::testing::Test, public TestScene {
protected:
    Ads() {
        coordinator.banner = &banner;
        coordinator.interstitial = &interstitial;
    }
    // The scene belongs to the base class and would outlive the members. Clearing it here destroys
    // the views while `network`, which their destructors use, still exists.
    ~Ads() override { scene.Clear(); }

    void Round(int level = 4) {
        model.Player.PlayerLevel = level;
        coordinator.OnRoundWon(nullptr, &model);
    }
    // Plays the player closing the ad. Nothing happens when no interstitial is up, so it can be
    // called after any round.
    void CloseInterstitial() {
        if (FakeAdNetwork::View* view = network.Interstitial(); view && view->shown) {
            view->shown = false;
            view->onClosed.Emit("");
        }
    }
    int InterstitialsShown() const { return network.shows[0]; }

    FakeAdNetwork network;
    // Tests change these settings after the coordinator was built with them, and the coordinator
    // is expected to follow.
    AdsRemoteConfig remote;
    GameModel model;
    // From here on the order of declaration counts: each component is built from the scene,
    // network or settings declared above it.
    SceneObject& object = scene.AddObject("Ads");
    BannerAd& banner = object.AddChild("BannerAd").Add<BannerAd>(network);
    InterstitialAd& interstitial = object.AddChild("InterstitialAd").Add<InterstitialAd>(network);
    AdsCoordinator& coordinator = object.Add<AdsCoordinator>(remote);
};

// Each row plays one game: the rounds at which an interstitial shows, and whether the game's end brings one.
TEST_F(Ads, TheInterstitialsOfAGameFollowTheIntervalTheMaximumAndTheSettings) {
    struct Case {
        const char* name;
        bool remoteReady;
        int remoteInterval;
        bool adsEnabled;
        bool onGameEnd;
        int maxPerGame;
        int level;
        std::vector<int> shownAfterRounds;
        bool shownAtEnd;
    };
    // In the first row the remote settings are not ready, so their interval of 4 is ignored and
    // the ad comes at round 3; the maximum of 1 then rules out the end too. The third row has room
    // for a third ad, but the end brings none once the game has shown one. The fourth differs from
    // the first in its level, 5 instead of 4. In the last, an interval of 20 is never reached in
    // nine rounds.
    const Case cases[] = {
        {"own settings: round 3, then the maximum", false, 4, true, true, 1, 4, {3}, false},
        {"remote interval 4", true, 4, true, true, 1, 8, {4}, false},
        {"remote, three a game, none at the end after one", true, 4, true, true, 3, 4, {4, 8}, false},
        {"online: no rounds, but the end", false, 4, true, true, 1, 5, {}, true},
        {"remote ads off", true, 4, false, true, 1, 4, {}, false},
        {"no interstitial at the end", true, 20, true, false, 1, 4, {}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        remote.IsReady = test.remoteReady;
        remote.InterstitialRoundInterval = test.remoteInterval;
        // No cooldown here, so that only the interval, the maximum and the switches decide.
        remote.MinSecondsBetweenInterstitials = 0;
        remote.AdsEnabled = test.adsEnabled;
        remote.InterstitialOnGameEnd = test.onGameEnd;
        coordinator.maxInterstitialsPerGame = test.maxPerGame;
        // One coordinator plays all the rows, so what it counted in the game before has to be
        // dropped.
        coordinator.ResetForNewGame();
        std::vector<int> shown;
        for (int round = 1; round <= 9; ++round) {
            // The network's total runs on over all rows, so a round's ad is seen by the
            // difference.
            const int before = InterstitialsShown();
            Round(test.level);
            if (InterstitialsShown() > before) shown.push_back(round);
            CloseInterstitial();
            RunFor(1);
        }
        const int before = InterstitialsShown();
        coordinator.OnGameWon(nullptr, &model);
        EXPECT_EQ(shown, test.shownAfterRounds);
        EXPECT_EQ(InterstitialsShown() > before, test.shownAtEnd);
        CloseInterstitial();
        // The banner does not depend on these settings: it shows even in the row with AdsEnabled
        // off.
        EXPECT_TRUE(network.BannerShows());
    }
}

TEST_F(Ads, TheCooldownHoldsWithinAGameAndAnUnloadedAdIsTriedAgainLater) {
    // An interval of 1 and a maximum of 5 leave the cooldown as the only limit. The first ad comes
    // at second 0, the round at 50 is too early, and the one at 110 is past the 100 seconds.
    remote = {.IsReady = true, .InterstitialRoundInterval = 1, .MinSecondsBetweenInterstitials = 100};
    coordinator.maxInterstitialsPerGame = 5;
    coordinator.ResetForNewGame();
    Round();
    CloseInterstitial();
    RunFor(50);
    Round();
    EXPECT_EQ(InterstitialsShown(), 1);
    RunFor(60);
    Round();
    EXPECT_EQ(InterstitialsShown(), 2);
    CloseInterstitial();

    // No time passes from the second ad to the end of the test, so the third can only show because
    // a new game lifts the cooldown.
    coordinator.ResetForNewGame();
    network.loads = false;
    // Starts over with an ad that never reports itself loaded.
    interstitial.CreateAndLoad();
    Round();
    EXPECT_EQ(InterstitialsShown(), 2);
    network.loads = true;
    // This round finds no ad and shows none, but has one loaded again; the round after it can show
    // that one.
    Round();
    EXPECT_EQ(InterstitialsShown(), 2);
    Round();
    EXPECT_EQ(InterstitialsShown(), 3);
}

// Whatever order the start-up steps come in, once ads are removed no banner shows.
TEST_F(Ads, APlayerWithoutAdsSeesNoBannerInAnyOrderOfTheStartUp) {
    const std::vector<std::string> steps{"not removed", "network ready", "game starts", "removed"};
    std::vector<std::string> order = steps;
    // next_permutation reaches every order only when it starts from the sorted one.
    std::ranges::sort(order);
    const auto position = [&](const char* step) { return std::ranges::find(order, step) - order.begin(); };
    // Four steps have 24 orders; half of them put the removal before the first word and are
    // skipped, which leaves 12. In a do-while, `continue` goes to the condition, so the next order
    // is still taken.
    do {
        // The profile's first word comes first; a removal is never taken back.
        if (position("not removed") > position("removed")) continue;
        SCOPED_TRACE(Join(order, ", "));
        AdsRemoteConfig settings;
        SceneObject& place = scene.AddObject("Run");
        auto& runBanner = place.AddChild("BannerAd").Add<BannerAd>(network);
        auto& runInterstitial = place.AddChild("InterstitialAd").Add<InterstitialAd>(network);
        auto& runCoordinator = place.Add<AdsCoordinator>(settings);
        runCoordinator.banner = &runBanner;
        runCoordinator.interstitial = &runInterstitial;
        auto& initializer = place.Add<AdNetworkInitializer>(network, &runBanner, &runInterstitial);
        bool removed = false;
        for (const std::string& step : order) {
            if (step == "not removed") runCoordinator.SetAdsRemovedByIap(false);
            // The assignment also passes on its value, true, so the checks below start with this
            // step.
            if (step == "removed") runCoordinator.SetAdsRemovedByIap(removed = true);
            if (step == "network ready") network.onInitialized.Emit(true);
            if (step == "game starts") runCoordinator.ResetForNewGame();
            // Gives delayed work from this step time to happen before the next one.
            RunFor(0.5);
            if (removed) EXPECT_FALSE(network.BannerShows());
        }
        // A banner asked for earlier might still come up late, so look once more after a longer
        // wait.
        RunFor(3);
        EXPECT_FALSE(network.BannerShows());
        EXPECT_TRUE(initializer.IsIntialized());
        // `settings` dies at the end of this pass and the coordinator reads it, so the object has
        // to go first. A banner left over would also count in the next order, since the network is
        // shared.
        place.Destroy();
        RunFrames();
    } while (std::ranges::next_permutation(order).found);
}

TEST_F(Ads, AFailingNetworkIsTriedFourTimesThreeSecondsApart) {
    struct Failing final : AdNetwork {
        void Initialize(const std::string&) override { ++attempts; }
        std::unique_ptr<AdView> CreateBanner(const std::string&) override { return nullptr; }
        std::unique_ptr<AdView> CreateInterstitial(const std::string&) override { return nullptr; }
        int attempts = 0;
    } failing;
    auto& initializer = scene.AddObject("Init").Add<AdNetworkInitializer>(failing, nullptr, nullptr);
    // Six failures are reported, yet Initialize may be called four times only. Each wait is just
    // over three seconds, so a retry that is due has run before the next failure.
    for (int i = 0; i < 6; ++i) {
        failing.onInitializationFailed.Emit("offline");
        RunFor(3.01);
    }
    EXPECT_EQ(failing.attempts, 4);
    EXPECT_FALSE(initializer.IsIntialized());
    // `failing` is local and dies before the fixture's destructor runs, so the initializer that
    // uses it must go now.
    scene.Clear();
}

}  // namespace
}  // namespace vantor::test
