/*
 * Plays the store's part for the game and keeps its purchases in file_, which Save writes out
 * whole. A purchase runs from InitiatePurchase through the sheet to Answer, BuyAsync, FillReceipt
 * and Deliver, and ends in Finish, either at once or through ConfirmPendingPurchase.
 * InitializeAsync rejoins that path for whatever the file still lists as pending. busy_ admits one
 * purchase at a time from the sheet's opening on, and ready_ hides the products until the stored
 * receipts are in place.
 */
#include "shop/store/SandboxStoreFront.h"

#include <algorithm>

#include "base/Json.h"
#include "cloud/Services.h"
#include "engine/scene/Scene.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

const char* ProductTitle(const std::string& productId) {
    static const std::map<std::string, const char*> titles{
        {"com.brightdeck.remove_ads", "No ads, for good"},
        {"com.brightdeck.remove_ads_1w", "No ads for one week"},
        {"com.brightdeck.remove_ads_4w", "No ads for four weeks"},
        {"com.brightdeck.vantor.gold_small", "500 Gold"},
        {"com.brightdeck.vantor.gold_default", "1500 Gold"},
        {"com.brightdeck.vantor.gold_big", "4000 Gold"},
    };
    const auto found = titles.find(productId);
    return found == titles.end() ? "A product" : found->second;
}

// The payload becomes text before it goes into the envelope, so its JSON is nested as a string;
// IAPBootstrap's TryGetGooglePlayReceiptPayload parses the same two layers, outer first.
std::string Envelope(const wire::StoreReceipt& receipt) {
    const Json payload{{"json", receipt.purchaseData}, {"signature", receipt.signature}};
    return DumpJson(
        Json{{"Store", "SandboxStore"}, {"TransactionID", receipt.transactionId}, {"Payload", DumpJson(payload)}});
}

// An exception of another type does not count as a refusal, so FillReceipt keeps the purchase for
// another try.
bool IsRefusal(const std::exception& error) {
    const auto* service = dynamic_cast<const wire::ServiceError*>(&error);
    return service && !service->IsConnectionFailure();
}

}  // namespace

const char* ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case InitializationFailureReason::NoProductsAvailable:
            return "NoProductsAvailable";
        default:
            return "AppNotKnown";
    }
}

const char* ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return "PurchasingUnavailable";
        case PurchaseFailureReason::ExistingPurchasePending:
            return "ExistingPurchasePending";
        case PurchaseFailureReason::ProductUnavailable:
            return "ProductUnavailable";
        case PurchaseFailureReason::UserCancelled:
            return "UserCancelled";
        default:
            return "Unknown";
    }
}

// The shop shows the text, while the game reports the number as the cost, 4.99 as 499, so the two
// must change together. A product without an entry gets no metadata.
const std::map<std::string, ProductMetadata>& SandboxStoreFront::Prices() {
    static const std::map<std::string, ProductMetadata> prices{
        {"com.brightdeck.remove_ads", {"€4.99", 4.99, "EUR"}},
        {"com.brightdeck.remove_ads_1w", {"€0.99", 0.99, "EUR"}},
        {"com.brightdeck.remove_ads_4w", {"€2.49", 2.49, "EUR"}},
        {"com.brightdeck.vantor.gold_small", {"€0.99", 0.99, "EUR"}},
        {"com.brightdeck.vantor.gold_default", {"€2.49", 2.49, "EUR"}},
        {"com.brightdeck.vantor.gold_big", {"€4.99", 4.99, "EUR"}},
    };
    return prices;
}

// clang-format off
SandboxStoreFront::SandboxStoreFront(SceneObject& object, cloud::Services& services)
    : Component(object), services_(services) {
    using namespace widgets;
    Window({
        .title = "Sandbox store",
        .body = {
            Label().As("Product", sheetProduct_).Bold().FontSize(theme::kHeadingSize).Centered(),
            Label().As("Price", sheetPrice_).Tint(theme::GoldColor).FontSize(theme::kHeadingSize).Centered(),
            Label("This is a test store. No money is charged, whichever you choose.").Named("NoMoneyCharged")
                .Tint(theme::MutedTextColor).Centered(),
        },
        .footer = {
            Button("Cancel", [this] { Answer(false); }).Named("Cancel"),
            Button(icons::kCheck, "Confirm", [this] { Answer(true); }, Tone::Primary).Named("Confirm"),
        },
        .width = 420,
        .landscapeWidth = 480,
    }).Named("StoreSheet").Out(sheet_).Hidden().Build(object);
}
// clang-format on

