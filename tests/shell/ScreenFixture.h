// The whole screen with nothing behind its ports, past the loading screen and the rules.
#pragma once

#include <gtest/gtest.h>

#include "engine/host/Driver.h"
#include "profile/ClientIdentityManager.h"
#include "shell/UIController.h"
#include "support/TestCanvas.h"
#include "widgets/Widgets.h"

namespace vantor::test {

class ScreenFixture : public testing::Test, public TestCanvas {
protected:
    ScreenFixture() {
        RunFrames();
        ui.SetUpUIForGameplay();
        player.Tap("MessageBox/onOkClick");
    }
    ~ScreenFixture() override { scene.Clear(); }

    // Everything that is raised on the channel from now on.
    template <class T>
    std::shared_ptr<std::vector<T>> Record(GameEvent& channel) {
        auto raised = std::make_shared<std::vector<T>>();
        scene.Root().Add<GameEventListener>(
            channel, [raised](Component*, const EventData& data) { raised->push_back(std::any_cast<T>(data)); });
        return raised;
    }

    GameEvent openBet, betPlaced, nameSet, challengeAnswered;
    ClientIdentityManager profile{runtime, device};
    UIController& ui = widgets::Layer()
                           .Build(canvas.object())
                           .object()
                           .Add<UIController>(profile, UIChannels{openBet, betPlaced, nameSet, challengeAnswered});
    Driver player{scene, device, [this](const auto& condition, double limit) { return RunUntil(condition, limit); }};
};

}  // namespace vantor::test
