// The local player's challenge state, which all the jobs of the challenge manager share, and its reset.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/Task.h"
#include "online/ChallangeStatus.h"
#include "online/OnlineContext.h"
#include "wire/Lobby.h"

namespace vantor {

class Component;
class LobbyManager;
class RelayManager;

inline constexpr auto kChallengeUnavailableTitle = "Challenge unavailable";
inline constexpr auto kChallengeFailedTitle = "Challenge failed";
inline constexpr auto kAlreadyInGameMessage =
    "You are already in a network game. Finish the current game before accepting another challenge.";
inline constexpr auto kChallengerLobbyGoneMessage =
    "This challenge cannot be accepted because the challenger lobby is no longer available.";

class ChallengeState final : public TaskOwner {
public:
    static constexpr std::size_t MaxLobbyPlayerDataPropertiesPerUpdate = 10;

    ChallengeState(Component& manager, const OnlineContext& online, LobbyManager& lobby, RelayManager& relay,
                   ChallangeStatus& myChallangeStatus);

    // Makes the local record that of a challenge sent from the current lobby, if there is one.
    void BeginOutgoing(const std::string& targetPlayerId, const std::string& targetName,
                       const std::string& challengeId);
    void RaiseRecievedChallange() const;

    // Makes the player "available" again, in the lobby and then here. Outside a lobby it does nothing. After a failed
    // request, which is logged, the local state stays as it was, and the reset is tried again in the background until
    // it lands, the player is in another lobby, or the player has sent, answered or accepted a newer challenge.
    Task<> ResetMyChallangeStatus();
    // Forgets the challenge of a lobby that the player has left or lost, writing nothing. A push challenge that waits
    // in the challenger's lobby may still be accepted and stays.
    void ForgetChallengeOfLobby(const std::string& lobbyId);
    // Gives whether it did.
    Task<bool> ResetChallengeStatusIfRelevantPlayerMissingAsync(wire::Lobby lobby, std::string reason);
    // `context` labels the log line. Failures reach the caller.
    Task<> UpdateMyLobbyPlayerDataAsync(std::string lobbyId, wire::LobbyDataUpdate data, std::string context);

    // Also while a connection is still being set up.
    bool IsNetworkGameAlreadyActive() const;
    void ShowSmallMessageBox(const std::string& title, const std::string& message) const;

    static constexpr double kResetRetryFirstSeconds = 2;
    static constexpr double kResetRetryLongestSeconds = 30;

    // Who raises the channels.
    Component& manager;
    const OnlineContext& online;
    LobbyManager& lobby;
    RelayManager& relay;

    ChallangeStatus& myChallangeStatus;
    // What the connection event will say about the opponent.
    ChallangeStatus _networkOpponentStatus;
    // "source->target" of the last live challenge that was prompted, so that it is prompted only once.
    std::optional<std::string> _lastRaisedFromSourceId;
    bool _networkConnectionEstablishedRaised = false;

private:
    // A reset that has yet to land: where, and for which record.
    struct DueReset {
        std::string lobbyId;
        ChallangeStatus record;
    };

    // Gives whether it landed. Changes nothing here.
    Task<bool> TryResetIn(std::string lobbyId);
    void ForgetChallenge();
    Task<> RetryResetAsync();
    bool IsResetDue() const;
    // Empties the local record; a question that is still open is closed with it, since its Accept would find nothing.
    void ClearMyChallangeStatus();

    std::optional<DueReset> dueReset_;
    Task<> resetRetry_;
};

}  // namespace vantor
