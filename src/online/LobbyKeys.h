// The keys and values that this game keeps in a lobby. Other clients read them, so their spelling stays as it is.
#pragma once

namespace vantor {

// Of the lobby itself; it also has `KeySourcePlatform`, `KeySourceLocale` and `KeyNetworkProtocol`.
inline constexpr auto KeyCreatorId = "creatorId";
inline constexpr auto KeyCreatorName = "creatorName";
inline constexpr auto KeyCreatorElo = "creatorElo";
inline constexpr auto KeyCreatorLevel = "creatorLevel";
inline constexpr auto KeyCreatorStatus = "creatorStatus";
inline constexpr auto KeyLobbyStatus = "lobbyStatus";

// Of each player, from joining on.
inline constexpr auto KeySourceStatus = "status";
inline constexpr auto KeySourcePlayerName = "sourcePlayerName";
inline constexpr auto KeySourceElo = "sourceElo";
inline constexpr auto KeySourceLevel = "sourceLevel";
inline constexpr auto KeySourceLocale = "locale";
inline constexpr auto KeySourcePlatform = "platform";
inline constexpr auto KeyNetworkProtocol = "netProto";
// Of a player who has sent a challenge.
inline constexpr auto KeyTargetPlayerId = "targetPlayerId";
inline constexpr auto KeySourceId = "sourceId";
inline constexpr auto KeyChallengeId = "challengeId";
// Of a player who hosts.
inline constexpr auto KEY_RELAYCODE = "relayCode";
inline constexpr auto KEY_RELAYWS = "relayWs";

inline constexpr auto StatusAvailable = "available";
inline constexpr auto StatusChallanged = "challanged";
inline constexpr auto StatusChallanging = "challanging";
inline constexpr auto StatusDenied = "denied";
inline constexpr auto StatusAccepted = "accepted";
inline constexpr auto StatusLoggedOut = "loggedOut";
inline constexpr auto StatusInProgress = "inProgress";

enum class challangeStatusValues { available, challanged, challanging, denied, accepted, loggedOut, inProgress };
enum class LobbyStatusValues { open, full, starting, inGame, closed };

constexpr const char* ToString(challangeStatusValues status) {
    constexpr const char* kNames[] = {StatusAvailable, StatusChallanged, StatusChallanging, StatusDenied,
                                      StatusAccepted,  StatusLoggedOut,  StatusInProgress};
    return kNames[static_cast<int>(status)];
}

constexpr const char* ToString(LobbyStatusValues status) {
    constexpr const char* kNames[] = {"open", "full", "starting", "inGame", "closed"};
    return kNames[static_cast<int>(status)];
}

}  // namespace vantor
