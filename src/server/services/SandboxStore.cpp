/*
 * Signs purchase data with HMAC-SHA256 under a key kept in the database, and checks such
 * signatures when a receipt comes back.
 */
#include "server/services/SandboxStore.h"

#include "base/Crypto.h"

namespace vantor::server {
namespace {

constexpr std::size_t kMaxProductIdBytes = 128;

}  // namespace

SandboxStore::SandboxStore(ServiceContext context, bool open) : clock_(context.runtime.clock), open_(open) {
    context.database.Define("CREATE TABLE IF NOT EXISTS secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL)");
    // Takes effect on the first start only. Later the name is taken and the insert is ignored, so
    // receipts signed before a restart still verify.
    context.database.Execute("INSERT OR IGNORE INTO secrets VALUES ('store', ?)", ToHex(SecureRandomBytes(32)));
    key_ = context.database.FindText("SELECT value FROM secrets WHERE name = 'store'").value();
    context.dispatcher.Handle(*this, &SandboxStore::Buy);
}

StoreOrder SandboxStore::Verify(const std::string& purchaseData, const std::string& signature) const {
    // The signature is checked before the text is parsed, so only data that this store wrote is
    // read as an order.
    Require(EqualsInConstantTime(Sign(purchaseData), signature), ErrorCode::Forbidden,
            "The receipt's signature is not valid.");
    return FromJson<StoreOrder>(ParseJson(purchaseData));
}

wire::StoreReceipt SandboxStore::Buy(const Caller& caller, const wire::BuyInSandboxStore& request) {
    Require(open_, ErrorCode::Forbidden, "The sandbox store is closed.");
    Require(!request.productId.empty() && request.productId.size() <= kMaxProductIdBytes, ErrorCode::BadRequest,
            "The product id is not valid.");
    const StoreOrder order{"SANDBOX." + ToHex(SecureRandomBytes(12)), request.productId, caller.playerId,
                           ToUnixMilliseconds(clock_.UtcNow())};
    // The text that is signed is the text that is returned; writing the order out a second time
    // might give other bytes.
    const std::string purchaseData = DumpJson(ToJson(order));
    return {order.orderId, purchaseData, Sign(purchaseData)};
}

std::string SandboxStore::Sign(const std::string& purchaseData) const {
    return ToBase64(HmacSha256(key_, purchaseData));
}

}  // namespace vantor::server
