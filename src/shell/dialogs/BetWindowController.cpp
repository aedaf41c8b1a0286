#include "shell/dialogs/BetWindowController.h"

#include "base/Log.h"
#include "base/Numbers.h"
#include "rules/Bets.h"
#include "shell/UIPorts.h"
#include "widgets/Widgets.h"

namespace vantor {

BetWindowController::BetWindowController(SceneObject& object, GameEvent& betSetStartGame, const UIPorts& ports)
    : Component(object), betSetStartGame(betSetStartGame), ports_(ports) {
    using namespace widgets;
    // clang-format off
    Window({
        .title = "Place your bet",
        .body = {
            Row({
                Icon(icons::kGold, 44),
                Label("0").As("betGoldAmount", betGoldAmount).FontSize(48).Bold().OneLine().Tint(theme::GoldColor),
            }).ContentX(Align::Center),
            Row({
                Button("Min", [this] { SetMinAmount(); }).Named("SetMinAmount"),
                Slider([this](float) { SetAmountFromSlider(); }).As("goldSLider", goldSLider),
                Button("Max", [this] { SetMaxAmount(); }).Named("SetMaxAmount"),
            }),
            Caption("Win the game and you gain this much gold; lose it and you pay.").Centered(),
        },
        .footer = {Button(icons::kPlay, "Bet and play", [this] { DoBet(); }, Tone::Primary).Named("DoBet")},
        .onClose = [&object] { object.SetActive(false); },
        .landscapeWidth = 520,
    }).Hidden().BuildOn(object);
    // clang-format on
}

// The balance here may be stale: another device of the player may have spent gold since. The offer is made again once
// the server has been asked, unless the balance was right.
void BetWindowController::Open() {
    object().SetActive(true);
    SetUp();
    OfferWhatTheServerHolds();
}

Routine BetWindowController::OfferWhatTheServerHolds() {
    const std::int64_t before = StakeBalance();
    co_await ports_.refreshGoldBalance();
    if (StakeBalance() != before) SetUp();
}

void BetWindowController::SetUp() {
    const BetLimits limits = BetLimitsFor(StakeBalance());
    goldSLider->SetMax(limits.maximum);
    goldSLider->SetMin(limits.minimum);
    Offer(limits.maximum * _betDefaultPerc);
}

std::int64_t BetWindowController::StakeBalance() const {
    return ports_.stakeBalance ? ports_.stakeBalance() : ports_.goldBalance();
}

void BetWindowController::SetMaxAmount() {
    Offer(goldSLider->Max());
}

void BetWindowController::SetMinAmount() {
    Offer(goldSLider->Min());
}

void BetWindowController::Offer(float amount) {
    goldSLider->SetValue(static_cast<float>(TruncateToInt(amount)));
    SetAmountFromSlider();
}

void BetWindowController::SetAmountFromSlider() {
    // A balance below zero puts the slider's maximum there too, and a negative bet would pay for losing.
    _goldBet = std::max(0, TruncateToInt(goldSLider->Value()));
    betGoldAmount->SetText(std::to_string(_goldBet));
}

void BetWindowController::DoBet() {
    log().Info("<color=yellow>GoldBet= {}", _goldBet);
    object().SetActive(false);
    betSetStartGame.Raise(this, _goldBet);
}

}  // namespace vantor
