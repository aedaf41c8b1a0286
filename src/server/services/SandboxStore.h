// Stands in for a real store: signs a receipt for whoever asks, and tells its own receipts from forgeries.
//
// The signing key is made on the first start and never leaves the database.
#pragma once

#include "server/core/ServiceContext.h"
#include "wire/messages/Economy.h"

namespace vantor::server {

// What a receipt's purchase data says.
struct StoreOrder {
    std::string orderId;
    std::string productId;
    std::string playerId;
    std::int64_t purchaseTime = 0;
};
VANTOR_RECORD(StoreOrder, orderId, productId, playerId, purchaseTime)

class SandboxStore {
public:
    // A closed store signs nothing new; what it has signed stays good.
    SandboxStore(ServiceContext context, bool open);

    // Throws Forbidden unless this store signed exactly these bytes.
    StoreOrder Verify(const std::string& purchaseData, const std::string& signature) const;

private:
    wire::StoreReceipt Buy(const Caller& caller, const wire::BuyInSandboxStore& request);
    std::string Sign(const std::string& purchaseData) const;

    const Clock& clock_;
    bool open_;
    std::string key_;
};

}  // namespace vantor::server
