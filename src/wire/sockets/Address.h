// Where a server is.
#pragma once

#include <string>

namespace vantor::wire {

struct Address {
    // A name or an IP address, without brackets.
    std::string host;
    int port = 0;
    bool tls = false;

    // "host:port"
    std::string Authority() const;
    // "https://host:port"
    std::string Url() const;
};

// Reads http, https, ws and wss URLs that have no path. Both throw NetworkError.
Address ParseServerUrl(const std::string& url);
Address ParseHostAndPort(const std::string& text);

}  // namespace vantor::wire
