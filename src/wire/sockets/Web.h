// HTTP and WebSocket over a ByteStream.
#pragma once

#include "wire/Transport.h"
#include "wire/sockets/ConnectionLimits.h"
#include "wire/sockets/Network.h"

namespace vantor::wire {

constexpr auto kWebSocketPath = "/ws";

// These two take a stream that is not yet open. `authority` is the host and port, for the Host header.
std::unique_ptr<Channel> OpenWebSocket(Network& network, std::unique_ptr<ByteStream> stream, std::string authority);
Task<HttpResponse> FetchOver(Network& network, std::unique_ptr<ByteStream> stream, const std::string& authority,
                             HttpRequest request);

// What waits for the clients of one port to read it, held within the limits.
class Outboxes;
std::shared_ptr<Outboxes> MakeOutboxes(Loop& loop, const ConnectionLimits& limits);

// Reads a visitor's one request, and either answers it or hands the server a channel. Once the pointer has expired,
// the visitor is turned away.
void ServeVisitor(Network& network, std::unique_ptr<ByteStream> stream, std::weak_ptr<Endpoint> server,
                  std::shared_ptr<Outboxes> outboxes);

}  // namespace vantor::wire
