// The economy client against the real server code.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "engine/device/Device.h"
#include "profile/ClientIdentityManager.h"
#include "shop/economy/EconomyManager.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

// One player on a test server, with an economy manager that caches and mirrors what the server
// says. The helpers ask the server directly, past the manager, so a test can compare the two. The
// members are built from those declared above them and destroyed in reverse.
class Economy : public ::testing::Test {
protected:
    std::int64_t ServerGold() {
        for (const auto& balance : test.Await(anna.services.economy.GetBalancesAsync())) {
            if (balance.currencyId == "GOLD") return balance.balance;
        }
        // The server listed no gold at all, which differs from a balance of 0.
        return -1;
    }
    int ServerCount(const std::string& item) {
        int count = 0;
        // Reads pages of up to 100, each starting after the last instance of the page before. A
        // page that announces another must not be empty, since back() needs an item.
        for (std::int64_t after = 0;;) {
            const auto page = test.Await(anna.services.economy.GetInventoryAsync(item, 100, after));
            count += static_cast<int>(page.items.size());
            if (!page.hasNext) return count;
            after = page.items.back().instanceId;
        }
    }
    void Refresh() { test.Await(economy.RefreshEconomySnapshotAsync(true, false)); }

    TestRuntime test;
    TestServer server{test};
    TestClient& anna = server.AddPlayer();
    HeadlessDevice device;
    ClientIdentityManager profile{anna.services.runtime, device};
    EconomyManager economy{anna.services, profile, [] { return nullptr; }};
};

TEST_F(Economy, AForcedRefreshMirrorsEveryValueAndAFreshOneAsksNothing) {
    int notices = 0;
    const Connection counted = economy.OnBalancesUpdated.Connect([&] { ++notices; });
    // -1 means that no balance has been read yet.
    EXPECT_EQ(economy.GoldBalance(), -1);
    Refresh();
    // A new player starts with 777 gold; the sums in the tests below begin there.
    EXPECT_EQ(economy.GoldBalance(), 777);
    EXPECT_EQ(economy.HintsCount(), 0);
    EXPECT_TRUE(economy.HasAuthoritativeEconomySnapshot());
    EXPECT_GE(notices, 2);
    EXPECT_EQ(profile.Identity().GoldOwned, 777);

    const int reads = anna.CountCalls("economy.balances");
    // Three seconds after a read the snapshot still counts as fresh and the server is not asked;
    // after six it is read again.
    test.RunFor(3);
    test.Await(economy.RefreshEconomySnapshotAsync(false, false));
    EXPECT_EQ(anna.CountCalls("economy.balances"), reads);
    test.RunFor(3);
    test.Await(economy.RefreshEconomySnapshotAsync(false, false));
    EXPECT_EQ(anna.CountCalls("economy.balances"), reads + 1);
}

// A count that lost a page is no count: the value from before stays.
TEST_F(Economy, AHintsCountWhoseLaterPageFailsKeepsTheValueBefore) {
    test.Await(anna.services.functions.CallEndpointAsync("setCurrency", Json{{"currencyId", "GOLD"}, {"value", 2000}}));
    // 26 packages of 4 hints make 104, too many for one page of 100.
    for (int i = 0; i < 26; ++i) test.Await(anna.services.economy.MakeVirtualPurchaseAsync("BUY_HINT_SMALLPACKAGE"));
    Refresh();
    EXPECT_EQ(economy.HintsCount(), 104);

    test.Await(anna.services.economy.MakeVirtualPurchaseAsync("BUY_HINT_SMALLPACKAGE"));
    // An earlier inventory read still succeeds and one after it fails, so part of the count is
    // there and must not be taken for the whole.
    anna.Fail("economy.inventory", 1, 1);
    Refresh();
    EXPECT_EQ(economy.HintsCount(), 104);
    EXPECT_EQ(profile.Identity().HintsOwned, 104);
    EXPECT_TRUE(test.log.Has("the count is unknown"));
    Refresh();
    // With all pages read, the 27th package shows: 27 * 4 = 108.
    EXPECT_EQ(economy.HintsCount(), 108);
}

