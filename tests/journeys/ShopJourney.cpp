#include <gtest/gtest.h>

#include "base/Json.h"
#include "base/Text.h"
#include "journeys/Steps.h"
#include "match/GameController.h"
#include "rules/Bets.h"
#include "shop/ads/AdWrappers.h"
#include "shop/economy/EconomyManager.h"
#include "shop/store/SandboxStoreFront.h"
#include "shop/widgets/EconomyShopButton.h"
#include "wire/Envelope.h"
#include "wire/messages/Economy.h"

namespace vantor::test {
namespace {

template <class T>
T Await(World& world, const Task<T>& task) {
    task.Observe();
    EXPECT_TRUE(world.RunUntil([&] { return task.IsDone(); }, 60));
    return task.Result();
}

int ServerCount(World& world, Player& player, const std::string& item) {
    return static_cast<int>(Await(world, player.app().services.economy.GetInventoryAsync(item, 100)).items.size());
}

// The HUD, the economy, the profile and the server tell the same.
void ExpectAgreement(World& world, Player& player) {
    world.RunFor(3);
    const std::int64_t gold = ServerGold(world, player);
    EXPECT_EQ(player.app().game.economy->GoldBalance(), gold);
    EXPECT_EQ(player.app().identity.Identity().GoldOwned, gold);
    EXPECT_EQ(player->Text("PlayerGold"), std::to_string(gold));
    if (player->Visible("InventoryLabels")) EXPECT_EQ(player->Text("InventoryLabels/Gold"), std::to_string(gold));
}

SandboxStoreFile StoreFile(const Player& player) {
    if (!player.files.contents.contains(SandboxStoreFront::FileName)) return {};
    return FromJson<SandboxStoreFile>(ParseJson(player.files.contents.at(SandboxStoreFront::FileName)));
}

// Plays whole games for the player until one is won and one is lost.
void WinAndLoseABet(World& world, Player& player) {
    const GameController& match = *player.app().game.gameController;
    player->Tap("chkSelfPlay");
    player->Tap("chkFastPlay");
    bool won = false, lost = false;
    for (int game = 0; game < 8 && !(won && lost); ++game) {
        const std::int64_t before = ServerGold(world, player);
        PlaceBet(player, "Normal");
        const int bet = match.Model().Player.BetGold;
        ASSERT_GT(bet, 0);
        const auto endsOrShowsAd = [&] { return !match.IsMatchRunning() || player->Visible("Interstitial/Close"); };
        while (world.RunUntil(endsOrShowsAd) && match.IsMatchRunning()) player->Tap("Interstitial/Close");
        if (player->Visible("Interstitial/Close")) player->Tap("Interstitial/Close");
        const bool thisWon = match.Model().PlayerWonLastGame == GameModel::WonState::Won;
        (thisWon ? won : lost) = true;
        ExpectAgreement(world, player);
        EXPECT_EQ(ServerGold(world, player), before + (thisWon ? bet : -bet));
    }
    EXPECT_TRUE(won && lost);
    CloseGameEndWindows(world, player);
    player->Tap("chkSelfPlay");
    player->Tap("chkFastPlay");
}

// The bet that the window shows at its maximum.
std::string BetTheMost(Player& player, const std::string& level) {
    for (const char* close : {"LeaderBoard/onOkClick", "Statistics/onOkClick"}) {
        if (player->Visible(close)) player->Tap(close);
    }
    player->Tap("btnStartGame");
    player->Tap("ButtonLevel_" + level);
    player->Tap("BetWindow/SetMaxAmount");
    std::string bet = player->Text("betGoldAmount");
    player->Tap("BetWindow/DoBet");
    return bet;
}

// Once the store has given its prices.
void Buy(Player& player, const std::string& offer) {
    player->Until(offer + "/Price", "€");
    player->Tap(offer);
    player->Until("StoreSheet/Confirm");
    EXPECT_TRUE(Contains(player->Text("StoreSheet/NoMoneyCharged"), "No money is charged"));
    player->Tap("StoreSheet/Confirm");
}

TEST(ShopJourney, BetsHintsGoldAndTheAdRemovalAgreeEverywhereAndOutliveARestart) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    anna->Until("BannerAdView");
    ExpectAgreement(world, anna);
    WinAndLoseABet(world, anna);