void SandboxStoreFront::Initialize(std::vector<ProductDefinition> catalogue, StoreListener& listener) {
    listener_ = &listener;
    reconnected_ = services_.connection.onReconnected.Connect([this] { SetConnected(true); });
    disconnected_ =
        services_.connection.onDisconnected.Connect([this](const std::string& reason) { SetConnected(false, reason); });
    for (ProductDefinition& definition : catalogue) {
        StoreProduct product{.definition = definition};
        if (const auto price = Prices().find(definition.id); price != Prices().end()) product.metadata = price->second;
        products_[definition.id] = std::move(product);
    }
    InitializeAsync();
}

// Receipts come from the server, so the store opens once the player is signed in.
Task<> SandboxStoreFront::InitializeAsync() {
    co_await WaitForSignIn();
    SetConnected(true);
    file_ = Load();
    // Done before OnInitialized, because the listener asks there for the receipt of the permanent
    // ad removal.
    for (const SandboxPurchase& owned : file_.owned) {
        if (auto found = products_.find(owned.productId); found != products_.end()) {
            found->second.hasReceipt = true;
            found->second.receipt = owned.receipt;
            found->second.transactionID = owned.transactionID;
        }
    }
    // WithID gives null until this is set, so it must precede OnInitialized, where the listener
    // looks products up.
    ready_ = true;
    listener_->OnInitialized(*this);
    // Loops over a copy, because Deliver can erase entries through Finish and the list may change
    // while a receipt is awaited. An entry without a receipt was cut off before the server's
    // answer was stored, so the server is asked again.
    for (const SandboxPurchase& pending : std::vector(file_.pending)) {
        if (!pending.receipt.empty()) {
            Deliver(pending);
        } else if (const auto filled = co_await FillReceipt(pending)) {
            Deliver(*filled);
        }
    }
}

Task<> SandboxStoreFront::WaitForSignIn() {
    while (!services_.authentication.IsSignedIn()) co_await loop().DelayRealtime(0.5);
}

// A break is told once, however often the next attempts fail.
void SandboxStoreFront::SetConnected(bool connected, const std::string& reason) {
    // connected_ starts as false, so a break before the first connection is not reported, nor is a
    // second connect in a row.
    if (connected == connected_) return;
    connected_ = connected;
    if (connected) return onConnected.Emit();
    onDisconnected.Emit({reason.empty() ? std::nullopt : std::optional(reason)});
}

const StoreProduct* SandboxStoreFront::WithID(const std::string& productId) const {
    const auto found = products_.find(productId);
    return ready_ && found != products_.end() ? &found->second : nullptr;
}

void SandboxStoreFront::InitiatePurchase(const std::string& productId) {
    const StoreProduct* product = WithID(productId);
    if (!product || busy_) {
        // Deferred, so that the listener is not called from inside its own request. A busy store
        // gives that as the reason even for an unknown product, and the listener then gets null.
        loop().Defer([this, product,
                      reason = busy_ ? PurchaseFailureReason::ExistingPurchasePending
                                     : PurchaseFailureReason::ProductUnavailable] {
            listener_->OnPurchaseFailed(product, reason);
        });
        return;
    }
    busy_ = true;
    asking_ = productId;
    sheetProduct_->SetText(ProductTitle(productId));
    sheetPrice_->SetText(product->metadata ? product->metadata->localizedPriceString : "");
    sheet_->SetActive(true);
}

void SandboxStoreFront::Answer(bool confirmed) {
    // A second press after the sheet has closed must not buy again.
    if (!sheet_->IsActiveSelf()) return;
    sheet_->SetActive(false);
    if (confirmed) {
        BuyAsync(asking_);
        return;
    }
    // Cleared before the call, so that the listener can start another purchase from it.
    busy_ = false;
    listener_->OnPurchaseFailed(WithID(asking_), PurchaseFailureReason::UserCancelled);
}

Task<> SandboxStoreFront::BuyAsync(std::string productId) {
    // Needed on failure too; otherwise later purchases would be turned down as
    // ExistingPurchasePending.
    const auto done = Finally([this] { busy_ = false; });
    // Saved before the server is asked. The empty receipt marks an entry that InitializeAsync must
    // complete if the game stops here.
    file_.pending.push_back({productId, "", ""});
    Save();
    if (const auto filled = co_await FillReceipt(file_.pending.back())) Deliver(*filled);
}

