/*
 * Builds the relay, lobby and challenge managers in that order, as the later ones take the earlier
 * ones.
 */
#include "online/OnlinePlay.h"

#include "engine/scene/SceneObject.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"

namespace vantor {

// The managers get the member `context`, since `given` has been moved from.
OnlinePlay::OnlinePlay(SceneObject& object, OnlineContext given)
    : Component(object),
      context(std::move(given)),
      relay(object.AddChild("RelayManager").Add<RelayManager>(context)),
      lobby(object.AddChild("LobbyManager").Add<LobbyManager>(context, relay)),
      challenge(object.AddChild("ChallengeManager").Add<ChallengeManager>(context, lobby, relay)) {}

}  // namespace vantor
