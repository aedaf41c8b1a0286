// What the game needs of an in-app purchase store. A platform's store fills it; SandboxStoreFront is ours.
//
// The store answers through its listener, on the main loop. A purchase that the listener answers Pending stays
// unfinished until `ConfirmPendingPurchase`, and is delivered again at the store's next initialisation; one answered
// Complete is finished. A non-consumable keeps its receipt for good.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Signal.h"

namespace vantor {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = true;
    bool hasReceipt = false;
    // {"Store", "TransactionID", "Payload"} as JSON; for the sandbox the payload is {"json", "signature"}.
    std::string receipt;
    std::string transactionID;
    std::optional<ProductMetadata> metadata;
};

enum class PurchaseProcessingResult { Complete, Pending };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    UserCancelled,
    Unknown
};

const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

class StoreController {
public:
    virtual ~StoreController() = default;
    // Null for an id outside the catalogue.
    virtual const StoreProduct* WithID(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized(StoreController& controller) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) = 0;
};

// Why the store lost its connection to its services; a store may give no message.
struct StoreConnectionFailure {
    std::optional<std::string> message;
};

class StoreFront {
public:
    virtual ~StoreFront() = default;
    // Returns at once; the outcome goes to the listener, which must outlive the store front.
    virtual void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) = 0;

    // The store's connection to its services: made, and lost.
    Signal<> onConnected;
    Signal<const StoreConnectionFailure&> onDisconnected;
};

}  // namespace vantor