// Takes the purchase by value: file_.pending may change during the wait, and a reference into it
// could dangle.
Task<std::optional<SandboxPurchase>> SandboxStoreFront::FillReceipt(SandboxPurchase purchase) {
    // Finds the entry again by content, since its position may have shifted. Unfilled entries of
    // one product are alike, so the first will do.
    const auto unfilled = [&](const SandboxPurchase& entry) {
        return entry.productId == purchase.productId && entry.receipt.empty();
    };
    try {
        const wire::StoreReceipt receipt = co_await services_.economy.BuyInSandboxStoreAsync(purchase.productId);
        purchase.transactionID = receipt.transactionId;
        purchase.receipt = Envelope(receipt);
        // The transaction id has to be in file_ before Deliver, because Finish looks the entry up
        // by it.
        if (auto entry = std::ranges::find_if(file_.pending, unfilled); entry != file_.pending.end()) *entry = purchase;
        Save();
        co_return purchase;
    } catch (const std::exception& error) {
        log().Warning("Sandbox store: no receipt for {}: {}", purchase.productId, error.what());
        // A refusal will not change; a connection that failed may work at the next start.
        if (IsRefusal(error)) {
            if (auto entry = std::ranges::find_if(file_.pending, unfilled); entry != file_.pending.end()) {
                file_.pending.erase(entry);
            }
            Save();
        }
        listener_->OnPurchaseFailed(WithID(purchase.productId), PurchaseFailureReason::PurchasingUnavailable);
    }
    co_return std::nullopt;
}

void SandboxStoreFront::Deliver(const SandboxPurchase& purchase) {
    const auto found = products_.find(purchase.productId);
    // A product that has left the catalogue cannot be delivered; left unfinished, it would come up
    // again at each start.
    if (found == products_.end()) {
        Finish(purchase.transactionID);
        return;
    }
    StoreProduct& product = found->second;
    product.hasReceipt = true;
    product.receipt = purchase.receipt;
    product.transactionID = purchase.transactionID;
    if (listener_->ProcessPurchase(product) == PurchaseProcessingResult::Complete) Finish(purchase.transactionID);
}

// The id comes from the product passed in, not from products_. The game hands over its own copy,
// so a later purchase of the same product does not change which one is finished.
void SandboxStoreFront::ConfirmPendingPurchase(const StoreProduct& product) {
    Finish(product.transactionID);
}

// A finished consumable leaves no receipt behind; a non-consumable keeps its own.
void SandboxStoreFront::Finish(const std::string& transactionID) {
    if (transactionID.empty()) return;  // a purchase whose receipt has not come yet
    const auto entry = std::ranges::find(file_.pending, transactionID, &SandboxPurchase::transactionID);
    if (entry == file_.pending.end()) return;
    const SandboxPurchase purchase = *entry;  // NOLINT(performance-unnecessary-copy-initialization): erased below
    file_.pending.erase(entry);
    const auto found = products_.find(purchase.productId);
    // The permanent ad removal moves from pending to owned and keeps its receipt. A gold pack just
    // leaves pending, and its product is cleared so that it no longer looks owned.
    if (found != products_.end() && found->second.definition.type == ProductType::NonConsumable) {
        file_.owned.push_back(purchase);
    } else if (found != products_.end()) {
        found->second.hasReceipt = false;
        found->second.receipt.clear();
        found->second.transactionID.clear();
    }
    Save();
}

// No file, as at a first start, gives empty lists, and so does one that fails to parse.
SandboxStoreFile SandboxStoreFront::Load() const {
    try {
        if (const auto text = runtime().files.Read(FileName)) return FromJson<SandboxStoreFile>(ParseJson(*text));
    } catch (const std::exception& error) {
        log().Error("Sandbox store: {} cannot be read, and its purchases are lost: {}", FileName, error.what());
    }
    return {};
}

// A failed write is logged and goes no further: the purchase carries on in this session, but the
// next start will not know of the change.
void SandboxStoreFront::Save() {
    try {
        runtime().files.Write(FileName, DumpJson(ToJson(file_)));
    } catch (const std::exception& error) {
        log().Error("Sandbox store: {} cannot be written: {}", FileName, error.what());
    }
}

}  // namespace vantor