// A hostile server whose pages never end: what it says there is beyond what a player can own is no count.
TEST_F(Economy, AServerThatAlwaysHasAnotherPageIsReadNoFurtherThanAPlayerCanOwn) {
    Refresh();
    int pages = 0;
    // Returning nullopt lets the request go on to the real server; a string is the answer in its
    // place.
    anna.link.conditions().intercept = [&](const std::string& request) -> std::optional<std::string> {
        const Json call = ParseJson(request);
        if (call["op"] != "economy.inventory") return std::nullopt;
        const Json& args = call["args"];
        Json items = Json::array();
        // The ids go on from the requested cursor, so each page looks like real progress. None of
        // the items is a hint, so a search for one never ends by finding it.
        for (int i = 1; i <= args["limit"]; ++i) {
            items.push_back({{"inventoryItemId", "ELSEWHERE"}, {"instanceId", args["after"].get<int>() + i}});
        }
        // The bound of 1000 only keeps the test finite should the client not stop by itself.
        return DumpJson({{"id", call["id"]}, {"result", {{"items", items}, {"hasNext", ++pages < 1000}}}});
    };
    Refresh();
    // The hints and the indicator shows are counted separately, and each count gives up after 100
    // pages.
    EXPECT_EQ(pages, 2 * 100);
    // The 0 comes from the refresh before the interception; the abandoned count did not replace
    // it.
    EXPECT_EQ(economy.HintsCount(), 0);
    EXPECT_TRUE(test.log.Has("The server has more than 100 pages of HINTS, more than a player can own."));

    pages = 0;
    // Looking for one item to remove has a wider limit than counting, 500 pages, and ends in false
    // without a removal.
    EXPECT_FALSE(test.Await(economy.RemoveOneInventoryItemAsync("HINTS")));
    EXPECT_EQ(pages, 500);
}

// No honest server lets a balance fall below 0: one that says so is refused, in a list and after a write, and the
// balance from before stays, in the cache, the mirror and the profile.
TEST_F(Economy, ANegativeBalanceFromTheServerIsRefusedAndTheOldOneStays) {
    Refresh();
    // Both ways a balance can arrive give the same negative number: the list of balances and the
    // answer to a write. Other requests pass through.
    anna.link.conditions().intercept = [&](const std::string& request) -> std::optional<std::string> {
        const Json call = ParseJson(request);
        Json result;
        if (call["op"] == "economy.balances") {
            result = Json::array({{{"currencyId", "GOLD"}, {"balance", -1000777}}});
        } else if (call["op"] == "functions.call") {
            result = {{"currencyId", "GOLD"}, {"newBalance", -1000777}};
        } else {
            return std::nullopt;
        }
        return DumpJson({{"id", call["id"]}, {"result", result}});
    };
    Refresh();
    // This -1 says that there is no value; it is not the server's number, and the cached 777 stays
    // untouched.
    EXPECT_EQ(test.Await(economy.GetBalanceAsync("GOLD", true)), -1);
    EXPECT_THROW(test.Await(economy.AddAsync("GOLD", 5)), std::runtime_error);
    EXPECT_EQ(economy.GoldBalance(), 777);
    EXPECT_EQ(profile.Identity().GoldOwned, 777);
    // One refusal each for the refresh, the forced read and the write.
    EXPECT_EQ(test.log.Count("Refused the balance GOLD=-1000777 from the server"), 3);
}

TEST_F(Economy, ABetIsSettledOnTheServerAndALossTakesAtMostTheBalance) {
    Refresh();
    test.Await(economy.SettleBetAsync(30, "bet-1"));
    EXPECT_EQ(economy.GoldBalance(), 807);
    EXPECT_EQ(ServerGold(), 807);
    test.Await(economy.SettleBetAsync(-50, "bet-2"));
    EXPECT_EQ(ServerGold(), 757);
    test.Await(economy.SettleBetAsync(0, "bet-3"));
    // A bet of 0 is sent like the others: three bets, three calls.
    EXPECT_EQ(anna.CountCalls("adjustCurrency"), 3);

    // The loss is larger than the 757 gold left, so the balance stops at 0 and does not go to
    // -243.
    test.Await(economy.SettleBetAsync(-1000, "bet-4"));
    EXPECT_EQ(ServerGold(), 0);
    EXPECT_EQ(economy.GoldBalance(), 0);
    EXPECT_EQ(profile.Identity().GoldOwned, 0);
    EXPECT_TRUE(economy.PendingSettlements().empty());
}

