// What the store side reads out of the store's products and receipts.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "shop/store/IAPBootstrap.h"

namespace vantor::test {
namespace {

std::string Receipt(const Json& payload) {
    return DumpJson(Json{{"Store", "SandboxStore"}, {"TransactionID", "T1"}, {"Payload", DumpJson(payload)}});
}

TEST(Store, AGooglePlayReceiptNeedsItsDataAndItsSignature) {
    const auto payload = IAPBootstrap::TryGetGooglePlayReceiptPayload(Receipt({{"json", "{}"}, {"signature", "s"}}));
    ASSERT_TRUE(payload);
    EXPECT_EQ(payload->json, "{}");
    EXPECT_EQ(payload->signature, "s");
    for (const std::string& receipt : {std::string(), std::string("  "), Receipt({{"json", "{}"}}),
                                       DumpJson(Json{{"Store", "SandboxStore"}}), std::string("[1]")}) {
        EXPECT_FALSE(IAPBootstrap::TryGetGooglePlayReceiptPayload(receipt)) << receipt;
    }
    EXPECT_ANY_THROW(IAPBootstrap::TryGetGooglePlayReceiptPayload("not json"));
}

TEST(Store, TheLocalCostRoundsHalvesToEvenAndTheCurrencyDefaultsToEuros) {
    const auto product = [](double price, std::string currency) {
        return StoreProduct{.metadata = ProductMetadata{"", price, std::move(currency)}};
    };
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(product(0.125, "")), 12);
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(product(0.135, "")), 14);
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(product(1.99, "USD")), 199);
    EXPECT_EQ(IAPBootstrap::GetLocalCostMinor(StoreProduct{}), 0);
    EXPECT_EQ(IAPBootstrap::GetLocalCurrency(product(1, " ")), "EUR");
    EXPECT_EQ(IAPBootstrap::GetLocalCurrency(product(1, "USD")), "USD");
}

TEST(Store, APurchaseIsKnownByItsTransactionOrElseItsReceipt) {
    StoreProduct gold{.definition = {"com.brightdeck.vantor.gold_small"}};
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(nullptr), "<null-product>");
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold), "com.brightdeck.vantor.gold_small|no-transaction");
    gold.receipt = "receipt";
    const std::string byReceipt = IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold);
    EXPECT_NE(byReceipt, "com.brightdeck.vantor.gold_small|no-transaction");
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold), byReceipt);
    gold.transactionID = "T7";
    EXPECT_EQ(IAPBootstrap::GetGoldPurchaseDeduplicationKey(&gold), "com.brightdeck.vantor.gold_small|T7");
}

}  // namespace
}  // namespace vantor::test
