/*
 * Joins client and server through pairs of End objects, one for each side of a connection. Send
 * goes to TellPeer, which calls Expect on the other End; a timer on that end's loop then calls
 * HandOver, which runs the handler. A channel owns its End, while the ends know each other, and
 * the link knows them, only through weak pointers. All share one Conditions, so a change to it
 * also affects channels that are already open.
 */
#include "wire/MemoryLink.h"

#include <deque>

#include "base/Clock.h"
#include "base/Loop.h"
#include "wire/Limits.h"

namespace vantor::wire {
namespace {

constexpr auto kRefused = "Connection refused";

}  // namespace

struct MemoryLink::End : std::enable_shared_from_this<End> {
    struct Arrival {
        std::string text;
        bool closes = false;
    };

    End(Loop& loop, std::shared_ptr<Conditions> conditions) : loop(loop), conditions(std::move(conditions)) {}

    // Each timer hands over the oldest arrival, so the order holds even when the delay changes.
    void Expect(Arrival arrival) {
        inbox.push_back(std::move(arrival));
        loop.After(conditions->delaySeconds,
                   [weak = weak_from_this()] {
                       // The lock keeps this end alive while its handler runs, even if the handler
                       // destroys the channel that owns it. If the end is already gone, the timer
                       // does nothing.
                       if (const auto self = weak.lock()) self->HandOver();
                   })
            .Release();
    }

    void HandOver() {
        // Break clears the inbox but not the timers, so there can be more timers than arrivals.
        // With two messages waiting at a Cut, the first old timer delivers the closing and the
        // later ones stop here.
        if (inbox.empty() || closed) return;
        const Arrival arrival = std::move(inbox.front());
        inbox.pop_front();
        closed = arrival.closes;
        (arrival.closes ? handlers.onClosed : handlers.onMessage)(arrival.text);
    }

    void TellPeer(Arrival arrival) const {
        const auto other = peer.lock();
        // Silence is tested on sending, so what already waits in an inbox still arrives.
        if (other && !conditions->silent) other->Expect(std::move(arrival));
    }

    void Break(std::string reason) {
        // Without a peer, later sends and the notice from ~EndChannel go nowhere.
        peer.reset();
        inbox.clear();
        Expect({std::move(reason), true});
    }

    Loop& loop;
    std::shared_ptr<Conditions> conditions;
    std::weak_ptr<End> peer;
    Channel::Handlers handlers;
    std::deque<Arrival> inbox;
    bool closed = false;
};

class MemoryLink::EndChannel final : public Channel {
public:
    EndChannel(std::shared_ptr<End> end, bool isClient) : end_(std::move(end)), isClient_(isClient) {}
    ~EndChannel() override { end_->TellPeer({"The connection was closed", true}); }

    void Listen(Handlers handlers) override { end_->handlers = std::move(handlers); }
    std::string PeerAddress() const override { return isClient_ ? "" : end_->conditions->address; }

    void Send(std::string message) override {
        const auto& intercept = end_->conditions->intercept;
        // Only the client's messages are offered to intercept. Its answer goes straight into the
        // client's own inbox, so it takes one delay instead of two.
        if (auto answer = isClient_ && intercept ? intercept(message) : std::nullopt) {
            end_->Expect({std::move(*answer)});
        } else {
            end_->TellPeer({std::move(message)});
        }
    }

private:
    std::shared_ptr<End> end_;
    bool isClient_;
};

MemoryLink::MemoryLink(Loop& clientLoop, Endpoint& server) : TaskOwner(clientLoop), server_(&server) {}

void MemoryLink::Cut() {
    for (const auto& weak : std::exchange(ends_, {})) {
        if (const auto end = weak.lock()) end->Break("Connection reset");
    }
}

std::unique_ptr<Channel> MemoryLink::Connect() {
    // Forgets ends whose channels are gone, or the list would grow with each connection.
    std::erase_if(ends_, [](const auto& end) { return end.expired(); });
    const auto near = std::make_shared<End>(loop(), conditions_);
    if (!server_ || conditions_->offline) {
        // The refusal waits in the inbox like any arrival, which gives the caller time to set its
        // handlers with Listen.
        near->Break(kRefused);
    } else if (!conditions_->silent) {
        const auto far = std::make_shared<End>(server_->ServerLoop(), conditions_);
        near->peer = far;
        far->peer = near;
        ends_.insert(ends_.end(), {near, far});
        // The ends are joined before this call, so anything the server sends from within Accept
        // already reaches the client.
        server_->Accept(std::make_unique<EndChannel>(far, false));
    }
    return std::make_unique<EndChannel>(near, true);
}

Task<HttpResponse> MemoryLink::Fetch(HttpRequest request) {
    // A round trip must fit the 8 seconds: a delay of 4 just does, while 4.5 would need 9 and so
    // fails after 8.
    if (conditions_->silent || 2 * conditions_->delaySeconds > kCallTimeoutSeconds) {
        co_await loop().DelayRealtime(kCallTimeoutSeconds);
        co_return HttpResponse{.failure = "The request timed out"};
    }
    co_await loop().DelayRealtime(conditions_->delaySeconds);
    // Looked at after the first delay, so a server that goes down while the request is on its way
    // refuses it.
    if (!server_ || conditions_->offline) co_return HttpResponse{.failure = kRefused};
    HttpResponse response = server_->Serve(request);
    co_await loop().DelayRealtime(conditions_->delaySeconds);
    co_return response;
}

double MemoryLink::Now() const {
    return loop().clock().Now();
}

}  // namespace vantor::wire
