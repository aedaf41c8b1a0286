// The channels on which a match reports what happens. Unless noted, the sender is the `GameController` and the data
// is the `GameModel*`.
#pragma once

#include <string>
#include <utility>

#include "engine/scene/GameEvent.h"

namespace vantor {

class GameController;

// The controller and the rejected card's name.
using BadCardData = std::pair<GameController*, std::string>;

struct MatchChannels {
    GameEvent startMatchEvent;
    GameEvent startGameEvent;      // also for a restored game
    GameEvent startRoundEvent;     // fresh rounds only
    GameEvent startTrickEvent;     // before each deal
    GameEvent playedCardEvent;     // the card lies on the table and the turn has passed
    GameEvent playedBadCardEvent;  // no sender; BadCardData
    GameEvent wonTrickEvent;       // before the cards move to their owner's pile
    GameEvent wonRoundEvent;
    GameEvent wonGameEvent;  // ratings and gold are settled
    GameEvent wonMatchEvent;
    GameEvent timeTickEvent;  // int: the seconds left on the move clock
    GameEvent timeUpEvent;
    GameEvent updateMessageBox;  // std::string: the info line
};

}  // namespace vantor