    // Two taps on a pack buy it once, on a connection that takes its time.
    anna.link().conditions().delaySeconds = 0.05;
    std::int64_t gold = ServerGold(world, anna);
    anna->Tap("btnShop");
    anna->Tap("BuyHintSmall");
    anna->Tap("BuyHintSmall");
    anna->Until("InventoryLabels/Hints", "4");
    ExpectAgreement(world, anna);
    EXPECT_EQ(ServerGold(world, anna), gold - 20);
    EXPECT_EQ(ServerCount(world, anna, "HINTS"), 4);
    anna->Tap("Shop/Close");

    PlaceBet(anna, "Learn");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    anna->Until("btnHint/txtAmount", "4", 5);
    anna->Tap("btnHint");
    anna->Until("btnHint/txtAmount", "3");
    world.RunFor(2);
    EXPECT_EQ(ServerCount(world, anna, "HINTS"), 3);
    EXPECT_EQ(anna.app().identity.Identity().HintsOwned, 3);
    anna->Tap("btnExitGame");

    gold = ServerGold(world, anna);
    anna->Tap("btnShop");
    Buy(anna, "BuyGoldSmall");
    anna->Until("InventoryLabels/Gold", std::to_string(gold + 500));
    ExpectAgreement(world, anna);

    EXPECT_EQ(anna->Text("AdsRemovalStatus"), "Ads active");
    Buy(anna, "RemoveAdsPermanent");
    anna->Until("InventoryLabels/Ads", "OK");
    EXPECT_EQ(anna->Text("AdsRemovalStatus"), "Ads Removed");
    EXPECT_EQ(anna->Text("RemoveAdsPermanent/Price"), "Ads Removed");
    EXPECT_EQ(anna->Text("RemoveAds1Week/Price"), "Ads Removed");
    EXPECT_FALSE(anna->Visible("BannerAdView"));
    EXPECT_TRUE(anna.app().identity.Identity().AdsRemovedPermanent);

    anna.Restart();
    ReachMenu(anna);
    EXPECT_FALSE(anna->Visible("BannerAdView"));
    ExpectAgreement(world, anna);
    anna->Tap("btnShop");
    anna->Until("InventoryLabels/Hints", "3");
    EXPECT_EQ(anna->Text("InventoryLabels/Ads"), "OK");
    ExpectAgreement(world, anna);
    EXPECT_EQ(ServerGold(world, anna), gold + 500);
    EXPECT_TRUE(StoreFile(anna).pending.empty());
    EXPECT_EQ(StoreFile(anna).owned.size(), 1U);
    EXPECT_FALSE(anna->Visible("BannerAdView"));
    EXPECT_EQ(anna.log.Text(LogLevel::Error), "");
}

// The most at Normal, left unfinished; the most at Extreme, lost; then Normal resumed after a restart. The resumed game
// stakes what the balance allows now, so its result, won or lost, reaches the server in full. An edited save is held
// to the same limit.
TEST(ShopJourney, AResumedGameStakesWhatTheBalanceAllowsNowAndItsResultIsCollected) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    EXPECT_EQ(BetTheMost(anna, "Normal"), "699");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    anna.Restart();
    ReachMenu(anna);

    // Never moving, she loses every round on time.
    EXPECT_EQ(BetTheMost(anna, "Extreme"), "699");
    AwaitTheEnd(world, anna);
    EXPECT_EQ(anna.app().model.PlayerWonLastGame, GameModel::WonState::Lost);
    ExpectAgreement(world, anna);
    ASSERT_EQ(ServerGold(world, anna), 78);

    anna.Restart();
    ReachMenu(anna);
    PlaceBet(anna, "Normal");
    anna->Tap("ResumeWindow/OnResumeClicked");
    const GameModel& model = anna.app().model;
    EXPECT_EQ(model.Player.BetGold, 70);
    anna->Tap("chkFastPlay");
    anna->Wait(2);  // the camera glides back to the table
    PlayToTheEnd(world, anna);
    const bool won = model.PlayerWonLastGame == GameModel::WonState::Won;
    ExpectAgreement(world, anna);
    EXPECT_EQ(ServerGold(world, anna), won ? 148 : 8);
    EXPECT_TRUE(anna.app().game.economy->PendingSettlements().empty());
    EXPECT_FALSE(anna.log.Has("too little GOLD"));
    CloseGameEndWindows(world, anna);
    anna->Tap("chkFastPlay");

