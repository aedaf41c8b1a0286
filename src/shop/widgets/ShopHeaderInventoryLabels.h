// The shop's header: gold, hints, indicator shows and the ad removal, each an icon and a number. It follows every
// change of the economy while it is enabled.
#pragma once

#include <map>
#include <string>

#include "base/Signal.h"
#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

class EconomyManager;
class ClientIdentityManager;
namespace ui {
class Block;
class Label;
}  // namespace ui

class ShopHeaderInventoryLabels final : public Component {
public:
    struct InventoryLabel {
        SceneObject* ItemObject = nullptr;
        ui::Label* Amount = nullptr;
        ui::Block* Image = nullptr;
    };

    // The row is built in `inventoryLabelsRoot`, or else in the child "InventoryLabels".
    ShopHeaderInventoryLabels(SceneObject& object, EconomyManager& economy, const ClientIdentityManager& profile);

    void RefreshLabels();
    // "..." without a profile, "OK" for good, else the days left and "d".
    std::string GetAdsRemovalValue() const;

    SceneObject* inventoryLabelsRoot = nullptr;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void EnsureLabels();
    // In the order of the table: gold, hints, indicator shows, ads.
    void EnsureLabel(const std::string& key, const char* icon, Color tint);

    EconomyManager& economy_;
    const ClientIdentityManager& profile_;
    std::map<std::string, InventoryLabel> labels;
    Connection balancesUpdated_;
};

// Days of a timed ad removal that are left, rounded up; only while some are.
int RemainingAdRemovalDays(std::int64_t adsRemovedUntilUtc, std::int64_t nowUnixSeconds);

}  // namespace vantor
