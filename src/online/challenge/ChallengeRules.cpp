/*
 * Pure functions that build challenge ids, compare protocol versions, assign relay roles and read
 * a host's relay data from a lobby. Absent players and lobbies are ordinary input.
 */
#include "online/challenge/ChallengeRules.h"

#include <cstdint>

#include "base/Text.h"
#include "base/TimeFormat.h"
#include "online/relay/NetworkGameProtocol.h"

namespace vantor {
namespace {

// FNV-1a without its sign bit.
std::uint32_t Hash(std::string_view text) {
    std::uint32_t hash = 2166136261;
    // The bytes are unsigned so that values above 127 are not sign-extended, and the product wraps
    // at 32 bits by definition.
    for (const unsigned char byte : text) hash = (hash ^ byte) * 16777619;
    return hash & 0x7fffffff;
}

std::optional<std::string> ProtocolOf(const wire::LobbyPlayer* player) {
    return player ? player->Value(KeyNetworkProtocol) : std::nullopt;
}

bool IsWebGL(const std::string& platform) {
    return Contains(platform, "WebGL");
}

}  // namespace

std::string CreateChallengeId(UtcTime now, const std::string& senderPlayerId, const std::string& receiverPlayerId) {
    return "challenge_" + FormatTime(now, "yyyyMMddHHmmssfff") + "_" +
           std::to_string(Hash(senderPlayerId + receiverPlayerId));
}

bool IsPlayerNetworkProtocolCompatible(const wire::LobbyPlayer* player) {
    return NetworkGameProtocol::IsCompatible(ProtocolOf(player).value_or(""));
}

std::string DescribeProtocolMismatch(const wire::LobbyPlayer* player) {
    return NetworkGameProtocol::DescribeMismatch(ProtocolOf(player));
}

RelayRoles ChooseRelayRoles(bool iAmChallenger, const std::string& myPlatform, const std::string& opponentPlatform) {
    const bool iAmWeb = IsWebGL(myPlatform);
    const bool opponentIsWeb = IsWebGL(opponentPlatform);
    // Both sides compute this with the roles swapped and must agree on one host. A web challenger
    // against a desktop opponent gets false, and the opponent gets true; with equal platforms the
    // challenger hosts.
    return {.iAmHost = iAmWeb == opponentIsWeb ? iAmChallenger : opponentIsWeb, .useWs = iAmWeb || opponentIsWeb};
}

std::optional<RelayMetadata> TryGetRelayMetadataFromLobby(const std::optional<wire::Lobby>& lobby,
                                                          const std::string& hostPlayerId) {
    const wire::LobbyPlayer* host = lobby ? lobby->FindPlayer(hostPlayerId) : nullptr;
    const std::string joinCode = host ? host->Value(KEY_RELAYCODE).value_or("") : "";
    if (joinCode.empty()) return std::nullopt;
    // A join code was found, so host is not null here. A missing KEY_RELAYWS counts as false.
    return RelayMetadata{joinCode, host->Value(KEY_RELAYWS) == "1"};
}

}  // namespace vantor
