// Online play as it stands in the scene. Players meet in a lobby (lobby/), agree on a game through their lobby data or
// a push notification (challenge/), and are then connected as host and client (relay/).
#pragma once

#include "engine/scene/Component.h"
#include "online/OnlineContext.h"

namespace vantor {

class ChallengeManager;
class LobbyManager;
class RelayManager;

class OnlinePlay final : public Component {
public:
    // Adds the three managers as children of `object`.
    OnlinePlay(SceneObject& object, OnlineContext context);

    // Its `ports` may be connected at any time.
    OnlineContext context;
    RelayManager& relay;
    LobbyManager& lobby;
    ChallengeManager& challenge;
};

}  // namespace vantor
