/*
 * Builds the economy, the ads and the store, and then joins them to the account, the match and the
 * screens. The order matters: the store takes the economy and the ad coordinator, and the
 * account's ports call all three. Bets and purchases change balances in the economy, whose signal
 * then makes the shell redraw the user info. The account, match and shell areas must be complete
 * before.
 */
#include "app/scenes/ShopArea.h"

#include "account/PlayerAuthenticator.h"
#include "app/App.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "match/GameController.h"
#include "shell/UIController.h"
#include "shop/ShopWindow.h"
#include "shop/ads/AdWrappers.h"
#include "shop/ads/AdsCoordinator.h"
#include "shop/ads/HouseAdNetwork.h"
#include "shop/economy/EconomyManager.h"
#include "shop/store/IAPBootstrap.h"
#include "shop/store/SandboxStoreFront.h"
#include "shop/widgets/ButtonHintsAndIndicatorsController.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

// The economy is no component, so this keeps it for as long as the scene lasts.
struct Economy final : Component {
    // The authenticator is handed over as a lookup, so it is searched for in the scene when needed
    // rather than stored here.
    Economy(SceneObject& object, App& app)
        : Component(object),
          economy(app.services, app.identity, [&app] { return app.scene.FindFirst<PlayerAuthenticator>(); }) {}

    EconomyManager economy;
};

// The banner and the interstitial are made before the initializer and the coordinator, which take
// their addresses. The shared network lives on its own canvas layer, where it can draw.
void BuildAds(App& app) {
    GameController& match = *app.game.gameController;
    auto& network = widgets::Layer().Named("Ads").Build(app.game.canvas->object()).object().Add<HouseAdNetwork>();
    // An ad pauses only a running local match. With a network game active this is false even while
    // the match runs, so the other player is not kept waiting, and without a match there is
    // nothing to pause.
    network.pausesGame = [&match] { return match.IsMatchRunning() && !match.IsNetworkGameActive(); };

    SceneObject& ads = app.scene.AddObject("AdsCoordinator");
    auto& banner = ads.AddChild("BannerAd").Add<BannerAd>(network);
    auto& interstitial = ads.AddChild("InterstitialAd").Add<InterstitialAd>(network);
    ads.Add<AdNetworkInitializer>(network, &banner, &interstitial);
    auto& coordinator = ads.Add<AdsCoordinator>(app.remoteConfig.ads);
    coordinator.banner = &banner;
    coordinator.interstitial = &interstitial;
    app.game.ads = &coordinator;
}

// Gives both help buttons the same controller with a different consumable and a different action
// in the match.
void ConnectHelpButtons(App& app, EconomyManager& economy) {
    using Type = ButtonHintsAndIndicatorsController::ConsumableType;
    GameController& match = *app.game.gameController;
    const GameScreen& screen = app.game.ui->screen;
    for (auto [object, type] :
         {std::pair(screen.btnHint, Type::Hints), std::pair(screen.btnShowIndicator, Type::IndicatorShows)}) {
        // Each button must have a child named txtAmount with a label; the result is used without a
        // check.
        auto* amount = object->Find("txtAmount")->Get<ui::Label>();
        auto& button = object->Add<ButtonHintsAndIndicatorsController>(economy, type, amount);
        // Both branches are wrapped in std::function because two lambdas have different types and
        // the conditional needs a common one.
        button.onHintAvailableClicked = type == Type::Hints
                                            ? std::function([&match] { match.OnButtonHintClicked(); })
                                            : std::function([&match] { match.OnButtonShowIndicatorClicked(); });
    }
}

// Lets the authenticator start the economy and apply ad rights without knowing the shop. It
// dereferences app.game.ads, so BuildAds must have run.
void ConnectAccount(App& app, EconomyManager& economy, IAPBootstrap& store) {
    AccountPorts& ports = app.game.authenticator->ports;
    AdsCoordinator& ads = *app.game.ads;
    ports.SetAdsRemovedByIap = [&ads](bool removed) { ads.SetAdsRemovedByIap(removed); };
    ports.ApplyCurrentAdsEntitlement = [&store] { store.ApplyCurrentAdsEntitlement(); };
    ports.InitializeEconomyAsync = [&economy] { return economy.InitializeAsync(); };
    ports.RefreshEconomySnapshotAsync = [&economy] { return economy.RefreshEconomySnapshotAsync(true, false); };
    // The flags are filled by position: gold, diamonds, hints, indicator shows. Keep this order in
    // step with the struct, since a swap of two booleans would still compile.
    ports.EconomySnapshots = [&economy] {
        return EconomySnapshotFlags{economy.HasAuthoritativeGoldSnapshot(), economy.HasAuthoritativeDiamondsSnapshot(),
                                    economy.HasAuthoritativeHintsSnapshot(),
                                    economy.HasAuthoritativeIndicatorShowsSnapshot()};
    };
}

}  // namespace

// The economy is stored in app.game before anything else is built, and the reference stays valid
// because its component belongs to the scene.
void BuildShopArea(App& app) {
    EconomyManager& economy = app.scene.AddObject("EconomyManager").Add<Economy>(app).economy;
    app.game.economy = &economy;
    BuildAds(app);

    auto& storeFront =
        widgets::Layer().Named("Store").Build(app.game.canvas->object()).object().Add<SandboxStoreFront>(app.services);
    // The store sits beside the sign-in, which it expects to find there.
    auto& store = app.game.authenticator->object().Add<IAPBootstrap>(storeFront, economy, app.identity);
    // Set here because the store's constructor does not take the coordinator; the account's port
    // for ad rights runs through this store.
    store.adsCoordinator = app.game.ads;
    app.game.store = &store;

    UIController& ui = *app.game.ui;
    store.updateUserInfo = [&ui] { ui.updateUserInfo(); };
    ui.ports.goldBalance = [&economy] { return economy.GoldBalance(); };
    // Covers balance changes from every source, while the store's own callback above asks for the
    // same redraw.
    economy.OnBalancesUpdated.Connect([&ui] { ui.updateUserInfo(); }).Release();
    BuildShopWindow(*ui.screen.Shop, {app.services, economy, store, app.identity, app.remoteConfig.ads});

    MatchPorts& match = app.game.gameController->ports;
    // Nothing waits for the settlement here: the match goes on at once. The settlement id travels
    // with the amount so that the booking can be tied to its game.
    match.settleBet = [&economy](std::int64_t amount, const std::string& settlementId) {
        economy.SettleBetAsync(amount, settlementId);
    };
    // Stakes are checked against GoldForStake, not against the GoldBalance that the shell shows,
    // so the two ports must not be merged.
    ui.ports.stakeBalance = [&economy] { return economy.GoldForStake(); };
    // The assignment takes what the shell's port holds at this moment, so it has to follow the
    // line that fills it. The same goes for the refresh port below.
    match.goldBalance = ui.ports.stakeBalance;  // the bet window's balance
    ui.ports.refreshGoldBalance = [&economy] { return economy.RefreshGoldForStakeAsync(); };
    match.refreshGoldBalance = ui.ports.refreshGoldBalance;
    ConnectHelpButtons(app, economy);
    ConnectAccount(app, economy, store);
}

}  // namespace vantor
