#include "wire/sockets/Listener.h"

#include "wire/sockets/Web.h"

namespace vantor::wire {

Listener::Listener(Network& network, Endpoint& server, const ListenOptions& options)
    : server_(&server, [](Endpoint*) {}), address_{options.host, options.port, !options.certificateFile.empty()} {
    const TlsContext tls = address_.tls ? MakeServerTls(options.certificateFile, options.keyFile) : nullptr;
    port_ = network.Listen(options.host, options.port, tls,
                           [&network, server = std::weak_ptr(server_)](std::unique_ptr<ByteStream> stream) {
                               ServeVisitor(network, std::move(stream), server);
                           });
    if (!tls && !options.allowPlaintext && !port_->IsLoopback()) {
        throw NetworkError("Listening on " + options.host + " needs --cert and --key, or --allow-plaintext.");
    }
    address_.port = port_->Number();
}

}  // namespace vantor::wire
