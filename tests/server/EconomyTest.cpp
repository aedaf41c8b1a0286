/*
 * Tests gold, purchases, inventory and store receipts against a test server, with new players who
 * start at 777 gold. The tests change balances through the server's scripts and buy through the
 * economy client. They then read balance and inventory again, to see that a refused or repeated
 * request has left nothing behind.
 */
#include <gtest/gtest.h>

#include "base/Json.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

struct EconomyTest : testing::Test, TestRuntime {
    static server::ServerOptions Options() {
        server::ServerOptions options;
        // A purchase that is cheap but gives too much: 1 gold is easily paid, while 10,000
        // indicator shows exceed what a player may receive. It fails for its reward and not for
        // its price.
        options.config.economy.virtualPurchases["HOARD"] = {{{"GOLD", 1}}, {{"HINTS", 1}, {"INDICATORSHOWS", 10'000}}};
        return options;
    }

    // Gold is expected as the second balance in the list.
    std::int64_t Gold() { return Await(economy.GetBalancesAsync()).at(1).balance; }
    // Counts a single page, so it is exact up to 100 hints.
    std::size_t Hints() { return Await(economy.GetInventoryAsync("HINTS", 100)).items.size(); }
    // The argument's name is a parameter so that a test can also send the wrong one, as with
    // "amount" for setCurrency.
    Task<Json> Script(const char* name, const char* argument, int number) {
        return anna.services.functions.CallEndpointAsync(name, {{"currencyId", "GOLD"}, {argument, number}});
    }

    TestServer server{*this, Options()};
    TestClient& anna = server.AddPlayer();
    cloud::EconomyClient& economy = anna.services.economy;
};

TEST_F(EconomyTest, TheScriptsChangeABalanceButNeverBelowZero) {
    EXPECT_EQ(Gold(), 777);
    EXPECT_EQ(Await(Script("adjustCurrency", "amount", -77)), Json({{"currencyId", "GOLD"}, {"newBalance", 700}}));
    // 700 - 701 would be -1. Without a settlement id the change is refused whole and not cut down
    // to the balance.
    EXPECT_EQ(RefusalOf(*this, Script("adjustCurrency", "amount", -701)), "InsufficientFunds");
    EXPECT_EQ(RefusalOf(*this, Script("setCurrency", "value", -1)), "BadRequest");
    EXPECT_EQ(RefusalOf(*this, Script("setCurrency", "amount", 5)), "BadRequest");
    EXPECT_EQ(Gold(), 700);
    Await(Script("setCurrency", "value", INT_MAX));
    // One more than the largest 32-bit int, so the balance has to be kept and sent in a wider
    // type.
    EXPECT_EQ(Await(Script("adjustCurrency", "amount", 1))["newBalance"], 2147483648);
}

// A game's bet carries an id: sent again after a lost answer it changes nothing, and a loss takes at most what there
// is.
TEST_F(EconomyTest, ASettlementIsAppliedOnceAndALossTakesAtMostTheBalance) {
    const auto settle = [&](const std::string& id, int amount) {
        return anna.services.functions.CallEndpointAsync(
            "adjustCurrency", {{"currencyId", "GOLD"}, {"amount", amount}, {"settlementId", id}});
    };
    EXPECT_EQ(Await(settle("won", 30))["newBalance"], 807);
    // 777 + 30 is 807, and the repeat answers 807 again without adding another 30.
    EXPECT_EQ(Await(settle("won", 30))["newBalance"], 807);
    // With a settlement id a loss of 1000 takes the 807 that are there and succeeds.
    EXPECT_EQ(Await(settle("lost", -1000))["newBalance"], 0);
    // The repeat reports the balance of now, 0, and not the 807 of its first answer.
    EXPECT_EQ(Await(settle("won", 30))["newBalance"], 0);
    // Ids count per player: another player's "won" is new and gives 777 + 5 = 782.
    EXPECT_EQ(Await(server.AddPlayer().services.functions.CallEndpointAsync(
                  "adjustCurrency", {{"currencyId", "GOLD"}, {"amount", 5}, {"settlementId", "won"}}))["newBalance"],
              782);
    EXPECT_EQ(RefusalOf(*this, settle("", 5)), "BadRequest");
    EXPECT_EQ(RefusalOf(*this, settle(std::string(65, 'x'), 5)), "BadRequest");
    EXPECT_EQ(Gold(), 0);
}

TEST_F(EconomyTest, APurchaseHappensWholeOrNotAtAll) {
    Await(Script("setCurrency", "value", 69));
    // Costs 50 of the 69 gold and gives 10 hints. The 19 left are too few for the small package
    // but enough for HOARD.
    Await(economy.MakeVirtualPurchaseAsync("BUY_HINT_DEFAULTPACKAGE"));
    EXPECT_EQ(RefusalOf(*this, economy.MakeVirtualPurchaseAsync("BUY_HINT_SMALLPACKAGE")), "InsufficientFunds");
    EXPECT_EQ(RefusalOf(*this, economy.MakeVirtualPurchaseAsync("HOARD")), "LimitExceeded");
    // Still 19 gold and 10 hints: the refused HOARD took neither its 1 gold nor gave its 1 hint.
    EXPECT_EQ(Gold(), 19);
    EXPECT_EQ(Hints(), 10);
}

TEST_F(EconomyTest, TheInventoryIsPagedByItemAndAnInstanceIsDeletedOnceAndOnlyByItsOwner) {
    // Puts another item into the inventory, which the pages of hints must leave out.
    Await(economy.MakeVirtualPurchaseAsync("BUY_INDICATOR_SMALLPACKAGE"));
    Await(economy.MakeVirtualPurchaseAsync("BUY_HINT_DEFAULTPACKAGE"));
    const auto first = Await(economy.GetInventoryAsync("HINTS", 5));
    // The next page starts after the last instance of the page before. Ten hints make two pages of
    // 5, and the second, though full, reports no more.
    const auto second = Await(economy.GetInventoryAsync("HINTS", 5, first.items.back().instanceId));
    EXPECT_TRUE(first.hasNext);
    EXPECT_FALSE(second.hasNext);
    ASSERT_EQ(second.items.size(), 5);

    const auto newest = second.items.back().instanceId;
    // To another player the instance looks as if it did not exist.
    EXPECT_EQ(RefusalOf(*this, server.AddPlayer().services.economy.DeleteInventoryInstanceAsync(newest)), "NotFound");
    Await(economy.DeleteInventoryInstanceAsync(newest));
    // Buying between the two deletions would expose a reused id, since the second deletion would
    // then hit a new hint. The count is 10 - 1 + 4 = 13.
    Await(economy.MakeVirtualPurchaseAsync("BUY_HINT_SMALLPACKAGE"));
    EXPECT_EQ(RefusalOf(*this, economy.DeleteInventoryInstanceAsync(newest)), "NotFound");
    EXPECT_EQ(Hints(), 13);
}

TEST_F(EconomyTest, OnlyAGenuineReceiptOfThisPlayerAndProductRedeemsAndOnlyOnce) {
    const auto receipt = Await(economy.BuyInSandboxStoreAsync("com.brightdeck.vantor.gold_small"));
    const wire::RedeemStorePurchase genuine{"BUY_GOLD_SMALLPACKAGE", receipt.purchaseData, receipt.signature, 199,
                                            "EUR"};
    // Two ways to ask for more than was bought: the first names a bigger product than the receipt
    // does, the second also edits the receipt, which then no longer fits its signature.
    auto bigger = genuine;
    bigger.purchaseId = "BUY_GOLD_BIGPACKAGE";
    auto forged = bigger;
    forged.purchaseData = ReplaceAll(forged.purchaseData, "gold_small", "gold_big");

    EXPECT_EQ(RefusalOf(*this, economy.RedeemStorePurchaseAsync(bigger)), "Forbidden");
    EXPECT_EQ(RefusalOf(*this, economy.RedeemStorePurchaseAsync(forged)), "Forbidden");
    EXPECT_EQ(RefusalOf(*this, server.AddPlayer().services.economy.RedeemStorePurchaseAsync(genuine)), "Forbidden");
    // The refusals above have not used up the receipt, so its owner can still redeem it.
    Await(economy.RedeemStorePurchaseAsync(genuine));
    // Caught by hand because the message matters here, not just the kind of refusal.
    try {
        Await(economy.RedeemStorePurchaseAsync(genuine));
        ADD_FAILURE();
    } catch (const wire::ServiceError& error) {
        EXPECT_TRUE(Contains(error.what(), "already been redeemed"));
    }
    EXPECT_EQ(Gold(), 777 + 500);
}

}  // namespace
}  // namespace vantor::test
