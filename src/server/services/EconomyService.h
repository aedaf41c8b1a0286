// Balances, inventory and purchases. A balance never goes below zero, and a purchase happens whole or not at all.
#pragma once

#include "server/ServerConfig.h"
#include "server/services/SandboxStore.h"

namespace vantor::server {

// The arguments of the two currency scripts, and their answer. An adjustment with a `settlementId` settles a game's
// bet: it is applied once however often it is sent, and a loss takes at most what the player has.
struct CurrencyChange {
    std::string currencyId;
    std::optional<int> amount;
    std::optional<int> value;
    std::optional<std::string> settlementId;
};
VANTOR_RECORD(CurrencyChange, currencyId, amount, value, settlementId)

struct CurrencyResult {
    std::string currencyId;
    std::int64_t newBalance = 0;
};
VANTOR_RECORD(CurrencyResult, currencyId, newBalance)

class EconomyService {
public:
    static constexpr int kMaxPageSize = wire::kMaxInventoryPageSize;
    static constexpr int kMaxInstances = wire::kMaxInventoryInstances;
    static constexpr int kMaxRedemptions = 10'000;
    static constexpr std::size_t kMaxSettlementIdBytes = 64;
    // A client retries its oldest unanswered settlement first, so a player's latest ones are all it can repeat.
    static constexpr int kKeptSettlements = 1'000;

    EconomyService(ServiceContext context, const EconomyConfig& config);

private:
    wire::EconomyConfiguration Configuration(const Caller&, const wire::GetEconomyConfiguration&);
    std::vector<wire::PlayerBalance> Balances(const Caller& caller, const wire::GetBalances&);
    wire::InventoryPage Inventory(const Caller& caller, const wire::GetInventory& request);
    void DeleteInstance(const Caller& caller, const wire::DeleteInventoryInstance& request);
    void Purchase(const Caller& caller, const wire::MakeVirtualPurchase& request);
    void Redeem(const Caller& caller, const wire::RedeemStorePurchase& request);
    CurrencyResult AdjustCurrency(const Caller& caller, const CurrencyChange& change);
    CurrencyResult SetCurrency(const Caller& caller, const CurrencyChange& change);
    CurrencyResult Settle(const std::string& playerId, const std::string& currencyId, const std::string& settlementId,
                          std::int64_t amount);

    std::int64_t Balance(const std::string& playerId, const std::string& currencyId);
    std::int64_t Add(const std::string& playerId, const std::string& currencyId, std::int64_t amount);
    void Grant(const std::string& playerId, const Amounts& rewards);

    Database& database_;
    const EconomyConfig& config_;
    SandboxStore store_;
};

}  // namespace vantor::server
