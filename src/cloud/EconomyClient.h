// The signed-in player's currencies, inventory and purchases. A balance is changed directly through the scripts
// "adjustCurrency" and "setCurrency" of CloudFunctionsClient.
#pragma once

#include "base/Task.h"
#include "wire/messages/Economy.h"

namespace vantor::cloud {

class ServiceConnection;

class EconomyClient {
public:
    explicit EconomyClient(ServiceConnection& connection) : connection_(connection) {}

    Task<wire::EconomyConfiguration> GetConfigurationAsync();
    Task<std::vector<wire::PlayerBalance>> GetBalancesAsync();

    // At most 100 instances of one item. For the next page, `after` is the last instance id of this one, and
    // `pagesRead` counts the pages before: an honest server has no more pages than a player can own instances, so a
    // server that always says there is more is refused (LimitExceeded) instead of read for ever.
    Task<wire::InventoryPage> GetInventoryAsync(std::string inventoryItemId, int itemsPerPage, std::int64_t after = 0,
                                                int pagesRead = 0);
    Task<> DeleteInventoryInstanceAsync(std::int64_t instanceId);

    // Takes the costs and grants the rewards, or does neither (InsufficientFunds).
    Task<> MakeVirtualPurchaseAsync(std::string purchaseId);
    // A second redemption of a receipt is a Conflict whose message contains "already been redeemed".
    Task<> RedeemStorePurchaseAsync(wire::RedeemStorePurchase purchase);

    // For the store front that stands in for a real store: a signed receipt of any product, for this player only.
    Task<wire::StoreReceipt> BuyInSandboxStoreAsync(std::string productId);

private:
    ServiceConnection& connection_;
};

}  // namespace vantor::cloud
