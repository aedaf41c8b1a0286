// A game controller on the real table, with nothing drawn.
#pragma once

#include <functional>
#include <utility>

#include "match/GameController.h"
#include "profile/ClientIdentity.h"
#include "rules/Levels.h"
#include "support/TestScene.h"
#include "table/BuildTable.h"
#include "table/DeckView.h"

namespace vantor::test {

class TestMatch : public TestScene {
public:
    explicit TestMatch(std::uint64_t seed = 1) : TestScene(seed) {
        profile.ELO = profile.ELOPvP32A = profile.ELO_Hard = profile.ELO_VeryHard = ClientIdentity::kStartingElo;
        profile.GoldOwned = ClientIdentity::kStartingGold;
        RunFrames();  // the table makes its cards
    }
    ~TestMatch() {
        loop.Close();
        scene.Clear();
    }

    void Listen(GameEvent& channel, CustomGameEvent response) {
        controller.object().Add<GameEventListener>(channel, std::move(response));
    }
    void On(GameEvent& channel, std::function<void()> action) {
        Listen(channel, [action = std::move(action)](Component*, const EventData&) { action(); });
    }

    void Start(int level) {
        controller.OnSetLevel(level);
        controller.startGameLoop();
    }
    bool RunToTheEnd() {
        return RunUntil([this] { return !controller.IsMatchRunning(); });
    }

    GameModel gm;
    ClientIdentity profile;
    MatchChannels channels;
    GameEvent cardClickedEvent;
    DeckView& table = BuildTable(scene.Root(), cardClickedEvent);
    GameController& controller = scene.AddObject("GameController").Add<GameController>(gm, table, profile, channels);
};

}  // namespace vantor::test