// Refused, timed out or cut off: the settlement stays on file, over a restart too, until the server has taken it.
TEST_F(Economy, AFailedSettlementIsKeptOverARestartAndSentAgainUntilTheServerTakesIt) {
    Refresh();
    // Only the next call fails; the retry after it gets through.
    anna.Fail("adjustCurrency", 1);
    test.Await(economy.SettleBetAsync(30, "bet-5"));
    EXPECT_EQ(economy.PendingSettlements().size(), 1);
    EXPECT_EQ(ServerGold(), 777);
    test.RunFor(BetSettlements::kRetrySeconds + 1);
    EXPECT_EQ(ServerGold(), 807);
    EXPECT_EQ(economy.GoldBalance(), 807);
    EXPECT_TRUE(economy.PendingSettlements().empty());

    anna.Fail("adjustCurrency");
    // Held by pointer so that it can be destroyed in the middle of the test, which plays the
    // restart. What outlives it is the file in the player's storage.
    auto before = std::make_unique<EconomyManager>(anna.services, profile, [] { return nullptr; });
    test.Await(before->SettleBetAsync(-40, "bet-6"));
    before.reset();
    anna.StopFailing();
    EconomyManager after{anna.services, profile, [] { return nullptr; }};
    // The new manager has the bet at once, before any request: it was read from the file on
    // construction.
    ASSERT_EQ(after.PendingSettlements().size(), 1);
    EXPECT_EQ(after.PendingSettlements()[0].amount, -40);
    test.Await(after.RefreshEconomySnapshotAsync(true, false));
    test.RunFor(1);
    // 807 from the first bet, less the 40 lost before the restart.
    EXPECT_EQ(ServerGold(), 767);
    EXPECT_EQ(after.GoldBalance(), 767);
    EXPECT_EQ(profile.Identity().GoldOwned, 767);
    EXPECT_TRUE(after.PendingSettlements().empty());
    // The file has to be emptied too, or the next start would load the bet once more.
    EXPECT_EQ(FromJson<PendingSettlementsFile>(ParseJson(*anna.ownFiles.Read(BetSettlements::FileName))).pending.size(),
              0);
}

// The server applied it, but its answer never came: sent again under the same id, it pays once.
TEST_F(Economy, ASettlementWhoseAnswerWasLostPaysOnce) {
    Refresh();
    anna.link.conditions().delaySeconds = 0.5;
    // Kept as a running task, not awaited, so that the link can be cut while it is on its way.
    const Task<> settling = economy.SettleBetAsync(30, "bet-7");
    // With half a second of delay each way, the request has arrived after 0.75 seconds and the
    // answer is still travelling; cutting now loses just the answer.
    test.RunFor(0.75);
    anna.link.Cut();
    anna.link.conditions().delaySeconds = 0;
    test.Await(settling);
    EXPECT_EQ(ServerGold(), 807);
    // The server has already paid, but the client cannot know that and keeps the bet on file.
    EXPECT_EQ(economy.PendingSettlements().size(), 1);
    test.RunFor(BetSettlements::kRetrySeconds + 1);
    // The second call carries the same id, so the server does not add another 30.
    EXPECT_EQ(anna.CountCalls("adjustCurrency"), 2);
    EXPECT_EQ(ServerGold(), 807);
    EXPECT_EQ(economy.GoldBalance(), 807);
    EXPECT_TRUE(economy.PendingSettlements().empty());
}

// A loss settled while the server was away is not in the server's balance yet: a stake is fixed after it has been
// sent, or else against the balance less that loss, never against gold that is already lost.
TEST_F(Economy, AStakeIsFixedAfterTheLossesOnTheirWayOrWithoutThem) {
    Refresh();
    anna.Fail("adjustCurrency", 1);
    test.Await(economy.SettleBetAsync(-699, "bet-9"));
    ASSERT_EQ(economy.PendingSettlements().size(), 1);
    // 777 - 699 = 78, although the server has not heard of the loss yet.
    EXPECT_EQ(economy.GoldForStake(), 78);
    test.Await(economy.RefreshGoldForStakeAsync());
    EXPECT_TRUE(economy.PendingSettlements().empty());
    EXPECT_EQ(ServerGold(), 78);
    // Once the server has taken the loss, it is no longer subtracted on this side; otherwise it
    // would count twice.
    EXPECT_EQ(economy.GoldForStake(), 78);

    // Without a number, calls fail until told otherwise, so the bets below all stay pending.
    anna.Fail("adjustCurrency");
    test.Await(economy.SettleBetAsync(30, "bet-10"));
    test.Await(economy.SettleBetAsync(-50, "bet-11"));
    test.Await(economy.RefreshGoldForStakeAsync());
    EXPECT_EQ(economy.GoldBalance(), 78);
    // The balance of 78 less the pending loss of 50 is 28; the pending win of 30 is left out.
    EXPECT_EQ(economy.GoldForStake(), 28);  // the win counts once the server has it
    test.Await(economy.SettleBetAsync(-100, "bet-12"));
    // 28 - 100 would be negative; the gold for a stake stops at 0.
    EXPECT_EQ(economy.GoldForStake(), 0);
}

