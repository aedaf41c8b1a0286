/*
 * Wraps each request as a call of one function in the push module and unwraps the typed reply. The
 * public methods only build the request record; CallModule does the rest, and failures reach the
 * caller through the returned task.
 */
#include "cloud/ChallengePushClient.h"

#include "cloud/Calls.h"
#include "wire/messages/PlayerData.h"

namespace vantor::cloud {
namespace {

// Function is a request record that names its function in kFunction and its answer type in Reply.
// It is taken by value because the coroutine may outlive the reference or temporary that the
// caller passed.
template <class Function>
Task<typename Function::Reply> CallModule(ServiceConnection& connection, Function arguments) {
    const wire::CallFunction call{wire::kChallengePushModule, Function::kFunction, ToJson(arguments)};
    // The inner Call gives the function's result as plain JSON, which is then read as the Reply. A
    // result of the wrong shape therefore fails the task too.
    co_return FromJson<typename Function::Reply>(co_await Call(connection, call));
}

}  // namespace

Task<wire::ChallengePushCreateResponse> ChallengePushClient::CreateChallengeRequest(
    const wire::CreateChallengeRequest& request) {
    return CallModule(connection_, request);
}

Task<wire::PendingChallengeResponse> ChallengePushClient::GetPendingChallengeRequest(const std::string& challengeId) {
    return CallModule(connection_, wire::GetPendingChallengeRequest{challengeId});
}

Task<wire::MarkChallengeConsumedResponse> ChallengePushClient::MarkChallengeConsumed(const std::string& challengeId,
                                                                                     const std::string& status) {
    return CallModule(connection_, wire::MarkChallengeConsumed{challengeId, status});
}

Task<wire::PushAvailabilityResponse> ChallengePushClient::GetPushAvailabilityForPlayers(
    const std::vector<std::string>& playerIds) {
    return CallModule(connection_, wire::GetPushAvailabilityForPlayers{playerIds});
}

}  // namespace vantor::cloud
