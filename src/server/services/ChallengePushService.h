// Push delivery and the cloud module "ChallengePushModule". A challenge is stored until it expires, and reaches its
// receiver at once if they are connected and registered, or else at each registration until they have opened it.
//
// What a challenge says of its sender and its receiver comes from what the server holds of them, never from the
// request, and its id is the server's own, drawn from the secure random source: nobody can pass for somebody else
// or take the place of a challenge that they have not been told of.
#pragma once

#include <optional>
#include <string>
#include <unordered_set>

#include "server/core/ServiceContext.h"
#include "wire/messages/Push.h"

namespace vantor::server {

class AuthService;
class CloudSaveService;
class LobbyService;

class ChallengePushService {
public:
    static constexpr std::int64_t kValidSeconds = 15 * 60;
    // Counted over the challenges that have not expired. The daily allowance is the game's own rule.
    static constexpr std::int64_t kMaxPerSender = 20;
    // Only the newest are delivered at a registration.
    static constexpr std::int64_t kMaxWaiting = 10;
    static constexpr std::size_t kMaxTextBytes = 256;
    static constexpr std::size_t kMaxPlayersPerQuery = 500;

    ChallengePushService(ServiceContext context, AuthService& auth, CloudSaveService& cloudSave, LobbyService& lobbies);

private:
    std::string Register(const Caller& caller, const wire::RegisterForPush& request);
    wire::ChallengePushCreateResponse Create(const Caller& caller, const wire::CreateChallengeRequest& request);
    wire::PendingChallengeResponse GetPending(const Caller& caller, const wire::GetPendingChallengeRequest& request);
    wire::MarkChallengeConsumedResponse MarkConsumed(const Caller& caller, const wire::MarkChallengeConsumed& request);
    wire::PushAvailabilityResponse GetAvailability(const Caller& caller,
                                                   const wire::GetPushAvailabilityForPlayers& request);

    wire::PushAvailabilityPlayerResponse AvailabilityOf(const std::string& playerId);
    std::optional<std::string> IssuedToken(const std::string& playerId);
    std::string SavedText(const std::string& playerId, const std::string& key);
    std::string PublicNumber(const std::string& playerId, const std::string& key);
    std::optional<wire::PendingChallengeRecord> Find(const std::string& receiverId, const std::string& challengeId);
    bool Deliver(const wire::PendingChallengeRecord& challenge) const;
    void TellSender(const wire::PendingChallengeRecord& challenge) const;

    ServiceContext context_;
    AuthService& auth_;
    CloudSaveService& cloudSave_;
    LobbyService& lobbies_;
    // The players whose present connection has registered.
    std::unordered_set<std::string> listening_;
    Connection playerGone_;
};

}  // namespace vantor::server
