// The front door to challenges, from the first word to a standing connection. Each job has a class of its own here.
//
//     sender                                     receiver
//     writes "challanging", or sends a push  ->  `RecievedChallange`; the player answers
//     sees that and starts to host           <-  moves to the sender's lobby if need be, and writes "accepted"
//     writes its join code                   ->  joins the relay
//                     `NetworkConnectionEstablished` on both sides
#pragma once

#include <memory>
#include <string>

#include "account/push/ChallengeNotification.h"
#include "base/Signal.h"
#include "engine/scene/GameEvent.h"
#include "online/ChallangeStatus.h"

namespace vantor {

class LobbyManager;
class RelayManager;
struct OnlineContext;

class ChallengeManager final : public Component, public ChallengeNotificationReceiver {
public:
    using ChallangeStatus = vantor::ChallangeStatus;
    using challangeStatusValues = vantor::challangeStatusValues;
    using ChallengeRequestResult = vantor::ChallengeRequestResult;
    using ChallengePushAllowanceInfo = vantor::ChallengePushAllowanceInfo;

    static constexpr double IncomingChallengePollSeconds = 1.0;

    ChallengeManager(SceneObject& object, const OnlineContext& online, LobbyManager& lobby, RelayManager& relay);
    ~ChallengeManager() override;

    // To a player of the current lobby. Gives whether the challenge was written.
    Task<bool> SendChallenge(std::string targetPlayerId, std::string targetName, std::string challengeId = "");
    // The prompt's answer: a bool, true to accept.
    void onChallangeUIAnswerRecieved(Component* sender, const EventData& data);
    Task<> AcceptChallenge();
    // Makes the player "available" again. Never fails; outside a lobby it does nothing.
    Task<> ResetMyChallangeStatus();

    // Both look at the local copy of the lobby.
    void CheckForIncomingChallenges();
    void CheckForAcceptedChallenges();

    // Every ordinary outcome is a result.
    Task<ChallengeRequestResult> RequestChallengeFromLeaderboardAsync(std::string receiverPlayerId,
                                                                      std::string receiverPlayerName);
    bool HasPendingOutgoingChallengeForPlayer(const std::string& playerId) const;
    bool IsChallengePushLimitReachedForLocalPlayer() const;
    ChallengePushAllowanceInfo GetChallengePushAllowanceInfoForLocalPlayer() const;
    void RefreshPushChallengeLimitUiState() const { onPushChallengeLimitUiState.Emit(); }

    Task<> HandleChallengePushNotificationOpenedAsync(PendingChallengeNotification challenge) override;
    void OnChallengePushAnswered(const std::string& challengeId, const std::string& status) override;

    ChallangeStatus myChallangeStatus;
    // Asks the leaderboard to look at its challenge buttons and its allowance label again.
    Signal<> onPushChallengeLimitUiState;

private:
    struct Jobs;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override { _incomingChallengePollingCoroutine.Stop(); }

    void FollowLobby();
    Routine checkForIncomingChallangesCoroutine(double waitTimeSeconds);

    std::unique_ptr<Jobs> jobs_;
    Routine _incomingChallengePollingCoroutine;
    Connection signedIn_;
};

}  // namespace vantor
