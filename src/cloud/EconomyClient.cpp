#include "cloud/EconomyClient.h"

#include "cloud/Calls.h"

namespace vantor::cloud {

Task<wire::EconomyConfiguration> EconomyClient::GetConfigurationAsync() {
    return Call(connection_, wire::GetEconomyConfiguration{});
}

Task<std::vector<wire::PlayerBalance>> EconomyClient::GetBalancesAsync() {
    return Call(connection_, wire::GetBalances{});
}

Task<wire::InventoryPage> EconomyClient::GetInventoryAsync(std::string inventoryItemId, int itemsPerPage,
                                                           std::int64_t after) {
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
