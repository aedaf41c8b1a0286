// Currencies, inventory, purchases, and the sandbox store's receipts.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/Record.h"

namespace vantor::wire {

// So much of a currency or of an inventory item.
struct ResourceAmount {
    std::string resourceId;
    int amount = 0;
};
VANTOR_RECORD(ResourceAmount, resourceId, amount)

struct VirtualPurchaseDefinition {
    std::string id;
    std::vector<ResourceAmount> costs;
    std::vector<ResourceAmount> rewards;
};
VANTOR_RECORD(VirtualPurchaseDefinition, id, costs, rewards)

struct EconomyConfiguration {
    std::vector<std::string> currencies;
    std::vector<std::string> inventoryItems;
    std::vector<VirtualPurchaseDefinition> virtualPurchases;
};
VANTOR_RECORD(EconomyConfiguration, currencies, inventoryItems, virtualPurchases)

struct GetEconomyConfiguration {
    static constexpr auto kName = "economy.configuration";
    using Reply = EconomyConfiguration;
};
VANTOR_RECORD(GetEconomyConfiguration)

struct PlayerBalance {
    std::string currencyId;
    std::int64_t balance = 0;
};
VANTOR_RECORD(PlayerBalance, currencyId, balance)

struct GetBalances {
    static constexpr auto kName = "economy.balances";
    using Reply = std::vector<PlayerBalance>;
};
VANTOR_RECORD(GetBalances)

// One unit of an item.
struct InventoryInstance {
    std::string inventoryItemId;
    std::int64_t instanceId = 0;
};
VANTOR_RECORD(InventoryInstance, inventoryItemId, instanceId)

struct InventoryPage {
    // Oldest first.
    std::vector<InventoryInstance> items;
    bool hasNext = false;
};
VANTOR_RECORD(InventoryPage, items, hasNext)

// A player owns no more instances than this, of all items together, and gets no more than kMaxInventoryPageSize a page.
constexpr int kMaxInventoryInstances = 10'000;
constexpr int kMaxInventoryPageSize = 100;

struct GetInventory {
    static constexpr auto kName = "economy.inventory";
    using Reply = InventoryPage;
    std::string inventoryItemId;
    int limit = 20;
    // The last instance of the page before.
    std::int64_t after = 0;
};
VANTOR_RECORD(GetInventory, inventoryItemId, limit, after)

struct DeleteInventoryInstance {
    static constexpr auto kName = "economy.deleteInstance";
    using Reply = void;
    std::int64_t instanceId = 0;
};
VANTOR_RECORD(DeleteInventoryInstance, instanceId)

struct MakeVirtualPurchase {
    static constexpr auto kName = "economy.purchase";
    using Reply = void;
    std::string purchaseId;
};
VANTOR_RECORD(MakeVirtualPurchase, purchaseId)

struct RedeemStorePurchase {
    static constexpr auto kName = "economy.redeem";
    using Reply = void;
    std::string purchaseId;
    std::string purchaseData;
    std::string signature;
    // What the player paid, for the books: 199 and "EUR".
    int localCost = 0;
    std::string localCurrency;
};
VANTOR_RECORD(RedeemStorePurchase, purchaseId, purchaseData, signature, localCost, localCurrency)

struct StoreReceipt {
    std::string transactionId;
    // JSON text; the signature holds for exactly these bytes.
    std::string purchaseData;
    std::string signature;
};
VANTOR_RECORD(StoreReceipt, transactionId, purchaseData, signature)

struct BuyInSandboxStore {
    static constexpr auto kName = "sandboxStore.buy";
    using Reply = StoreReceipt;
    std::string productId;
};
VANTOR_RECORD(BuyInSandboxStore, productId)

}  // namespace vantor::wire
