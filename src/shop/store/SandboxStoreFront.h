// Our own store front. Nothing is paid: a confirm-or-cancel sheet says so, and the server's sandbox store signs the
// receipt, which the economy service verifies when it redeems gold.
//
// Its connection to the services is the player's: it is made at sign-in and after each break, and lost at each break.
//
// A purchase is written to `store/sandbox.json` as soon as it is confirmed, so that one cut off at any step, before
// its receipt came or before the game finished it, is delivered again at the next start. A non-consumable keeps its
// receipt there for good.
#pragma once

#include <map>

#include "base/Record.h"
#include "engine/scene/Component.h"
#include "shop/store/StoreFront.h"

namespace vantor {

namespace cloud {
class Services;
}
namespace ui {
class Label;
}

struct SandboxPurchase {
    std::string productId;
    // Both empty while the receipt has not come.
    std::string transactionID;
    std::string receipt;
};
VANTOR_RECORD(SandboxPurchase, productId, transactionID, receipt)

struct SandboxStoreFile {
    std::vector<SandboxPurchase> pending;
    std::vector<SandboxPurchase> owned;
};
VANTOR_RECORD(SandboxStoreFile, pending, owned)

class SandboxStoreFront final : public Component, public StoreFront, public StoreController {
public:
    static constexpr const char* FileName = "store/sandbox.json";

    // Builds its sheet below `object`, which must be a block that covers the screen.
    SandboxStoreFront(SceneObject& object, cloud::Services& services);

    void Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) override;
    const StoreProduct* WithID(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    // The price texts of the sandbox, by product id.
    static const std::map<std::string, ProductMetadata>& Prices();

private:
    Task<> InitializeAsync();
    void SetConnected(bool connected, const std::string& reason = "");
    Task<> WaitForSignIn();
    Task<> BuyAsync(std::string productId);
    // Asks the server for the receipt of a purchase that has none yet. Nothing when it cannot be had now.
    Task<std::optional<SandboxPurchase>> FillReceipt(SandboxPurchase purchase);
    void Deliver(const SandboxPurchase& purchase);
    void Finish(const std::string& transactionID);
    void Answer(bool confirmed);
    SandboxStoreFile Load() const;
    void Save();

    cloud::Services& services_;
    StoreListener* listener_ = nullptr;
    std::map<std::string, StoreProduct> products_;
    SandboxStoreFile file_;
    bool ready_ = false;
    bool connected_ = false;
    Connection reconnected_, disconnected_;
    std::string asking_;  // the product that the sheet is about
    bool busy_ = false;
    SceneObject* sheet_ = nullptr;
    ui::Label* sheetProduct_ = nullptr;
    ui::Label* sheetPrice_ = nullptr;
};

}  // namespace vantor