    // A bet of a million written into the save by hand.
    const std::int64_t gold = ServerGold(world, anna);
    PlaceBet(anna, "Normal");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    anna.Quit();
    Json save = ParseJson(anna.files.contents.at("game_state_level_4.json"));
    save["player"]["betGold"] = 1'000'000;
    anna.files.contents["game_state_level_4.json"] = DumpJson(save);
    anna.Launch();
    ReachMenu(anna);
    PlaceBet(anna, "Normal");
    anna->Tap("ResumeWindow/OnResumeClicked");
    EXPECT_EQ(anna.app().model.Player.BetGold, LargestBet(gold));
    EXPECT_TRUE(anna.log.Has("The bet of 1000000 gold is held to"));
}

// The server is out of reach as the game ends. The bet waits on the device, over a restart, and is collected once.
TEST(ShopJourney, ABetThatFindsTheServerAwayIsSettledOnceAfterARestart) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    bool away = false;
    wire::MemoryLink::Conditions& network = anna.link().conditions();
    network.intercept = [&](const std::string& request) -> std::optional<std::string> {
        if (Contains(request, "\"adjustCurrency\"")) away = network.silent = true;
        return std::nullopt;
    };
    anna->Tap("chkSelfPlay");
    anna->Tap("chkFastPlay");
    PlaceBet(anna, "Normal");
    const GameModel& model = anna.app().model;
    const int bet = model.Player.BetGold;
    ASSERT_GT(bet, 0);
    AwaitTheEnd(world, anna);
    const bool won = model.PlayerWonLastGame == GameModel::WonState::Won;
    world.RunFor(2 * BetSettlements::kRetrySeconds);
    ASSERT_TRUE(away);
    EXPECT_EQ(anna.app().game.economy->PendingSettlements().size(), 1);
    // The server has not heard of a loss yet, but the next stake may not rest on the gold that was lost.
    CloseGameEndWindows(world, anna);
    anna->Tap("btnStartGame");
    anna->Tap("ButtonLevel_Normal");
    world.RunFor(EconomyManager::kStakeReadSeconds + 1);
    anna->Tap("BetWindow/SetMaxAmount");
    EXPECT_EQ(anna->Text("betGoldAmount"), std::to_string(LargestBet(won ? 777 : 777 - bet)));
    anna.Kill();

    anna.network = {};
    anna.Launch();
    ReachMenu(anna);
    world.RunFor(5);
    EXPECT_EQ(ServerGold(world, anna), 777 + (won ? bet : -bet));
    ExpectAgreement(world, anna);
    EXPECT_TRUE(anna.app().game.economy->PendingSettlements().empty());
    anna.Restart();
    ReachMenu(anna);
    ExpectAgreement(world, anna);
    EXPECT_EQ(ServerGold(world, anna), 777 + (won ? bet : -bet));
}

struct Booking {
    std::int64_t serverGold = 0;
    int rating = 0;
    int games = 0;
    std::string history;
    int steps = 0;  // the changes of files from the result on
};

