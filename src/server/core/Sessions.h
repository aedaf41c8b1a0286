// The open connections and who is on each: reads requests, sends answers and events, and notices who has gone.
//
// A player has one connection; signing in on another ends the first. A connection that does not sign in soon is
// closed, and one that asks too much, alone or with the others from its address, is refused for a while.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "base/Runtime.h"
#include "server/ServerConfig.h"
#include "server/core/Allowance.h"
#include "server/core/Dispatcher.h"

namespace vantor::server {

class Sessions {
public:
    Sessions(Runtime runtime, const Dispatcher& dispatcher, const ServiceLimits& limits);

    void Accept(std::unique_ptr<wire::Channel> channel);
    void SignIn(SessionId id, const std::string& playerId);

    bool IsConnected(const std::string& playerId) const { return byPlayer_.contains(playerId); }
    // The connection's address (see ServiceLimits); empty when it has none or is gone.
    std::string AddressOf(SessionId id) const;
    // Counts a request from the address, a web request too, against what it may ask; false when it has asked too
    // much lately. Always true without an address.
    bool TakeFromAddress(const std::string& address);

    // A call whose work grows with what it names or gives counts as more than one request: as so many more as it
    // costs the server in plain requests, against its connection's allowance and its address's, so that many players
    // of one address share what one address may cost. Refused with TooManyRequests, taking nothing, when either has
    // not that much left.
    void Charge(const Caller& caller, double requests);

    // False when the player is not connected. An event sent by a handler arrives before that handler's answer.
    bool SendEvent(const std::string& playerId, std::string_view event, const Json& data);
    template <class Event>
    bool Send(const std::string& playerId, const Event& event) {
        return SendEvent(playerId, Event::kName, ToJson(event));
    }

    // The player's connection has closed, fallen silent or been replaced. Never raised inside Send.
    Signal<const std::string&> onPlayerGone;

private:
    struct Session {
        std::unique_ptr<wire::Channel> channel;
        std::string address;
        std::string playerId;
        int silentSweeps = 0;
        Allowance requests;
        Connection signInDeadline;
    };

    void Receive(SessionId id, const std::string& text);
    void ChargeRequest(Session& session);
    void Close(SessionId id);
    void SignOut(Session& session);
    void Sweep();

    Runtime runtime_;
    const Dispatcher& dispatcher_;
    ServiceLimits limits_;
    Allowances requestsByAddress_{limits_.requestsPerAddressPerMinute};
    std::map<SessionId, Session> sessions_;
    std::unordered_map<std::string, SessionId> byPlayer_;
    SessionId lastId_ = 0;
    Connection sweepTimer_;
};

}  // namespace vantor::server
