/*
 * Makes a fresh stream for each channel and each HTTP call, so that they share nothing but the
 * address and the TLS context, which is made once in the constructor and stays null for a plain
 * address.
 */
#include "wire/sockets/SocketLink.h"

#include <chrono>

#include "wire/sockets/Web.h"

namespace vantor::wire {

SocketLink::SocketLink(Network& network, Address address, const std::string& caFile)
    : network_(network), address_(std::move(address)), tls_(address_.tls ? MakeClientTls(caFile) : nullptr) {
    // Whoever names an authority believes that the connection is protected.
    if (!caFile.empty() && !tls_) throw NetworkError("A certificate authority needs an https:// server URL.");
}

std::unique_ptr<Channel> SocketLink::Connect() {
    return OpenWebSocket(network_, NewStream(), address_.Authority());
}

Task<HttpResponse> SocketLink::Fetch(HttpRequest request) {
    return FetchOver(network_, NewStream(), address_.Authority(), std::move(request));
}

// A steady clock has an arbitrary zero, so only the difference of two readings means something.
double SocketLink::Now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

std::unique_ptr<ByteStream> SocketLink::NewStream() {
    return network_.StreamTo(address_.host, address_.port, tls_);
}

}  // namespace vantor::wire
