/*
 * Carries calls, notifications and events over one channel, which is opened on first use and again
 * on the first use after a loss. Send gives each call an id and files it in pending_; Receive
 * takes it out by that id and completes its task. Watch looks for overdue answers and pings an
 * idle server. Every way a connection ends leads to Drop, which fails all the waiting calls.
 */
#include "cloud/ServiceConnection.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Loop.h"
#include "wire/Envelope.h"
#include "wire/Limits.h"

namespace vantor::cloud {

using wire::ErrorCode;
using wire::ServiceError;

namespace {

constexpr double kWatchSeconds = 1;

}  // namespace

ServiceConnection::ServiceConnection(Loop& loop, wire::Link& link) : TaskOwner(loop), link_(link) {}

ServiceConnection::~ServiceConnection() = default;

Task<Json> ServiceConnection::Call(const std::string& op, const Json& args) {
    Open();
    return Send(op, args);
}

// Sent without an id, so there is no answer, no deadline and no entry in pending_.
void ServiceConnection::Notify(const std::string& op, const Json& args) {
    Open();
    channel_->Send(wire::EncodeRequest(std::nullopt, op, args));
}

Connection ServiceConnection::OnEvent(const std::string& event, std::function<void(const Json&)> handler) {
    return events_[event].Connect(std::move(handler));
}

// Only stores the greeting. It is first sent when the next channel opens, not on one that is
// already open.
void ServiceConnection::SetGreeting(std::string op, const Json& args) {
    greetingOp_ = std::move(op);
    greetingArgs_ = std::make_unique<Json>(args);
}

// The server handles a connection's calls in order, so the caller's own can follow the greeting without waiting.
void ServiceConnection::Open() {
    // While a channel exists this does nothing, so callers can run it before every message.
    if (channel_) return;
    channel_ = link_.Connect();
    channel_->Listen({
        .onMessage = [this](const std::string& text) { Receive(text); },
        .onClosed =
            [this](const std::string& reason) {
                Drop({ErrorCode::Unreachable, "The server cannot be reached: " + reason + "."});
            },
    });
    watchTimer_ = loop().After(kWatchSeconds, [this] { Watch(); });
    if (!greetingArgs_) return;
    Send(greetingOp_, *greetingArgs_);
    // Send has just raised lastId_ for the greeting: if it was 7, the greeting is call 8 and
    // Receive knows its answer by that number. Ids go on counting across connections, so an old
    // one never matches a new call.
    greetingId_ = lastId_;
}

Task<Json> ServiceConnection::Send(const std::string& op, const Json& args) {
    const CompletionSource<Json> answer;
    std::string text = wire::EncodeRequest(++lastId_, op, args);
    if (text.size() > wire::kMaxRequestBytes) {
        // The server would end the connection over it, and the player's other calls with it.
        answer.TryFail(ServiceError(ErrorCode::LimitExceeded, "The request is too large."));
    } else {
        lastCall_ = link_.Now();
        // Filed before it is sent, so that even an immediate answer finds its call.
        pending_.emplace(lastId_, Pending{answer, lastCall_ + wire::kCallTimeoutSeconds});
        channel_->Send(std::move(text));
    }
    return answer.GetTask();
}

void ServiceConnection::Receive(const std::string& text) {
    const double now = link_.Now();
    // The bytes are charged before decoding, so a flood is stopped without the cost of parsing it.
    // The members are known, and charged, only afterwards.
    if (!bytesRead_.Take(now, wire::kMaxAnswerBytesPerMinute, static_cast<double>(text.size()))) return Flooded();
    wire::ServerMessage message;
    try {
        message = wire::DecodeServerMessage(text);
    } catch (const JsonError& error) {
        loop().log().Warning("[Services] Refused a message of {} bytes from the server: {}", text.size(), error.what());
        return Drop({ErrorCode::Unreachable, std::string("The server's message is unreadable: ") + error.what()});
    }
    if (!membersRead_.Take(now, wire::kMaxAnswerMembersPerMinute, static_cast<double>(message.members)))
        return Flooded();
    if (const auto listeners = events_.find(message.event); listeners != events_.end()) {
        return listeners->second.Emit(message.payload);
    }

    // Taking the entry out first means a second answer with the same id finds nothing and is
    // ignored, as is one whose call is unknown.
    const auto call = pending_.extract(message.id);
    if (!call) return;
    if (message.id == greetingId_) {
        // A refused greeting ends the connection, since the calls behind it count on the player
        // being known. An accepted one tells listeners, such as the push registration, to renew
        // what the old connection held.
        message.error ? Drop(*message.error) : onReconnected.Emit();
    } else if (message.error) {
        call.mapped().answer.TryFail(*message.error);
    } else {
        call.mapped().answer.TrySetResult(std::move(message.payload));
    }
}

// The ping's answer is what tells an idle client that the server is still there.
void ServiceConnection::Watch() {
    const double now = link_.Now();
    // Looking at the first entry is enough as long as pending_ is ordered by id: every call gets
    // the same timeout, so the oldest is due first. One overdue call fails all the others too.
    if (!pending_.empty() && now >= pending_.begin()->second.deadline) {
        return Drop({ErrorCode::Timeout, "The server did not answer in time."});
    }
    // The ping is an ordinary call with its own deadline, so a silent server ends in the timeout
    // above. It also resets lastCall_, which spaces the pings. Notifications do not count as calls
    // here.
    if (now - lastCall_ >= wire::kPingSeconds) Send(std::string(wire::kPingOperation), Json::object());
    // The timer fires once and is set anew only while the connection lives; the return after Drop
    // ends the chain.
    watchTimer_ = loop().After(kWatchSeconds, [this] { Watch(); });
}

// Each message is quick to read, but a server that sends them without pause would still hold up the game.
void ServiceConnection::Flooded() {
    loop().log().Warning(
        "[Services] The server sends more than the game reads in a minute ({} bytes or {} members); the connection "
        "is closed.",
        wire::kMaxAnswerBytesPerMinute, wire::kMaxAnswerMembersPerMinute);
    Drop({ErrorCode::Unreachable, "The server sends more than the game can read."});
}

// The order matters when a failed caller at once calls again. With the channel already gone, that
// call opens a new one; with pending_ already swapped out, it is not failed along with the old
// calls; and with the old timer stopped beforehand, the new connection's timer is left running.
void ServiceConnection::Drop(const ServiceError& reason) {
    channel_.reset();
    watchTimer_.Disconnect();
    for (const auto& [id, call] : std::exchange(pending_, {})) call.answer.TryFail(reason);
    onDisconnected.Emit(reason.what());
}

}  // namespace vantor::cloud
