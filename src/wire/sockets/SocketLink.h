// A client's link to a server over the network.
#pragma once

#include "wire/Transport.h"
#include "wire/sockets/Address.h"
#include "wire/sockets/Network.h"

namespace vantor::wire {

class SocketLink final : public Link {
public:
    // `caFile` replaces the system's certificate authorities. Throws NetworkError when it cannot be used, which
    // includes an address without TLS.
    SocketLink(Network& network, Address address, const std::string& caFile = "");

    std::string BaseUrl() const override { return address_.Url(); }
    std::unique_ptr<Channel> Connect() override;
    Task<HttpResponse> Fetch(HttpRequest request) override;
    double Now() const override;

private:
    std::unique_ptr<ByteStream> NewStream();

    Network& network_;
    Address address_;
    TlsContext tls_;
};

}  // namespace vantor::wire
