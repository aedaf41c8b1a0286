/*
 * Answers a player's requests about balances, inventory and purchases, with the config as price
 * list and the database as the record. Amounts move through two helpers: Add changes one balance
 * and throws rather than go below zero, and Grant hands out rewards, through Add or as inventory
 * rows. Work of several steps runs inside Transact, so that a throw halfway leaves none of it
 * behind. Balance has to come before a write to a balance, because it creates the row that Add
 * updates.
 */
#include "server/services/EconomyService.h"

#include <algorithm>

namespace vantor::server {
namespace {

// Bounds the client's own text that Redeem stores with a redemption. Three-letter codes such as
// EUR fit.
constexpr std::size_t kMaxCurrencyCodeBytes = 8;

std::vector<wire::ResourceAmount> Listed(const Amounts& amounts) {
    std::vector<wire::ResourceAmount> list;
    for (const auto& [id, amount] : amounts) list.push_back({id, amount});
    return list;
}

// Gives a reference into the config's map rather than a copy, so the map must outlive its use. An
// id that is not defined ends in NotFound with the caller's text.
template <class Definition>
const Definition& Defined(const std::map<std::string, Definition>& definitions, const std::string& id,
                          std::string_view refusal) {
    Require(definitions.contains(id), ErrorCode::NotFound, refusal);
    return definitions.at(id);
}

}  // namespace

EconomyService::EconomyService(ServiceContext context, const EconomyConfig& config)
    : database_(context.database), config_(config), store_(context, config.sandboxStore) {
    // AUTOINCREMENT: a late second delete of an instance must not hit a new one that was given its id.
    database_.Define(R"(
        CREATE TABLE IF NOT EXISTS balances (
            player TEXT NOT NULL, currency TEXT NOT NULL, balance INTEGER NOT NULL,
            PRIMARY KEY (player, currency)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS inventory (
            id INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, item TEXT NOT NULL);
        CREATE INDEX IF NOT EXISTS inventory_by_player ON inventory (player, item);
        CREATE TABLE IF NOT EXISTS redemptions (
            player TEXT NOT NULL, order_id TEXT NOT NULL, purchase TEXT NOT NULL, cost INTEGER NOT NULL,
            currency TEXT NOT NULL, PRIMARY KEY (player, order_id)) WITHOUT ROWID;
        CREATE TABLE IF NOT EXISTS settlements (
            seq INTEGER PRIMARY KEY AUTOINCREMENT, player TEXT NOT NULL, settlement TEXT NOT NULL,
            UNIQUE (player, settlement)))");
    Dispatcher& dispatcher = context.dispatcher;
    dispatcher.Handle(*this, &EconomyService::Configuration);
    dispatcher.Handle(*this, &EconomyService::Balances);
    dispatcher.Handle(*this, &EconomyService::Inventory);
    dispatcher.Handle(*this, &EconomyService::DeleteInstance);
    dispatcher.Handle(*this, &EconomyService::Purchase);
    dispatcher.Handle(*this, &EconomyService::Redeem);
    // The two currency scripts are reached by name and share one argument type; the handlers above
    // have a wire request type of their own.
    dispatcher.HandleFunction("", "adjustCurrency", *this, &EconomyService::AdjustCurrency);
    dispatcher.HandleFunction("", "setCurrency", *this, &EconomyService::SetCurrency);
}

wire::EconomyConfiguration EconomyService::Configuration(const Caller&, const wire::GetEconomyConfiguration&) {
    wire::EconomyConfiguration result{.inventoryItems = config_.inventoryItems};
    // Clients get the ids alone. The starting amounts stay here and show up through Balances.
    for (const auto& [id, initial] : config_.currencies) result.currencies.push_back(id);
    for (const auto& [id, purchase] : config_.virtualPurchases) {
        result.virtualPurchases.push_back({id, Listed(purchase.costs), Listed(purchase.rewards)});
    }
    return result;
}

// Reading can write: a currency the player has not met yet gets its row, with the starting
// balance, on this first look.
std::vector<wire::PlayerBalance> EconomyService::Balances(const Caller& caller, const wire::GetBalances&) {
    std::vector<wire::PlayerBalance> balances;
    for (const auto& [id, initial] : config_.currencies) balances.push_back({id, Balance(caller.playerId, id)});
    return balances;
}

wire::InventoryPage EconomyService::Inventory(const Caller& caller, const wire::GetInventory& request) {
    Require(request.limit >= 1 && request.limit <= kMaxPageSize, ErrorCode::BadRequest, "A page has 1 to 100 items.");
    // Pages continue after the last id seen instead of at an offset, so items deleted between two
    // requests do not shift the next page.
    Rows rows = database_.Query("SELECT id FROM inventory WHERE player = ? AND item = ? AND id > ? ORDER BY id",
                                caller.playerId, request.inventoryItemId, request.after);
    wire::InventoryPage page;
    // Next runs before the size check, so one row beyond the page is looked at. With a limit of 2
    // and 3 rows, the third Next sets hasNext and the size check then ends the loop; with exactly
    // 2 rows it returns false.
    while ((page.hasNext = rows.Next()) && std::ssize(page.items) < request.limit) {
        page.items.push_back({request.inventoryItemId, rows.Integer(0)});
    }
    return page;
}

void EconomyService::DeleteInstance(const Caller& caller, const wire::DeleteInventoryInstance& request) {
    // The owner is part of the condition, so another player's instance gets the same answer as one
    // that does not exist. A repeated delete gets it too.
    const int deleted =
        database_.Execute("DELETE FROM inventory WHERE id = ? AND player = ?", request.instanceId, caller.playerId);
    Require(deleted == 1, ErrorCode::NotFound, "The player owns no such item.");
}

void EconomyService::Purchase(const Caller& caller, const wire::MakeVirtualPurchase& request) {
    const auto& purchase = Defined(config_.virtualPurchases, request.purchaseId, "There is no such purchase.");
    database_.Transact([&] {
        // Costs go first, so a reward cannot help to pay for itself: with a balance of 5, a cost
        // of 10 and a reward of 20 in the same currency are refused.
        for (const auto& [currencyId, cost] : purchase.costs) Add(caller.playerId, currencyId, -cost);
        Grant(caller.playerId, purchase.rewards);
    });
}

void EconomyService::Redeem(const Caller& caller, const wire::RedeemStorePurchase& request) {
    const auto& purchase = Defined(config_.realMoneyPurchases, request.purchaseId, "There is no such purchase.");
    Require(request.localCurrency.size() <= kMaxCurrencyCodeBytes, ErrorCode::BadRequest, "Not a currency code.");
    const StoreOrder order = store_.Verify(request.purchaseData, request.signature);
    // These two checks tie the order to this player and to the product that the config names for
    // the purchase. Without the second, a receipt for a cheap product could claim a dear one.
    Require(order.playerId == caller.playerId, ErrorCode::Forbidden, "The receipt belongs to another player.");
    Require(order.productId == purchase.productId, ErrorCode::Forbidden, "The receipt is for another product.");
    database_.Transact([&] {
        // The primary key of player and order id makes a second redemption insert nothing, so
        // added is 0 and no reward follows.
        const int added =
            database_.Execute("INSERT OR IGNORE INTO redemptions VALUES (?, ?, ?, ?, ?)", caller.playerId,
                              order.orderId, request.purchaseId, request.localCost, request.localCurrency);
        Require(added == 1, ErrorCode::Conflict, "The receipt has already been redeemed.");
        // The count includes the row just inserted: the 10,000th redemption passes, and the next
        // one throws, which takes its row back out.
        Require(database_.FindInteger("SELECT count(*) FROM redemptions WHERE player = ?", caller.playerId) <=
                    kMaxRedemptions,
                ErrorCode::LimitExceeded, "The player has made too many purchases.");
        Grant(caller.playerId, purchase.rewards);
    });
}

CurrencyResult EconomyService::AdjustCurrency(const Caller& caller, const CurrencyChange& change) {
    Require(change.amount.has_value(), ErrorCode::BadRequest, "The amount is missing.");
    // With a settlement id a repeat changes nothing and a loss is capped. Without one, each call
    // counts, and a loss larger than the balance is refused.
    if (change.settlementId) return Settle(caller.playerId, change.currencyId, *change.settlementId, *change.amount);
    return {change.currencyId, Add(caller.playerId, change.currencyId, *change.amount)};
}

// A repeat answers with the balance as it is now, which is what the client mirrors.
CurrencyResult EconomyService::Settle(const std::string& playerId, const std::string& currencyId,
                                      const std::string& settlementId, std::int64_t amount) {
    Require(!settlementId.empty() && settlementId.size() <= kMaxSettlementIdBytes, ErrorCode::BadRequest,
            "Not a settlement id.");
    std::int64_t balance = 0;
    database_.Transact([&] {
        // Read before the insert, so that a repeat has a balance to answer with and an unknown
        // currency is refused before the id is recorded.
        balance = Balance(playerId, currencyId);
        const int added = database_.Execute("INSERT OR IGNORE INTO settlements (player, settlement) VALUES (?, ?)",
                                            playerId, settlementId);
        if (added == 0) return;
        // Caps a loss at the balance: with 30 left, an amount of -50 becomes max(-50, -30) = -30
        // and the balance ends at 0. A gain passes unchanged.
        balance = Add(playerId, currencyId, std::max(amount, -balance));
        // The offset skips the newest 1,000 rows, and the row after them and older ones go. With
        // no more than 1,000 the subquery is NULL, the comparison matches nothing, and nothing is
        // deleted.
        database_.Execute(
            "DELETE FROM settlements WHERE player = ? AND seq <= "
            "(SELECT seq FROM settlements WHERE player = ? ORDER BY seq DESC LIMIT 1 OFFSET ?)",
            playerId, playerId, kKeptSettlements);
    });
    return {currencyId, balance};
}

CurrencyResult EconomyService::SetCurrency(const Caller& caller, const CurrencyChange& change) {
    // A missing value counts as -1, so one test covers both cases.
    Require(change.value.value_or(-1) >= 0, ErrorCode::BadRequest, "The value is missing or negative.");
    // Set is done as an adjustment: from 100 to 250 adds 150. The sum is the requested value,
    // which is not negative, so Add accepts it.
    const std::int64_t difference = *change.value - Balance(caller.playerId, change.currencyId);
    return {change.currencyId, Add(caller.playerId, change.currencyId, difference)};
}

// The starting balance is stored when it is first seen, so a later change of the config touches new players only.
std::int64_t EconomyService::Balance(const std::string& playerId, const std::string& currencyId) {
    const int initial = Defined(config_.currencies, currencyId, "There is no such currency.");
    const auto stored =
        database_.FindInteger("SELECT balance FROM balances WHERE player = ? AND currency = ?", playerId, currencyId);
    if (!stored) database_.Execute("INSERT INTO balances VALUES (?, ?, ?)", playerId, currencyId, initial);
    return stored.value_or(initial);
}

std::int64_t EconomyService::Add(const std::string& playerId, const std::string& currencyId, std::int64_t amount) {
    // Balance also makes sure that the row exists; without it the UPDATE below would match nothing
    // for a new player.
    const std::int64_t balance = Balance(playerId, currencyId) + amount;
    Require(balance >= 0, ErrorCode::InsufficientFunds, "The player has too little " + currencyId + ".");
    database_.Execute("UPDATE balances SET balance = ? WHERE player = ? AND currency = ?", balance, playerId,
                      currencyId);
    return balance;
}

// Must run inside the caller's transaction, since a later reward can fail after earlier ones are
// written. An id that is not a currency is taken as an item.
void EconomyService::Grant(const std::string& playerId, const Amounts& rewards) {
    for (const auto& [id, amount] : rewards) {
        if (config_.currencies.contains(id)) {
            Add(playerId, id, amount);
            continue;
        }
        // Counts the player's instances of all items together, anew for each reward, so that items
        // granted earlier in this loop are included.
        const auto owned = database_.FindInteger("SELECT count(*) FROM inventory WHERE player = ?", playerId).value();
        Require(owned + amount <= kMaxInstances, ErrorCode::LimitExceeded, "The player's inventory is full.");
        // One row per piece, as each instance has its own id and is deleted singly.
        for (int i = 0; i < amount; ++i) {
            database_.Execute("INSERT INTO inventory (player, item) VALUES (?, ?)", playerId, id);
        }
    }
}

}  // namespace vantor::server
