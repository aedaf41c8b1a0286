#include "wire/sockets/Listener.h"

#include <algorithm>
#include <list>
#include <optional>
#include <unordered_map>

#include "wire/sockets/Web.h"

namespace vantor::wire {
namespace {

class CountedStream;

// The open connections, oldest first: of each address, and those that have not signed in; and how many in all.
struct Tally {
    std::unordered_map<std::string, std::list<CountedStream*>> byAddress;
    int inAll = 0;
    std::list<CountedStream*> notSignedIn;

    // Who makes room for a newcomer from `address` when every place is held by a player who has signed in: the oldest
    // connection of the address that holds the most, be it the newcomer's own or one that holds more than one
    // besides. None when that would leave the places no more even, as when every address holds one.
    CountedStream* GivesWayTo(const std::string& address) const {
        const auto own = byAddress.find(address);
        const std::size_t ownCount = own != byAddress.end() ? own->second.size() : 0;
        const auto most =
            std::ranges::max_element(byAddress, {}, [](const auto& entry) { return entry.second.size(); });
        if (most == byAddress.end()) return nullptr;
        if (ownCount > 0 && ownCount == most->second.size()) return own->second.front();
        return most->second.size() > ownCount + 1 ? most->second.front() : nullptr;
    }
};

// Counts itself among the open connections from when it is accepted until it is closed, whatever it becomes.
class CountedStream final : public ByteStream {
public:
    CountedStream(std::unique_ptr<ByteStream> stream, std::shared_ptr<Tally> tally)
        : stream_(std::move(stream)), tally_(std::move(tally)) {
        std::list<CountedStream*>& ofAddress = tally_->byAddress[stream_->PeerAddress()];
        place_ = ofAddress.insert(ofAddress.end(), this);
        ++tally_->inAll;
        waiting_ = tally_->notSignedIn.insert(tally_->notSignedIn.end(), this);
    }
    ~CountedStream() override { CountOut(); }
    CountedStream(const CountedStream&) = delete;
    CountedStream& operator=(const CountedStream&) = delete;

    // Closes it to make room for another. Its descriptor is free at once, so it counts no longer.
    void Shed() {
        CountOut();
        stream_->Abort("The server is full");
    }

    void Open(Done done) override { stream_->Open(std::move(done)); }
    void ReadSome(std::span<char> into, Done done) override { stream_->ReadSome(into, std::move(done)); }
    void WriteSome(std::span<const std::string_view> pieces, Done done) override {
        stream_->WriteSome(pieces, std::move(done));
    }
    void Close(const std::string& reason) override { stream_->Close(reason); }
    void Abort(const std::string& reason) override { stream_->Abort(reason); }
    void SetDeadline(double seconds) override { stream_->SetDeadline(seconds); }
    const std::string& Failure() const override { return stream_->Failure(); }
    const std::string& PeerAddress() const override { return stream_->PeerAddress(); }
    void MarkSignedIn() override {
        if (waiting_) tally_->notSignedIn.erase(*std::exchange(waiting_, std::nullopt));
    }

private:
    void CountOut() {
        if (!std::exchange(counted_, false)) return;
        MarkSignedIn();
        --tally_->inAll;
        const auto found = tally_->byAddress.find(stream_->PeerAddress());
        found->second.erase(place_);
        if (found->second.empty()) tally_->byAddress.erase(found);
    }

    std::unique_ptr<ByteStream> stream_;
    std::shared_ptr<Tally> tally_;
    bool counted_ = true;
    std::list<CountedStream*>::iterator place_;
    std::optional<std::list<CountedStream*>::iterator> waiting_;
};

}  // namespace

Listener::Listener(Network& network, Endpoint& server, const ListenOptions& options)
    : server_(&server, [](Endpoint*) {}), address_{options.host, options.port, !options.certificateFile.empty()} {
    const TlsContext tls = address_.tls ? MakeServerTls(options.certificateFile, options.keyFile) : nullptr;
    const auto tally = std::make_shared<Tally>();
    port_ = network.Listen(
        options.host, options.port, tls,
        [&network, server = std::weak_ptr(server_), tally, outboxes = MakeOutboxes(network.loop(), options.limits),
         limits = options.limits](std::unique_ptr<ByteStream> stream) {
            // Closed before a byte is read: one address cannot take the descriptors that everybody else needs.
            const auto fromAddress = tally->byAddress.find(stream->PeerAddress());
            if (limits.perAddress > 0 && fromAddress != tally->byAddress.end() &&
                std::ssize(fromAddress->second) >= limits.perAddress) {
                return stream->Abort("Too many connections from one address");
            }
            // Nor can many addresses together: one who comes to sign in takes the place of whoever has waited longest
            // without doing so, and when all have signed in, the place of the oldest connection of the address that
            // holds the most. So a crowd from a few addresses gives way to everybody else.
            if (limits.total > 0 && tally->inAll >= limits.total) {
                CountedStream* const shed =
                    tally->notSignedIn.empty() ? tally->GivesWayTo(stream->PeerAddress()) : tally->notSignedIn.front();
                if (!shed) return stream->Abort("The server is full");
                shed->Shed();
            }
            ServeVisitor(network, std::make_unique<CountedStream>(std::move(stream), tally), server, outboxes);
        });
    if (!tls && !options.allowPlaintext && !port_->IsLoopback()) {
        throw NetworkError("Listening on " + options.host + " needs --cert and --key, or --allow-plaintext.");
    }
    address_.port = port_->Number();
}

}  // namespace vantor::wire
