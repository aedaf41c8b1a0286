/*
 * Sends events as notifications once the player is signed in and holds them in waiting_ until
 * then. The onSignedIn signal empties that list in the order of recording.
 */
#include "cloud/AnalyticsClient.h"

#include "cloud/AuthenticationClient.h"
#include "cloud/Calls.h"
#include "wire/messages/PlayerData.h"

namespace vantor::cloud {
namespace {

// Once this many events wait, newer ones are dropped and the oldest are kept.
constexpr std::size_t kMaxWaitingEvents = 100;

}  // namespace

struct AnalyticsClient::Event {
    wire::RecordEvent operation;
};

AnalyticsClient::AnalyticsClient(ServiceConnection& connection, AuthenticationClient& authentication)
    : connection_(connection), authentication_(authentication) {
    signedIn_ = authentication.onSignedIn.Connect([this] {
        // The list is emptied before sending. The signal can come again, as after a games sign-in,
        // and must not send the same events twice.
        for (const Event& event : std::exchange(waiting_, {})) Notify(connection_, event.operation);
    });
}

// Defined here because destroying waiting_ needs the complete Event, which the header only
// declares.
AnalyticsClient::~AnalyticsClient() = default;

void AnalyticsClient::RecordEvent(const std::string& name, const Json& parameters) {
    if (!collecting_) return;
    if (authentication_.IsSignedIn()) {
        Notify(connection_, wire::RecordEvent{name, parameters});
    } else if (waiting_.size() < kMaxWaitingEvents) {
        waiting_.push_back({{name, parameters}});
    }
}

}  // namespace vantor::cloud
