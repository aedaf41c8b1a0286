// The hint button of the HUD against the real server code.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "profile/ClientIdentityManager.h"
#include "shop/economy/EconomyManager.h"
#include "shop/widgets/ButtonHintsAndIndicatorsController.h"
#include "support/TestCanvas.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

// Drives a hint button on a test canvas against a test server with one player, checking label,
// help callback and server calls together. The fixture members are built in the order declared,
// since the profile takes the client's runtime and the economy takes the profile. Each test stocks
// hints through the economy, adds the controller to the button's object, emits clicks and lets
// time run with RunFor before it looks at the label.
class HintButton : public ::testing::Test, public TestCanvas {
protected:
    // This body runs before the members are destroyed, so the controller goes while the economy
    // and label it was given still exist.
    ~HintButton() override { scene.Clear(); }

    void Click() { button.onClick.Emit(); }

    TestServer server{*this};
    TestClient& anna = server.AddPlayer();
    ClientIdentityManager profile{anna.services.runtime, device};
    EconomyManager economy{anna.services, profile, [] { return nullptr; }};
    ui::Button& button = Add<ui::Button>(canvas);
    ui::Label& label = Add<ui::Label>(button);
    int helped = 0;
};

TEST_F(HintButton, AClickSpendsOneAndHelpsOnceAndAnEmptyButtonRefuses) {
    Await(economy.BuyHintSmallAsync());
    // The small package holds 4 hints, so three spends leave the 1 that the label must show.
    for (int i = 0; i < 3; ++i) Await(economy.SpendOneHintAsync());
    auto& hints = button.object().Add<ButtonHintsAndIndicatorsController>(
        economy, ButtonHintsAndIndicatorsController::ConsumableType::Hints, &label);
    hints.onHintAvailableClicked = [this] { ++helped; };
    RunFor(1);
    EXPECT_EQ(label.Text(), "1");

    Click();
    Click();
    RunFor(1);
    EXPECT_EQ(label.Text(), "0");
    EXPECT_EQ(helped, 1);
    Click();
    RunFor(1);
    EXPECT_EQ(helped, 1);
    EXPECT_TRUE(log.Has("ButtonHintController: No hints available."));
    // Three direct spends and one click make 4, so neither of the two later clicks sent a delete
    // to the server.
    EXPECT_EQ(anna.CountCalls("economy.deleteInstance"), 4);

    // A purchase made elsewhere shows without a click.
    Await(economy.BuyHintDefaultAsync());
    // The label was at 0 and the default package adds 10.
    RunFor(1);
    EXPECT_EQ(label.Text(), "10");
}

// A spend on the server is quicker than a second tap, and the help of one turn does not change with it.
TEST_F(HintButton, TwoQuickTapsSpendOneForTheTurnAndTheNextTurnMaySpendAgain) {
    Await(economy.BuyHintSmallAsync());
    auto& hints = button.object().Add<ButtonHintsAndIndicatorsController>(
        economy, ButtonHintsAndIndicatorsController::ConsumableType::Hints, &label);
    hints.onHintAvailableClicked = [this] { ++helped; };
    RunFor(1);
    Click();
    RunFor(0.026);
    Click();
    RunFor(1);
    EXPECT_EQ(helped, 1);
    EXPECT_EQ(label.Text(), "3");
    EXPECT_EQ(anna.CountCalls("economy.deleteInstance"), 1);

    // Switching the object off and on begins the next turn here. The click after it spends again,
    // 3 - 1 = 2.
    button.object().SetActive(false);
    button.object().SetActive(true);
    RunFor(1);
    Click();
    RunFor(1);
    EXPECT_EQ(helped, 2);
    EXPECT_EQ(label.Text(), "2");
}

}  // namespace
}  // namespace vantor::test