// One Normal game played by itself. At the `killAt`-th change of a file from its result on (0: never) the game is
// killed: the files stay as they were before that change, and what it sends from then on never arrives. It starts
// again and resumes what it finds.
Booking PlayAGameKilledAtItsEnd(int killAt) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    const GameController& match = *anna.app().game.gameController;
    Booking booking;
    std::optional<std::map<std::string, std::string>> left;
    anna.files.beforeChange = [&](const std::string&) {
        if (left || match.State() != GameModel::GameProgessionState::wonGame || !match.IsMatchRunning()) return;
        if (++booking.steps != killAt) return;
        left = anna.files.contents;
        anna.link().conditions().silent = true;
    };
    anna->Tap("chkSelfPlay");
    anna->Tap("chkFastPlay");
    PlaceBet(anna, "Normal");
    AwaitTheEnd(world, anna);
    anna.files.beforeChange = nullptr;
    if (killAt > 0) {
        EXPECT_TRUE(left);
        anna.Kill();
        anna.files.contents = *left;
        anna.network = {};
        anna.Launch();
        ReachMenu(anna);
        if (anna.files.Exists("game_state_level_4.json")) {
            // A game played to its end is completed at once, and only one still to be played is offered.
            PlaceBet(anna, "Normal");
            if (anna->Visible("ResumeWindow/OnResumeClicked")) anna->Tap("ResumeWindow/OnResumeClicked");
            AwaitTheEnd(world, anna);
        }
        EXPECT_FALSE(anna.files.Exists("game_state_level_4.json"));
    }
    world.RunFor(5);
    EXPECT_TRUE(anna.app().game.economy->PendingSettlements().empty());
    const ClientIdentity& profile = anna.app().identity.Identity();
    booking.serverGold = ServerGold(world, anna);
    booking.rating = profile.ELO;
    booking.games = profile.StatsNormalWonGames + profile.StatsNormalLostGames;
    booking.history = profile.EloHistoryNormal;
    ExpectAgreement(world, anna);
    return booking;
}

// Wherever among the files of its end the game is killed, its bet, its rating and its count are booked once.
TEST(ShopJourney, AGameKilledAtAnyStepOfItsEndIsBookedOnce) {
    const Booking whole = PlayAGameKilledAtItsEnd(0);
    ASSERT_NE(whole.serverGold, 777);
    ASSERT_EQ(whole.games, 1);
    ASSERT_GE(whole.steps, 4);
    for (int step = 1; step <= whole.steps; ++step) {
        SCOPED_TRACE(step);
        const Booking killed = PlayAGameKilledAtItsEnd(step);
        EXPECT_EQ(killed.serverGold, whole.serverGold);
        EXPECT_EQ(killed.rating, whole.rating);
        EXPECT_EQ(killed.games, 1);
        EXPECT_EQ(killed.history, whole.history);
    }
}

// The tablet shares the phone's sign-in and has not heard of the phone's loss. Its bet is held to what the server
// holds when the game starts, and its bet window offers that, so a win pays only what a loss could have cost.
TEST(ShopJourney, AStakeIsFixedAgainstWhatTheServerHoldsWhenAnotherDeviceHasSpentTheGold) {
    World world;
    Player& phone = world.AddPlayer();
    ReachMenu(phone);
    Player& tablet = world.AddDevice();
    tablet.files.contents = phone.files.contents;
    tablet.Launch();
    ReachMenu(tablet);
    tablet->Tap("chkSelfPlay");
    tablet->Tap("chkFastPlay");
    tablet->Tap("btnStartGame");
    tablet->Tap("ButtonLevel_Normal");
    tablet->Tap("BetWindow/SetMaxAmount");
    EXPECT_EQ(tablet->Text("betGoldAmount"), "699");

    EXPECT_EQ(BetTheMost(phone, "Extreme"), "699");  // never moving, the phone loses every round on time
    AwaitTheEnd(world, phone);
    ASSERT_EQ(ServerGold(world, phone), 78);
    EXPECT_EQ(tablet.app().game.economy->GoldBalance(), 777);

    // The tablet's connection broke while it stood idle: the first read fails, and a second is made.
    bool broken = false;
    tablet.link().conditions().intercept = [&](const std::string& text) -> std::optional<std::string> {
        const wire::Request request = wire::DecodeRequest(text);
        if (broken || request.op != wire::GetBalances::kName) return std::nullopt;
        broken = true;
        return wire::EncodeError(request.id.value_or(0), {wire::ErrorCode::Unreachable, "The connection was closed."});
    };
    tablet->Tap("BetWindow/DoBet");
    const GameModel& model = tablet.app().model;
    ASSERT_TRUE(world.RunUntil(
        [&] { return tablet.app().game.gameController->State() != GameModel::GameProgessionState::rulesdefined; }));
    EXPECT_EQ(model.Player.BetGold, 70);
    EXPECT_TRUE(broken);
    AwaitTheEnd(world, tablet);
    const bool won = model.PlayerWonLastGame == GameModel::WonState::Won;
    ExpectAgreement(world, tablet);
    EXPECT_EQ(ServerGold(world, tablet), won ? 148 : 8);
    CloseGameEndWindows(world, tablet);

    const std::int64_t gold = ServerGold(world, phone);
    EXPECT_EQ(BetTheMost(phone, "Extreme"), std::to_string(LargestBet(gold)));
    AwaitTheEnd(world, phone);
    const std::int64_t left = ServerGold(world, phone);
    ASSERT_LT(left, gold);
    tablet->Tap("btnStartGame");
    tablet->Tap("ButtonLevel_Normal");
    world.RunFor(1);
    tablet->Tap("BetWindow/SetMaxAmount");
    EXPECT_EQ(tablet->Text("betGoldAmount"), std::to_string(LargestBet(left)));
}

