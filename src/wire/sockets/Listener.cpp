#include "wire/sockets/Listener.h"

#include <unordered_map>

#include "wire/sockets/Web.h"

namespace vantor::wire {
namespace {

// The open connections from each address.
using Counts = std::unordered_map<std::string, int>;

// Counts itself among its address's connections for as long as it lives, whatever it becomes.
class CountedStream final : public ByteStream {
public:
    CountedStream(std::unique_ptr<ByteStream> stream, std::shared_ptr<Counts> counts)
        : stream_(std::move(stream)), counts_(std::move(counts)) {
        ++(*counts_)[stream_->PeerAddress()];
    }
    ~CountedStream() override {
        const auto found = counts_->find(stream_->PeerAddress());
        if (--found->second == 0) counts_->erase(found);
    }
    CountedStream(const CountedStream&) = delete;
    CountedStream& operator=(const CountedStream&) = delete;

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

private:
    std::unique_ptr<ByteStream> stream_;
    std::shared_ptr<Counts> counts_;
};

}  // namespace

Listener::Listener(Network& network, Endpoint& server, const ListenOptions& options)
    : server_(&server, [](Endpoint*) {}), address_{options.host, options.port, !options.certificateFile.empty()} {
    const TlsContext tls = address_.tls ? MakeServerTls(options.certificateFile, options.keyFile) : nullptr;
    const auto counts = std::make_shared<Counts>();
    port_ = network.Listen(
        options.host, options.port, tls,
        [&network, server = std::weak_ptr(server_), counts, outboxes = MakeOutboxes(network.loop(), options.limits),
         perAddress = options.limits.perAddress](std::unique_ptr<ByteStream> stream) {
            // Closed before a byte is read: one address cannot take the descriptors that everybody else needs.
            if (perAddress > 0 && (*counts)[stream->PeerAddress()] >= perAddress)
                return stream->Abort("Too many connections from one address");
            ServeVisitor(network, std::make_unique<CountedStream>(std::move(stream), counts), server, outboxes);
        });
    if (!tls && !options.allowPlaintext && !port_->IsLoopback()) {
        throw NetworkError("Listening on " + options.host + " needs --cert and --key, or --allow-plaintext.");
    }
    address_.port = port_->Number();
}

}  // namespace vantor::wire
