// What a listening server holds for its clients' connections. The defaults are far above what players need, and 0
// lifts a limit. An address is an IPv4 address or an IPv6 /64 network, which is what one host is given.
#pragma once

#include "base/Record.h"

namespace vantor::wire {

struct ConnectionLimits {
    // Open connections from one address, whatever they are doing; one more is closed at once.
    int perAddress = 128;
    // Open connections from all addresses. One more closes the oldest connection whose player has not signed in, or,
    // when every one has signed in, is closed itself. A program keeps it below the descriptors it may open.
    int total = 10000;
    // What may wait for one client to read it; its largest message must fit. Over this, the client is dropped.
    int queuedKiBPerConnection = 4096;
    // What may wait for all clients together. Over this, the client with the most waiting is dropped.
    int queuedMiB = 256;
    // A client that takes longer than this to read one message is dropped.
    int writeSeconds = 60;
};
VANTOR_RECORD(ConnectionLimits, perAddress, total, queuedKiBPerConnection, queuedMiB, writeSeconds)

}  // namespace vantor::wire