// The game is killed at each step of a purchase of 500 gold; after the restart the gold is there exactly once.
TEST(ShopJourney, AGoldPurchaseCutOffAtAnyStepIsGrantedOnceAfterARestart) {
    struct Cut {
        const char* name;
        const char* operation;  // whose request springs the cut; none: a line of the log
        bool requestArrives;
    };
    const Cut cuts[] = {
        {"the receipt is on its way", "sandboxStore.buy", true},
        {"the redemption is never sent", "economy.redeem", false},
        {"the redemption's answer is lost", "economy.redeem", true},
        {"the purchase is finished, the refresh not yet", nullptr, true},
    };
    for (const Cut& cut : cuts) {
        SCOPED_TRACE(cut.name);
        World world;
        Player& anna = world.AddPlayer();
        ReachMenu(anna);
        const std::int64_t gold = ServerGold(world, anna);
        bool sprung = false;
        wire::MemoryLink::Conditions& network = anna.link().conditions();
        network.intercept = [&](const std::string& request) -> std::optional<std::string> {
            if (!cut.operation || sprung || !Contains(request, std::string("\"") + cut.operation + "\"")) {
                return std::nullopt;
            }
            sprung = true;
            (cut.requestArrives ? network.delaySeconds = 0.5 : (network.silent = true, 0.0));
            return std::nullopt;
        };
        anna->Tap("btnShop");
        Buy(anna, "BuyGoldSmall");
        const auto confirmed = [&] { return anna.log.Has("Confirmed the pending purchase"); };
        ASSERT_TRUE(world.RunUntil([&] { return cut.operation ? sprung : confirmed(); }, 60));
        if (cut.operation && cut.requestArrives) world.RunFor(0.75);
        anna.Kill();

        anna.network = {};
        anna.Launch();
        ReachMenu(anna);
        world.RunFor(20);
        EXPECT_EQ(ServerGold(world, anna), gold + 500);
        ExpectAgreement(world, anna);
        EXPECT_TRUE(StoreFile(anna).pending.empty());
    }
}

// Game time stands still under an interstitial, so the seven seconds of a move at Extreme wait for its close.
TEST(ShopJourney, AnInterstitialHoldsTheExtremeClockUntilItIsClosed) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    PlaceBet(anna, "Extreme");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    InterstitialAd& ad = *anna.app().scene.FindFirst<InterstitialAd>();
    ASSERT_TRUE(world.RunUntil([&] { return ad.IsLoaded(); }, 5));
    ASSERT_TRUE(ad.TryShow());
    world.RunFor(60);
    const GameModel& model = anna.app().model;
    EXPECT_EQ(model.Stats.TimeUpFails, 0);
    EXPECT_TRUE(anna.app().game.gameController->AwaitedMove().value_or(DueMove{}).isPlayerTurn);
    anna->Tap("Interstitial/Close");
    EXPECT_TRUE(world.RunUntil([&] { return model.Stats.TimeUpFails == 1; }, 10));
}

