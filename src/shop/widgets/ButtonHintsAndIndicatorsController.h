// The hint and the indicator-show buttons of a running game. Each shows how many the player owns, spends exactly one
// on a click, and only then lets the game help: once for each time the screen shows it, which it does at each of the
// player's turns.
#pragma once

#include <functional>

#include "base/Signal.h"
#include "engine/scene/Component.h"

namespace vantor {

class EconomyManager;
namespace ui {
class Label;
}

class ButtonHintsAndIndicatorsController final : public Component {
public:
    enum class ConsumableType { Hints = 0, IndicatorShows = 1 };

    // Answers the ui::Button on `object`.
    ButtonHintsAndIndicatorsController(SceneObject& object, EconomyManager& economy, ConsumableType type,
                                       ui::Label* availableHintsLabel);

    void OnHintButtonClicked() { OnButtonClickedAsync(); }
    void RefreshCountAsync() { RefreshCountAsyncTask(); }

    ConsumableType consumableType;
    ui::Label* availableHintsLabel;
    std::string emptyText = "0";
    // The game's help; called once the unit has been spent.
    std::function<void()> onHintAvailableClicked;

    int AvailableCount() const { return availableCount; }

private:
    void OnEnable() override;
    void OnDisable() override;
    Task<> RefreshCountAsyncTask();
    Task<> OnButtonClickedAsync();
    const char* DisplayName() const;

    EconomyManager& economy_;
    Connection click_, balancesUpdated_;
    std::int32_t availableCount = 0;
    bool isConsuming = false;
    bool helpedThisTurn_ = false;  // since the button was last shown
};

}  // namespace vantor
