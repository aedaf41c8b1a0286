// What the store side reads out of the store's products and receipts, and what it says of the store's connection.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "profile/ClientIdentityManager.h"
#include "shop/economy/EconomyManager.h"
#include "shop/store/IAPBootstrap.h"
#include "shop/store/SandboxStoreFront.h"
#include "support/TestCanvas.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

// Checks what the store bootstrap takes from receipts and products, how it names a purchase, and
// what it logs as the connection comes and goes. The first tests call its static functions with
// hand-made data; Receipt packs the payload as JSON text inside the outer JSON, so a reader has to
// parse twice. The last test uses the StoreConnection fixture, where a sandbox store front and the
// bootstrap share one client, whose link is cut and restored.
std::string Receipt(const Json& payload) {
    return DumpJson(Json{{"Store", "SandboxStore"}, {"TransactionID", "T1"}, {"Payload", DumpJson(payload)}});
}

TEST(Store, AGooglePlayReceiptNeedsItsDataAndItsSignature) {
    const auto payload = IAPBootstrap::TryGetGooglePlayReceiptPayload(Receipt({{"json", "{}"}, {"signature", "s"}}));
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->json, "{}");
    EXPECT_EQ(payload->signature, "s");
    // No text, blanks, a missing signature, a missing payload and a JSON array all give an empty
    // result and do not throw.
    for (const std::string& receipt : {std::string(), std::string("  "), Receipt({{"json", "{}"}}),
                                       DumpJson(Json{{"Store", "SandboxStore"}}), std::string("[1]")}) {
        EXPECT_FALSE(IAPBootstrap::TryGetGooglePlayReceiptPayload(receipt)) << receipt;
    }
    // Text that is not JSON throws, so a caller has two kinds of failure to handle: the exception
    // and the empty result.
    EXPECT_ANY_THROW(IAPBootstrap::TryGetGooglePlayReceiptPayload("not json"));
}

TEST(Store, TheLocalCostRoundsHalvesToEvenAndTheCurrencyDefaultsToEuros) {
    const auto product = [](double price, std::string currency) {
        return StoreProduct{.metadata = ProductMetadata{"", price, std::move(currency)}};
    };
    // The price is turned into hundredths and a tie goes to the even neighbour: 0.125 is 12.5 and
    // gives 12, 0.135 is 13.5 and gives 14.
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(product(0.125, "")), 12);
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(product(0.135, "")), 14);
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(product(1.99, "USD")), 199);
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(StoreProduct{}), 0);
    // A currency of blanks counts as missing, just like an empty one.
    EXPECT_EQ(IAPBootstrap::GetLocalCurrency(product(1, " ")), "EUR");
    EXPECT_EQ(IAPBootstrap::GetLocalCurrency(product(1, "USD")), "USD");
}

TEST(Store, APurchaseIsKnownByItsTransactionOrElseItsReceipt) {
    StoreProduct gold{.definition = {"com.brightdeck.vantor.gold_small"}};
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(nullptr), "<null-product>");
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold), "com.brightdeck.vantor.gold_small|no-transaction");
    gold.receipt = "receipt";
    // With no transaction the receipt takes its place in the key. The key must come out the same
    // on each call, or one purchase would pass for two.
    const std::string byReceipt = IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold);
    EXPECT_NE(byReceipt, "com.brightdeck.vantor.gold_small|no-transaction");
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold), byReceipt);
    // The receipt is still set here, so this also shows that the transaction takes precedence over
    // it.
    gold.transactionID = "T7";
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold), "com.brightdeck.vantor.gold_small|T7");
}

class StoreConnection : public ::testing::Test, public TestCanvas {
protected:
    // Clears the scene before the members go, because the front and the bootstrap live in it and
    // were given the services, economy and profile below.
    ~StoreConnection() override { scene.Clear(); }

    TestServer server{*this};
    TestClient& anna = server.AddPlayer();
    ClientIdentityManager profile{anna.services.runtime, device};
    EconomyManager economy{anna.services, profile, [] { return nullptr; }};
    // The front comes before the bootstrap, which takes it by reference.
    SandboxStoreFront& front = Add(canvas).object().Add<SandboxStoreFront>(anna.services);
    IAPBootstrap& store = scene.AddObject("Store").Add<IAPBootstrap>(front, economy, profile);
};

TEST_F(StoreConnection, TheStoreSaysOnceWhenItsConnectionIsMadeAndWhenItIsLost) {
    RunFor(1);
    ASSERT_TRUE(store.IsInitialized());
    EXPECT_EQ(log.Count("IAPBootstrap: Store service connected."), 1);

    // A break is told once with its reason, however often the next attempts fail; the next connection is told again.
    anna.link.conditions().offline = true;
    // The link is set offline before it is cut, so the calls below cannot simply connect again.
    anna.link.Cut();
    for (int i = 0; i < 3; ++i) EXPECT_ANY_THROW(Await(anna.services.economy.GetBalancesAsync()));
    EXPECT_EQ(log.Count("IAPBootstrap: Store service disconnected: "), 1);
    EXPECT_FALSE(log.Has("disconnected: <null>"));
    anna.link.conditions().offline = false;
    // The next successful call brings the connection back, which raises the count from 1 to 2.
    Await(anna.services.economy.GetBalancesAsync());
    EXPECT_EQ(log.Count("IAPBootstrap: Store service connected."), 2);

    // Called by hand while connected, so it is a new break and not a repeat. An empty reason is
    // written as <null>, which the real break above must not show.
    store.OnStoreDisconnected({});
    EXPECT_TRUE(log.Has("IAPBootstrap: Store service disconnected: <null>"));
}

}  // namespace
}  // namespace vantor::test
