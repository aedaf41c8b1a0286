/*
 * Keeps the open connections in one map by id and the signed-in players in another that leads to
 * those ids. A message goes through Receive, which decodes it, charges it to the connection and
 * its address, dispatches it and sends the answer. A sign-in handler calls back into SignIn, which
 * ties the player to the connection. Whatever ends a connection goes through Close and SignOut, so
 * that both maps stay in step and onPlayerGone is raised once for each player who leaves.
 */
#include "server/core/Sessions.h"

#include "wire/Envelope.h"
#include "wire/Limits.h"

namespace vantor::server {
namespace {

// Silence is counted in sweeps, not seconds, so that a server that was itself held up does not drop everybody.
constexpr int kSilentSweeps = 5;
// A player's connection is closed at the fifth sweep in a row without a message. As the last
// message may fall just before or just after a sweep, that is between four fifths of
// kSilenceSeconds and the whole of it, when the loop runs on time.
constexpr double kSweepSeconds = wire::kSilenceSeconds / kSilentSweeps;

}  // namespace

Sessions::Sessions(Runtime runtime, const Dispatcher& dispatcher, const ServiceLimits& limits)
    : runtime_(runtime), dispatcher_(dispatcher), limits_(limits) {
    // There are no sessions yet, so this only starts the timer that then renews itself.
    Sweep();
}

void Sessions::Accept(std::unique_ptr<wire::Channel> channel) {
    const SessionId id = ++lastId_;
    // The callbacks hold the id rather than the session, which enters the map only below.
    channel->Listen({
        .onMessage = [this, id](const std::string& text) { Receive(id, text); },
        .onClosed = [this, id](const std::string&) { Close(id); },
    });
    Session& session = sessions_[id];
    session.address = channel->PeerAddress();
    session.channel = std::move(channel);
    // Held open without a player, it would only take a descriptor from those who sign in.
    if (limits_.signInSeconds > 0) {
        session.signInDeadline = runtime_.loop.After(limits_.signInSeconds, [this, id] {
            runtime_.log.Info("[Server] Closing connection {}: it did not sign in", id);
            Close(id);
        });
    }
}

void Sessions::SignIn(SessionId id, const std::string& playerId) {
    Session& session = sessions_.at(id);
    session.signInDeadline.Disconnect();
    // Signing in again as the same player must end here: SignOut would report a player as gone who
    // is still connected.
    if (session.playerId == playerId) return;
    SignOut(session);
    // The earlier connection goes before the new entry is written. The other way round, its
    // SignOut would erase the entry that leads to this connection.
    if (const auto earlier = byPlayer_.find(playerId); earlier != byPlayer_.end()) Close(earlier->second);
    session.playerId = playerId;
    session.silentSweeps = 0;
    byPlayer_[playerId] = id;
    session.channel->MarkSignedIn();
}

std::string Sessions::AddressOf(SessionId id) const {
    const auto found = sessions_.find(id);
    return found != sessions_.end() ? found->second.address : "";
}

bool Sessions::TakeFromAddress(const std::string& address) {
    return address.empty() || requestsByAddress_.Take(address, runtime_.clock.Now());
}

void Sessions::Charge(const Caller& caller, double weight) {
    const auto found = sessions_.find(caller.session);
    if (found == sessions_.end() || weight <= 0) return;
    Session& session = found->second;
    const double now = runtime_.clock.Now();
    const double perConnection = limits_.requestsPerConnectionPerMinute;
    // Both allowances are asked before either is taken from, so a refusal by the address costs the
    // connection nothing. The plain request was already taken in ChargeRequest.
    Require(session.requests.Has(now, perConnection, weight), ErrorCode::TooManyRequests,
            "This connection has sent too many requests. Wait a minute.");
    const bool hasAddress = !session.address.empty();
    Require(!hasAddress || requestsByAddress_.Has(session.address, now, weight), ErrorCode::TooManyRequests,
            "Too many requests come from this address. Wait a minute.");
    session.requests.Take(now, perConnection, weight);
    if (hasAddress) requestsByAddress_.Take(session.address, now, weight);
}

bool Sessions::SendEvent(const std::string& playerId, std::string_view event, const Json& data) {
    const auto found = byPlayer_.find(playerId);
    if (found == byPlayer_.end()) return false;
    sessions_.at(found->second).channel->Send(wire::EncodeEvent(event, data));
    return true;
}

void Sessions::Receive(SessionId id, const std::string& text) {
    wire::Request request;
    try {
        request = wire::DecodeRequest(text);
    } catch (const JsonError& error) {
        runtime_.log.Info("[Server] Closing connection {}: {}", id, error.what());
        return Close(id);
    }

    // The reference outlives a sign-in that closes the player's earlier connection, since erasing
    // one entry of a std::map leaves the others in place.
    Session& session = sessions_.at(id);
    // Talking is not enough to keep a connection that never signs in.
    if (!session.playerId.empty()) session.silentSweeps = 0;

    // A request without an id is charged and carried out like any other, but gets no answer, not
    // even an error.
    const std::int64_t callId = request.id.value_or(0);
    std::string answer;
    try {
        // Charged inside the try, so that a refusal goes back as an answer and the handler does
        // not run.
        ChargeRequest(session);
        answer = wire::EncodeResult(callId, dispatcher_.Dispatch({session.playerId, id}, request.op, request.args));
    } catch (const ServiceError& error) {
        answer = wire::EncodeError(callId, error);
    } catch (const std::exception& error) {
        // The details go to the log; the caller learns only that the call failed.
        runtime_.log.Error("[Server] {} failed: {}", request.op, error.what());
        answer = wire::EncodeError(callId, {ErrorCode::Internal, "The server could not carry out the call."});
    }
    if (request.id) session.channel->Send(std::move(answer));
}

// The connection is asked first, so a request that it refuses does not count against others from
// the same address.
void Sessions::ChargeRequest(Session& session) {
    Require(session.requests.Take(runtime_.clock.Now(), limits_.requestsPerConnectionPerMinute),
            ErrorCode::TooManyRequests, "This connection has sent too many requests. Wait a minute.");
    Require(TakeFromAddress(session.address), ErrorCode::TooManyRequests,
            "Too many requests come from this address. Wait a minute.");
}

void Sessions::Close(SessionId id) {
    // The session leaves the map before onPlayerGone is raised, so listeners no longer find it,
    // and a second Close of the same id does nothing. The extracted node keeps it alive until
    // SignOut returns.
    if (const auto closed = sessions_.extract(id)) SignOut(closed.mapped());
}

void Sessions::SignOut(Session& session) {
    // The name is cleared first, so that a session is signed out only once. A connection without a
    // player has an empty name, which erases nothing and raises nothing.
    const std::string playerId = std::exchange(session.playerId, {});
    if (byPlayer_.erase(playerId) > 0) onPlayerGone.Emit(playerId);
}

void Sessions::Sweep() {
    sweepTimer_ = runtime_.loop.After(kSweepSeconds, [this] { Sweep(); });
    // Close erases from sessions_, so the silent ones are collected before any is closed.
    std::vector<SessionId> silent;
    for (auto& [id, session] : sessions_) {
        if (++session.silentSweeps >= kSilentSweeps) silent.push_back(id);
    }
    for (const SessionId id : silent) Close(id);
}

}  // namespace vantor::server
