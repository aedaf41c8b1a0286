// One offer of the shop: what it gives and what it costs. Packs bought with gold take both texts from the server's
// economy configuration, so that its prices and sizes show without a new build; gold packs show the store's price.
#pragma once

#include <string>

#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace vantor {

namespace cloud {
class Services;
}
class EconomyManager;
class IAPBootstrap;
namespace ui {
class Label;
}

class EconomyShopButton final : public Component {
public:
    enum class EconomyButtonType {
        BuyHintsSmall = 0,
        BuyHintsDefault = 1,
        BuyGoldSmall = 2,
        BuyGoldDefault = 3,
        BuyGoldBig = 4,
        BuyIndicatorSmall = 5,
        BuyIndicatorDefault = 6,
    };
    static constexpr int kWaitFrames = 300;

    EconomyShopButton(SceneObject& object, cloud::Services& services, EconomyManager& economy,
                      IAPBootstrap* iapBootstrap, EconomyButtonType type, ui::Label* amountLabel,
                      ui::Label* priceLabel);

    // The click of its pack.
    void Click();
    void BuyHintSmall();
    void BuyHintDefault();
    void BuyIndicatorSmall();
    void BuyIndicatorDefault();
    void BuyGoldSmall();
    void BuyGoldDefault();
    void BuyGoldBig();

    Task<> RefreshLabelsAsync();

    // Reading a definition of the configuration by a list of member names.
    static std::string GetFirstStringMember(const Json& record, std::initializer_list<const char*> names);
    static const Json* GetFirstEnumerableMember(const Json& record, std::initializer_list<const char*> names);
    static const Json* GetVirtualPurchasesEnumerable(const Json& result);
    static bool MemberNameMatches(const std::string& member, const std::string& wanted);
    static std::string PriceText(const Json& configuration, const std::string& purchaseId);
    static std::string RewardText(const Json& configuration, const std::string& purchaseId);

    ui::Label* priceLabel;
    ui::Label* amountLabel;
    EconomyButtonType economyButtonType;
    IAPBootstrap* iapBootstrap;
    // Tells the player when a purchase with gold failed; the shop's one notice line, shared by its offers.
    ui::Label* noticeLabel = nullptr;

    static constexpr const char* kPurchaseRefused =
        "The purchase did not go through. The shop shows what the server holds.";
    static constexpr const char* kPurchaseUnconfirmed =
        "The purchase could not be confirmed. The shop shows what the server holds.";
    static constexpr const char* kServerOutOfReach =
        "The purchase could not be confirmed, and the server is out of reach: the shop may show old values.";

private:
    void Start() override { RefreshLabelsAsync(); }
    void OnEnable() override;
    void OnDisable() override;
    Task<> Buy(std::string purchaseId);
    Task<> ShowWhatTheServerHolds(std::string purchaseId, std::int32_t ownedBefore);
    std::int32_t OwnedCount(const std::string& purchaseId) const;
    void Notify(const std::string& text);
    Task<bool> WaitUntilSignedInAsync();
    Task<> WaitUntilIapInitializedAsync();
    Task<std::string> GetVirtualPurchasePriceAsync(std::string purchaseId);
    Task<std::string> GetVirtualPurchaseRewardAmountAsync(std::string purchaseId);
    void BuyGold(void (IAPBootstrap::*buy)());

    cloud::Services& services_;
    EconomyManager& economy_;
    Connection iapInitialized_;
    bool isRefreshingLabels = false;
    bool isBuying = false;
};

}  // namespace vantor