// Each settlement that cannot be sent is kept aside on its own; those beside it are sent. A file that is no list of
// settlements at all is kept aside whole, and sends nothing.
TEST_F(Economy, SettlementsThatCannotBeSentAreSetAsideAndTheOthersAreSent) {
    // Two of the five entries can be sent. The others have an amount that is too large, an empty
    // id, and an amount that is text.
    anna.ownFiles.contents[BetSettlements::FileName] = R"({"pending": [
        {"id": "won", "amount": 500},
        {"id": "huge", "amount": 99999999999},
        {"id": "", "amount": 20},
        {"id": "text", "amount": "30"},
        {"id": "lost", "amount": -100}]})";
    EconomyManager damaged{anna.services, profile, [] { return nullptr; }};
    ASSERT_EQ(damaged.PendingSettlements().size(), 2);
    // Entries are counted from 1 in the message, so "huge" is entry 2.
    EXPECT_TRUE(test.log.Has("3 of the 5 settlements in economy/settlements.json cannot be sent (entry 2"));
    const Json aside = ParseJson(anna.ownFiles.contents.at("economy/settlements.unreadable-1.bak")).at("pending");
    // The entries set aside keep their order and their form: the last still has its amount as
    // text.
    ASSERT_EQ(aside.size(), 3);
    EXPECT_EQ(aside[0].at("id"), "huge");
    EXPECT_EQ(aside[2].at("amount"), "30");
    test.Await(damaged.RefreshEconomySnapshotAsync(true, false));
    test.RunFor(1);
    EXPECT_EQ(ServerGold(), 777 + 500 - 100);
    EXPECT_TRUE(damaged.PendingSettlements().empty());
    // Nothing is left to send, and the entries set aside are no longer in this file either.
    EXPECT_EQ(anna.ownFiles.contents.at(BetSettlements::FileName), R"({"pending":[]})");

    // A text that breaks off, a `pending` that is no list, and a list where an object belongs.
    for (const char* text : {"{\"pending\": [", "{\"pending\": 5}", "[]"}) {
        SCOPED_TRACE(text);
        // Replaces all the files, so the copy set aside in the pass before is gone and the number
        // 1 is free again.
        anna.ownFiles.contents = {{BetSettlements::FileName, text}};
        EconomyManager unreadable{anna.services, profile, [] { return nullptr; }};
        EXPECT_TRUE(unreadable.PendingSettlements().empty());
        EXPECT_EQ(anna.ownFiles.contents.at("economy/settlements.unreadable-1.bak"), text);
    }
}

// Bets that cannot be read now may be read at the next start: nothing of this run writes over them.
TEST_F(Economy, AFileOfSettlementsThatCannotBeReadIsNeverWrittenOver) {
    const std::string earlier = R"({"pending": [{"id": "a", "amount": 30}]})";
    anna.ownFiles.contents[BetSettlements::FileName] = earlier;
    // Reads fail only while the manager is constructed. They work again when the bet is settled,
    // and even then the old file must stay.
    anna.ownFiles.failReads = true;
    EconomyManager unread{anna.services, profile, [] { return nullptr; }};
    anna.ownFiles.failReads = false;
    test.Await(unread.SettleBetAsync(20, "bet-8"));
    EXPECT_EQ(anna.ownFiles.contents[BetSettlements::FileName], earlier);
    EXPECT_TRUE(test.log.Has("is left as it is"));
}

TEST_F(Economy, CurrencyWritesRefuseWhatIsNoCurrency) {
    // Returns the message of the failure, or an empty string when the task succeeded, which then
    // fails the comparison. The call is made before the `try` is entered, so its error has to
    // travel inside the task and come out in Await.
    const auto failure = [&](Task<std::int64_t> task) {
        try {
            test.Await(task);
        } catch (const std::exception& error) {
            return std::string(error.what());
        }
        return std::string();
    };
    EXPECT_EQ(failure(economy.AddAsync(EconomyManager::CurrenciesValue::hints, 1)),
              "HINTS is an inventory item, not a currency. Use inventory item methods instead.");
    EXPECT_EQ(failure(economy.AddAsync("INDICATORSHOWS", 1)),
              "AddAsync cannot be used with INDICATORSHOWS because it is an inventory item, not a currency.");
    EXPECT_EQ(failure(economy.SpendAsync("GOLD", 0)), "SpendAsync expects amount > 0");
    EXPECT_EQ(failure(economy.SetAsync("GOLD", -1)), "SetAsync expects absoluteValue >= 0");
    // One more than the largest signed 32-bit number, 2147483647.
    EXPECT_NE(failure(economy.AddAsync("GOLD", 2147483648)).find("32-bit"), std::string::npos);
    // All of these are refused on the client, before a request goes out.
    EXPECT_EQ(anna.CountCalls("adjustCurrency") + anna.CountCalls("setCurrency"), 0);
}

