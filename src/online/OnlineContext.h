// What every class of online play works with.
#pragma once

#include <string>

#include "base/Log.h"
#include "base/Loop.h"
#include "online/OnlinePorts.h"

namespace vantor {

namespace cloud {
class Services;
}
class ClientIdentityManager;
class Device;
class GameEvent;
class PlayerAuthenticator;
class Preferences;
class PushNotificationRegistrationService;
struct ChallengePushRemoteConfig;

struct OnlineChannels {
    // A wire::LobbyPlayer, never the local one. A departure carries nothing when it is not known who left.
    GameEvent& PlayerJoinedEvent;
    GameEvent& PlayerLeftEvent;
    // A ChallangeStatus whose source is the challenger.
    GameEvent& RecievedChallange;
    // Nothing.
    GameEvent& AcceptedChallenge;
    // A ChallangeStatus whose source is the opponent, on both peers.
    GameEvent& NetworkConnectionEstablished;
};

struct OnlineContext {
    cloud::Services& services;
    const ClientIdentityManager& profile;
    Preferences& preferences;
    const Device& device;
    PlayerAuthenticator& authenticator;
    PushNotificationRegistrationService& push;
    const ChallengePushRemoteConfig& pushConfig;
    OnlineChannels channels;
    OnlinePorts ports;

    Loop& loop() const;
    const Log& log() const { return loop().log(); }
    // Empty before the sign-in.
    const std::string& PlayerId() const;
};

}  // namespace vantor
