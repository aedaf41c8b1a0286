// Hands events to the server, which stores them. Nothing waits for it, and an event that does not arrive is lost.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/JsonFwd.h"
#include "base/Signal.h"

namespace vantor::cloud {

class AuthenticationClient;
class ServiceConnection;

class AnalyticsClient {
public:
    AnalyticsClient(ServiceConnection& connection, AuthenticationClient& authentication);
    ~AnalyticsClient();

    // Events recorded before this call are discarded.
    void StartDataCollection() { collecting_ = true; }
    bool IsCollecting() const { return collecting_; }

    // `parameters` is a JSON object. Before sign-in a limited number of events wait for it.
    void RecordEvent(const std::string& name, const Json& parameters);

private:
    struct Event;

    ServiceConnection& connection_;
    AuthenticationClient& authentication_;
    std::vector<Event> waiting_;
    Connection signedIn_;
    bool collecting_ = false;
};

}  // namespace vantor::cloud