// A purchase with gold whose answer is lost, or that finds the server gone: the player is told, and sees the server's
// values wherever they can be read, not the old ones that invite buying again.
TEST(ShopJourney, APurchaseWithoutAnAnswerSaysSoAndShowsWhatTheServerHolds) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    anna->Tap("btnShop");
    anna->Until("InventoryLabels/Gold", "777");
    bool sprung = false;
    wire::MemoryLink::Conditions& network = anna.link().conditions();
    network.intercept = [&](const std::string& request) -> std::optional<std::string> {
        if (!sprung && Contains(request, "\"economy.purchase\"")) sprung = true, network.delaySeconds = 0.5;
        return std::nullopt;
    };
    anna->Tap("BuyHintSmall");
    ASSERT_TRUE(world.RunUntil([&] { return sprung; }));
    world.RunFor(0.75);
    anna.link().Cut();  // the purchase has arrived, its answer is on its way
    network.delaySeconds = 0;
    anna->Until("InventoryLabels/Hints", "4", 10);
    EXPECT_FALSE(anna->Visible("PurchaseNotice"));
    ExpectAgreement(world, anna);
    EXPECT_EQ(ServerGold(world, anna), 757);

    network.intercept = [&](const std::string& request) -> std::optional<std::string> {
        if (Contains(request, "\"economy.purchase\"")) network.silent = true;
        return std::nullopt;
    };
    anna->Tap("BuyHintSmall");
    // As a script waits for it: the notice line is there all along, laid out empty until it has something to say.
    anna->Until("PurchaseNotice", EconomyShopButton::kServerOutOfReach, 60);
}

TEST(ShopJourney, TooLittleGoldOrACancelledSheetChangesNothingAndWeeksWithoutAdsAddUp) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    Await(world, anna.app().game.economy->SetAsync("GOLD", 15));
    anna->Tap("btnShop");
    anna->Until("InventoryLabels/Gold", "15");
    anna->Tap("BuyHintSmall");
    world.RunFor(5);
    EXPECT_EQ(anna->Text("PurchaseNotice"), EconomyShopButton::kPurchaseRefused);
    EXPECT_EQ(anna->Text("InventoryLabels/Hints"), "0");
    EXPECT_EQ(ServerCount(world, anna, "HINTS"), 0);
    EXPECT_EQ(ServerGold(world, anna), 15);
    ExpectAgreement(world, anna);

    anna->Until("BuyGoldBig/Price", "€");
    anna->Tap("BuyGoldBig");
    anna->Tap("StoreSheet/Cancel");
    world.RunFor(5);
    EXPECT_FALSE(anna->Visible("StoreSheet"));
    EXPECT_EQ(ServerGold(world, anna), 15);
    EXPECT_TRUE(StoreFile(anna).pending.empty());
    ExpectAgreement(world, anna);

    // Money still buys time without ads, and the weeks add up.
    Buy(anna, "RemoveAds1Week");
    anna->Until("AdsRemovalStatus", "Ads Removed for next 7 days");
    EXPECT_EQ(anna->Text("InventoryLabels/Ads"), "7d");
    EXPECT_FALSE(anna->Visible("BannerAdView"));
    Buy(anna, "RemoveAds4Weeks");
    anna->Until("InventoryLabels/Ads", "35d");
    EXPECT_EQ(anna->Text("RemoveAds1Week/Price"), "€0.99");
    EXPECT_EQ(ServerGold(world, anna), 15);
}

// The store keeps the receipt of ads removed for good, so a new profile on the same device gets it back.
TEST(ShopJourney, TheStoresReceiptGivesANewProfileItsAdRemovalBack) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    anna->Tap("btnShop");
    Buy(anna, "RemoveAdsPermanent");
    anna->Until("InventoryLabels/Ads", "OK");
    anna.Quit();

    const std::string store = anna.files.contents.at(SandboxStoreFront::FileName);
    anna.files.contents = {{SandboxStoreFront::FileName, store}};
    anna.Launch();
    ReachMenu(anna);
    ASSERT_TRUE(world.RunUntil([&] { return anna.app().identity.Identity().AdsRemovedPermanent; }, 30));
    world.RunFor(5);
    EXPECT_EQ(anna.app().identity.Identity().AdsRemovedUntilUtc, ClientIdentity::kAdsRemovedForGood);
    EXPECT_FALSE(anna->Visible("BannerAdView"));
    EXPECT_TRUE(anna.log.Has("Restoring the permanent ad removal from the store's receipt"));
}

}  // namespace
}  // namespace vantor::test