TEST_F(Economy, TwoTapsBuyOnceAndTooLittleGoldChangesNothing) {
    Refresh();
    // The three purchases are started without waiting, so the second tap comes while the first is
    // still running. It is turned down, but a purchase of another item is not held up.
    const Task<bool> first = economy.BuyHintSmallAsync();
    const Task<bool> second = economy.BuyHintSmallAsync();
    const Task<bool> other = economy.BuyIndicatorSmallAsync();
    EXPECT_TRUE(test.Await(first));
    EXPECT_FALSE(test.Await(second));
    EXPECT_TRUE(test.Await(other));
    // The two purchases that went through cost 40 gold together: 777 - 40 = 737.
    EXPECT_EQ(economy.GoldBalance(), 737);
    EXPECT_EQ(economy.HintsCount(), 4);
    EXPECT_EQ(economy.IndicatorShowsCount(), 4);
    EXPECT_EQ(anna.CountCalls("economy.purchase"), 2);

    // One gold too few would be enough to fail; here the purchase must leave gold, hints and
    // profile as they were.
    test.Await(economy.SetAsync("GOLD", 19));
    EXPECT_FALSE(test.Await(economy.BuyHintSmallAsync()));
    EXPECT_EQ(economy.GoldBalance(), 19);
    EXPECT_EQ(ServerGold(), 19);
    EXPECT_EQ(economy.HintsCount(), 4);
    EXPECT_EQ(ServerCount("HINTS"), 4);
    EXPECT_EQ(profile.Identity().GoldOwned, 19);
}

TEST_F(Economy, SpendingTakesOneFromTheServerOrElseFromTheLocalMirror) {
    Refresh();
    EXPECT_FALSE(test.Await(economy.SpendOneHintAsync()));
    // With no hints owned, nothing is asked of the server.
    EXPECT_EQ(anna.CountCalls("economy.deleteInstance"), 0);

    test.Await(economy.BuyHintSmallAsync());
    EXPECT_TRUE(test.Await(economy.SpendOneHintAsync()));
    EXPECT_EQ(economy.HintsCount(), 3);
    EXPECT_EQ(ServerCount("HINTS"), 3);

    // Kept as it was designed: the player gets the help, and the server's count comes back at the next read.
    anna.Fail("economy.deleteInstance");
    EXPECT_TRUE(test.Await(economy.SpendOneHintAsync()));
    // The local count goes from 3 to 2 while the server keeps 3; the forced read below brings the
    // 3 back.
    EXPECT_EQ(economy.HintsCount(), 2);
    EXPECT_EQ(ServerCount("HINTS"), 3);
    EXPECT_EQ(test.Await(economy.GetHintsCountAsync(true)), 3);
}

TEST_F(Economy, AReceiptRedeemedBeforeCountsAsDoneAndGrantsOnce) {
    Refresh();
    const wire::StoreReceipt receipt =
        test.Await(anna.services.economy.BuyInSandboxStoreAsync("com.brightdeck.vantor.gold_small"));
    // Sends the same receipt each time it is called, which is what the second redemption below
    // relies on.
    const auto redeem = [&] {
        return test.Await(economy.RedeemGoogleGoldPurchaseAsync("com.brightdeck.vantor.gold_small",
                                                                receipt.purchaseData, receipt.signature, 99, "EUR"));
    };
    EXPECT_TRUE(redeem());
    // The package adds 500: 777 + 500 = 1277.
    EXPECT_EQ(economy.GoldBalance(), 1277);
    // A repeat counts as success, so a caller can finish the purchase, but the server's gold stays
    // at 1277.
    EXPECT_TRUE(redeem());
    EXPECT_EQ(ServerGold(), 1277);
    EXPECT_TRUE(test.log.Has("already redeemed"));

    // Same purchase data, wrong signature: this is false, although the receipt itself was redeemed
    // before.
    EXPECT_FALSE(test.Await(economy.RedeemGoogleGoldPurchaseAsync("com.brightdeck.vantor.gold_small",
                                                                  receipt.purchaseData, "forged", 99, "EUR")));
    // An unknown product throws from the call itself; there is no task to await.
    EXPECT_THROW(EconomyManager::GetGoldEconomyPurchaseIdFromStoreProductId("gold"), std::invalid_argument);
}

}  // namespace
}  // namespace vantor::test
