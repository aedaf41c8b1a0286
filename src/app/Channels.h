// Every event channel of the game, with what it carries. Bindings.cpp says who answers which.
#pragma once

#include "engine/scene/GameEvent.h"

namespace vantor {

struct Channels {
    // The match. These carry the GameModel* unless noted.
    GameEvent startMatchEvent, startGameEvent, startRoundEvent, startTrickEvent;
    GameEvent wonTrickEvent, wonRoundEvent, wonGameEvent, wonMatchEvent;
    GameEvent playedCardEvent, timeUpEvent;
    GameEvent playedBadCardEvent;  // the controller and the card's text
    GameEvent timeTickEvent;       // int: the seconds left
    GameEvent updateMessageBox;    // std::string: the info line

    // The player's requests.
    GameEvent cardClickedEvent;   // std::string: the card's name; the sender is the card
    GameEvent BetStartGameEvent;  // nothing: open the bet window
    GameEvent betSetStartGame;    // int: the bet
    GameEvent userInfoSetEvent;   // std::string: the new name
    GameEvent UIChallangeAnswer;  // bool: accepted

    // Start-up.
    GameEvent debugInfo, serverStatsLoaded, serverStatsError;   // std::string
    GameEvent notValidVersionEvent, newerVersionDetectedEvent;  // RemoteAppUpdateInfo

    // The screen; each carries the new value.
    GameEvent ScreenOrientationChangeEvent, ScreenResolutionChangeEvent, InputOrientationChangeEvent;

    // Online play.
    GameEvent PlayerJoinedEvent, PlayerLeftEvent;               // the lobby player
    GameEvent RecievedChallange, NetworkConnectionEstablished;  // ChallangeStatus
    GameEvent AcceptedChallenge, DeniedChallange;               // nothing
};

}  // namespace vantor
