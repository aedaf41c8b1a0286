/*
 * Sends each economy request as one server call and returns its task. It holds no balances or
 * pages itself, so the caller carries the position in the inventory from one page to the next.
 */
#include "cloud/EconomyClient.h"

#include <fmt/format.h>

#include "cloud/Calls.h"

namespace vantor::cloud {

Task<wire::EconomyConfiguration> EconomyClient::GetConfigurationAsync() {
    return Call(connection_, wire::GetEconomyConfiguration{});
}

Task<std::vector<wire::PlayerBalance>> EconomyClient::GetBalancesAsync() {
    return Call(connection_, wire::GetBalances{});
}

// If a player could own 1000 instances, pages of 100 would give (1000 - 1) / 100 = 9: the call
// with pagesRead 9 may still fetch the tenth page, and 10 is refused. A page size below 1 skips
// the check, which also avoids dividing by zero, and goes to the server as it is.
Task<wire::InventoryPage> EconomyClient::GetInventoryAsync(std::string inventoryItemId, int itemsPerPage,
                                                           std::int64_t after, int pagesRead) {
    // Every page but the last is full.
    if (itemsPerPage >= 1 && pagesRead > (wire::kMaxInventoryInstances - 1) / itemsPerPage) {
        // The refusal is a failed task, not a thrown exception, so callers handle it like an error
        // from the server.
        const CompletionSource<wire::InventoryPage> refused;
        refused.TryFail(
            wire::ServiceError(wire::ErrorCode::LimitExceeded,
                               fmt::format("The server has more than {} pages of {}, more than a player can own.",
                                           pagesRead, inventoryItemId)));
        return refused.GetTask();
    }
    return Call(connection_, wire::GetInventory{std::move(inventoryItemId), itemsPerPage, after});
}

Task<> EconomyClient::DeleteInventoryInstanceAsync(std::int64_t instanceId) {
    return Call(connection_, wire::DeleteInventoryInstance{instanceId});
}

Task<> EconomyClient::MakeVirtualPurchaseAsync(std::string purchaseId) {
    return Call(connection_, wire::MakeVirtualPurchase{std::move(purchaseId)});
}

Task<> EconomyClient::RedeemStorePurchaseAsync(wire::RedeemStorePurchase purchase) {
    return Call(connection_, std::move(purchase));
}

Task<wire::StoreReceipt> EconomyClient::BuyInSandboxStoreAsync(std::string productId) {
    return Call(connection_, wire::BuyInSandboxStore{std::move(productId)});
}

}  // namespace vantor::cloud
