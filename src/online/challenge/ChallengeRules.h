// Small facts about challenges that need no state.
#pragma once

#include <optional>
#include <string>

#include "base/Clock.h"
#include "wire/Lobby.h"

namespace vantor {

// "challenge_20240305070809012_1294271946". Every reader takes it as an opaque text.
std::string CreateChallengeId(UtcTime now, const std::string& senderPlayerId, const std::string& receiverPlayerId);

// Both take null for a player who is not there.
bool IsPlayerNetworkProtocolCompatible(const wire::LobbyPlayer* player);
std::string DescribeProtocolMismatch(const wire::LobbyPlayer* player);

struct RelayRoles {
    bool iAmHost = false;
    bool useWs = false;
};

// The challenger hosts, unless only the challenger runs on the web. WebSockets are used when either side does.
RelayRoles ChooseRelayRoles(bool iAmChallenger, const std::string& myPlatform, const std::string& opponentPlatform);

struct RelayMetadata {
    std::string joinCode;
    bool hostWs = false;
};

// Nothing until the host has published a join code.
std::optional<RelayMetadata> TryGetRelayMetadataFromLobby(const std::optional<wire::Lobby>& lobby,
                                                          const std::string& hostPlayerId);

}  // namespace vantor
