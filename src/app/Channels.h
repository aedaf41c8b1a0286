// Every event channel of the game, with what it carries. Bindings.cpp says who answers which.
#pragma once

#include "engine/scene/GameEvent.h"
#include "match/MatchChannels.h"

namespace vantor {

// The channels of the match are in the base.
struct Channels : MatchChannels {
    // The player's requests.
    GameEvent cardClickedEvent;   // std::string: the card's name; the sender is the card
    GameEvent BetStartGameEvent;  // nothing: open the bet window
    GameEvent betSetStartGame;    // int: the bet
    GameEvent userInfoSetEvent;   // std::string: the new name
    GameEvent UIChallangeAnswer;  // bool: accepted

    // Start-up.
    GameEvent debugInfo, serverStatsLoaded, serverStatsError;   // std::string
    GameEvent notValidVersionEvent, newerVersionDetectedEvent;  // RemoteAppUpdateInfo
    GameEvent identityUploaded;                                 // nothing

    // The screen; each carries the new value.
    GameEvent ScreenOrientationChangeEvent, ScreenResolutionChangeEvent, InputOrientationChangeEvent;

    // Online play.
    GameEvent PlayerJoinedEvent, PlayerLeftEvent;               // the lobby player
    GameEvent RecievedChallange, NetworkConnectionEstablished;  // ChallangeStatus
    GameEvent AcceptedChallenge, DeniedChallange;               // nothing
};

}  // namespace vantor
