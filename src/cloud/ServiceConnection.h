// A client's one connection to the server: calls, their answers, and events. Calls.h has the typed forms.
//
// It connects when a call needs it, and again after a break, as the same player. A call is sent once and never
// repeated; it fails with a wire::ServiceError when it is refused, when the connection breaks, or after the time-out.
// Answers and events are handled in the order in which the server sent them. A server that sends more than the game
// reads in a minute (wire/Limits.h) is cut off, and its calls fail as for a break.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "base/Allowance.h"
#include "base/JsonFwd.h"
#include "base/Signal.h"
#include "base/Task.h"
#include "wire/ServiceError.h"
#include "wire/Transport.h"

namespace vantor::cloud {

class ServiceConnection final : public TaskOwner {
public:
    ServiceConnection(Loop& loop, wire::Link& link);
    ~ServiceConnection();

    Task<Json> Call(const std::string& op, const Json& args);
    // A call whose outcome nobody learns. It keeps its place in the order of calls.
    void Notify(const std::string& op, const Json& args);
    Connection OnEvent(const std::string& event, std::function<void(const Json&)> handler);

    // The call that opens every later connection, to be the same player again.
    void SetGreeting(std::string op, const Json& args);
    // Connected, or on the way there.
    bool IsOpen() const { return channel_ != nullptr; }
    // Calls sent and not yet answered.
    bool HasCallsInFlight() const { return !pending_.empty(); }

    // The connection has ended, and with it whatever the server held for it. The argument says why.
    Signal<const std::string&> onDisconnected;
    // A new connection is signed in again. Comes before the answer to the call that opened it.
    Signal<> onReconnected;

private:
    struct Pending {
        CompletionSource<Json> answer;
        double deadline;
    };

    void Open();
    Task<Json> Send(const std::string& op, const Json& args);
    void Receive(const std::string& text);
    void Watch();
    void Flooded();
    void Drop(const wire::ServiceError& reason);

    wire::Link& link_;
    std::unique_ptr<wire::Channel> channel_;
    std::map<std::int64_t, Pending> pending_;
    std::map<std::string, Signal<const Json&>> events_;
    std::string greetingOp_;
    std::unique_ptr<Json> greetingArgs_;
    std::int64_t greetingId_ = 0;
    std::int64_t lastId_ = 0;
    double lastCall_ = 0;
    Connection watchTimer_;
    // What this server has sent lately; it outlasts a connection.
    Allowance bytesRead_;
    Allowance membersRead_;
};

}  // namespace vantor::cloud
