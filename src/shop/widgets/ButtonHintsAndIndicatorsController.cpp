#include "shop/widgets/ButtonHintsAndIndicatorsController.h"

#include "base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "shop/economy/EconomyManager.h"

namespace vantor {

ButtonHintsAndIndicatorsController::ButtonHintsAndIndicatorsController(SceneObject& object, EconomyManager& economy,
                                                                       ConsumableType type,
                                                                       ui::Label* availableHintsLabel)
    : Component(object), consumableType(type), availableHintsLabel(availableHintsLabel), economy_(economy) {
    if (auto* button = object.Get<ui::Button>()) click_ = button->onClick.Connect([this] { OnHintButtonClicked(); });
}

const char* ButtonHintsAndIndicatorsController::DisplayName() const {
    return consumableType == ConsumableType::IndicatorShows ? "IndicatorShows" : "hints";
}

// What the economy knows shows at once; the count that it reads follows.
void ButtonHintsAndIndicatorsController::OnEnable() {
    helpedThisTurn_ = false;
    balancesUpdated_ = economy_.OnBalancesUpdated.Connect([this] { RefreshCountAsync(); });
    const std::int32_t known =
        consumableType == ConsumableType::IndicatorShows ? economy_.IndicatorShowsCount() : economy_.HintsCount();
    if (availableHintsLabel && known >= 0) {
        availableCount = known;
        availableHintsLabel->SetText(std::to_string(known));
    }
    RefreshCountAsync();
}

void ButtonHintsAndIndicatorsController::OnDisable() {
    balancesUpdated_.Disconnect();
}

Task<> ButtonHintsAndIndicatorsController::RefreshCountAsyncTask() {
    if (!availableHintsLabel) co_return;
    try {
        availableCount = consumableType == ConsumableType::IndicatorShows
                             ? co_await economy_.GetIndicatorShowsCountAsync(false)
                             : co_await economy_.GetHintsCountAsync(false);
        availableHintsLabel->SetText(std::to_string(availableCount));
    } catch (const std::exception&) {
        availableCount = 0;
        availableHintsLabel->SetText(emptyText);
    }
}

// A spend that is still running takes no second click; a spend in flight ends even if the button is hidden. The help of
// one turn is bought once: the screen shows the button anew for each turn of the player's, and until then a second tap,
// however soon after the first, spends nothing.
Task<> ButtonHintsAndIndicatorsController::OnButtonClickedAsync() {
    if (isConsuming) co_return;
    if (availableCount <= 0) {
        log().Info("ButtonHintController: No {} available.", DisplayName());
        co_return;
    }
    if (helpedThisTurn_) {
        log().Info("ButtonHintController: The {} of this turn has been given already.", DisplayName());
        co_return;
    }
    isConsuming = true;
    const auto done = Finally([this] { isConsuming = false; });
    bool spent = false;
    try {
        spent = consumableType == ConsumableType::IndicatorShows ? co_await economy_.SpendOneIndicatorShowAsync()
                                                                 : co_await economy_.SpendOneHintAsync();
        if (!spent) log().Warning("ButtonHintController: Failed to consume {}.", DisplayName());
    } catch (const std::exception& error) {
        log().Error("ButtonHintController: Exception while consuming {}: {}", DisplayName(), error.what());
    }
    if (!spent) co_return;
    helpedThisTurn_ = true;
    availableCount = std::max(0, availableCount - 1);
    if (availableHintsLabel) availableHintsLabel->SetText(std::to_string(availableCount));
    if (onHintAvailableClicked) onHintAvailableClicked();
    RefreshCountAsync();
}

}  // namespace vantor
