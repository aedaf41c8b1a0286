// The window in which gold is staked on the next game. The bet that is placed is always the one shown.
#pragma once

#include <cstdint>

#include "base/Task.h"
#include "engine/scene/GameEvent.h"

namespace vantor {

struct UIPorts;
namespace ui {
class Label;
class Slider;
}  // namespace ui

class BetWindowController final : public Component {
public:
    // Builds the window on `object`.
    BetWindowController(SceneObject& object, GameEvent& betSetStartGame, const UIPorts& ports);

    // Shows the window with a fresh offer.
    void Open();
    void SetUp();
    void SetMaxAmount();
    void SetMinAmount();
    void SetAmountFromSlider();
    // Closes the window and asks for the game.
    void DoBet();

private:
    // The limits themselves are BetLimitsFor's, which the match applies too.
    static constexpr float _betDefaultPerc = 0.5F;

    // The balance the limits come from.
    std::int64_t StakeBalance() const;
    void Offer(float amount);
    Routine OfferWhatTheServerHolds();

    ui::Label* betGoldAmount = nullptr;
    ui::Slider* goldSLider = nullptr;
    GameEvent& betSetStartGame;
    const UIPorts& ports_;
    int _goldBet = 0;
};

}  // namespace vantor
