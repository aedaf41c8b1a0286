// Puts a server on the network: one port for web requests and for the clients' connections.
#pragma once

#include "wire/Transport.h"
#include "wire/sockets/Address.h"
#include "wire/sockets/ConnectionLimits.h"
#include "wire/sockets/Network.h"

namespace vantor::wire {

struct ListenOptions {
    std::string host = "127.0.0.1";
    // 0 picks a free one.
    int port = 0;
    // With these two, the port speaks TLS.
    std::string certificateFile;
    std::string keyFile;
    // Tokens would cross the network in the clear, so without TLS only loopback is allowed unless this is set.
    bool allowPlaintext = false;
    ConnectionLimits limits;
};

class Listener {
public:
    // Throws NetworkError.
    Listener(Network& network, Endpoint& server, const ListenOptions& options);

    const Address& address() const { return address_; }

private:
    // Owns nothing: it tells visits that are still under way whether the server may be used.
    std::shared_ptr<Endpoint> server_;
    Address address_;
    std::unique_ptr<Port> port_;
};

}  // namespace vantor::wire
