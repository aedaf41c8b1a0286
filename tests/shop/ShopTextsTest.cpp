// The texts of the shop's offers, read tolerantly out of the economy's configuration.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "shop/widgets/EconomyShopButton.h"
#include "shop/widgets/ShopHeaderInventoryLabels.h"

namespace vantor::test {
namespace {

// Builds economy configurations in several shapes and checks the price and reward texts the shop
// button reads from them, defaults included. Configuration wraps one purchase definition in a
// document, and the table test sends each document through PriceText and RewardText with the same
// purchase id. A second test checks how the time left of an ad removal becomes days.
Json Configuration(Json definition) {
    return Json{{"currencies", {"GOLD"}}, {"virtualPurchases", Json::array({std::move(definition)})}};
}

TEST(ShopTexts, AnOfferReadsItsCostAndRewardUnderAnyOfTheirNames) {
    struct Case {
        const char* name;
        Json configuration;
        const char* price;
        const char* reward;
    };
    // Keys match in any letter case and amounts may be numbers or text. InventoryItemId wins over
    // ResourceId, so the second reward is HINTS and not X. An entry with a blank amount is passed
    // over even though it names GOLD, which leaves the bare 7. Missing costs read as Free, but a
    // configuration without the purchase gives the defaults, 20 GOLD and 4 HINTS.
    const Case cases[] = {
        {"the server's own form",
         Configuration({{"id", "BUY_HINT_SMALLPACKAGE"},
                        {"costs", {{{"resourceId", "GOLD"}, {"amount", 20}}}},
                        {"rewards", {{{"resourceId", "HINTS"}, {"amount", 4}}}}}),
         "20 GOLD", "4 HINTS"},
        {"an id in other letters, an item id before the resource",
         Configuration({{"Id", "buy_hint_smallpackage"},
                        {"Costs", {{{"CurrencyId", "GOLD"}, {"Quantity", "25"}}}},
                        {"Rewards", {{{"InventoryItemId", "HINTS"}, {"ResourceId", "X"}, {"Amount", 5}}}}}),
         "25 GOLD", "5 HINTS"},
        {"no costs at all, an empty list of rewards",
         Configuration({{"id", "BUY_HINT_SMALLPACKAGE"}, {"rewards", Json::array()}}), "Free", "Unknown"},
        {"an amount without a resource, and one that is blank",
         Configuration({{"id", "BUY_HINT_SMALLPACKAGE"},
                        {"costs", {{{"amount", ""}, {"resourceId", "GOLD"}}, {{"amount", 7}}}},
                        {"rewards", {{{"amount", 3}}}}}),
         "7", "3"},
        {"another purchase only", Configuration({{"id", "BUY_GOLD"}}), "20 GOLD", "4 HINTS"},
        {"no purchases", Json{{"currencies", {"GOLD"}}}, "20 GOLD", "4 HINTS"},
    };
    for (const Case& test : cases) {
        // Names the row in a failure message, as the two checks below look alike for each of them.
        SCOPED_TRACE(test.name);
        EXPECT_EQ(EconomyShopButton::PriceText(test.configuration, "BUY_HINT_SMALLPACKAGE"), test.price);
        EXPECT_EQ(EconomyShopButton::RewardText(test.configuration, "BUY_HINT_SMALLPACKAGE"), test.reward);
    }
    EXPECT_EQ(EconomyShopButton::PriceText(Json::array(), "buy_hint_smallpackage"), "...");
    EXPECT_EQ(EconomyShopButton::RewardText(Json(), "BUY_INDICATOR_DEFAULTPACKAGE"), "10 IndicatorShows");
    // The part after a dot or between angle brackets counts as the name, but a mere ending does
    // not: MyCosts is not costs.
    EXPECT_TRUE(EconomyShopButton::MemberNameMatches("Economy.Costs", "costs"));
    EXPECT_TRUE(EconomyShopButton::MemberNameMatches("<Rewards>k__BackingField", "rewards"));
    EXPECT_FALSE(EconomyShopButton::MemberNameMatches("MyCosts", "costs"));
}

TEST(ShopTexts, ATimedAdRemovalCountsItsDaysUp) {
    // Both arguments are in seconds, the end first and the present second. 90,000 s is a little
    // over one day and counts as 2, while exactly 7 x 86,400 s stays 7.
    EXPECT_EQ(RemainingAdRemovalDays(1000 + 90'000, 1000), 2);
    EXPECT_EQ(RemainingAdRemovalDays(1000 + 3'600, 1000), 1);
    EXPECT_EQ(RemainingAdRemovalDays(1000 + 7 * 86'400, 1000), 7);
}

}  // namespace
}  // namespace vantor::test
