/*
 * Turns the text that names a server into an Address, and an Address back into text. Both parsers
 * rely on Read() for the rules they share, and throw NetworkError with the offending text when it
 * finds no usable address. They differ in the port: a URL may leave it to its scheme, HOST:PORT
 * must state it.
 */
#include "wire/sockets/Address.h"

#include <fmt/core.h>

#include <boost/url/parse.hpp>

#include "base/Numbers.h"
#include "base/Text.h"
#include "wire/sockets/Network.h"

namespace vantor::wire {
namespace {

constexpr int kHighestPort = 65535;

std::optional<Address> Read(const boost::urls::authority_view& authority, int defaultPort) {
    // A port that is written but cannot be read becomes -1 and is refused below; it does not fall
    // back to the default.
    const int port = authority.has_port() ? ParseInt(authority.port()).value_or(-1) : defaultPort;
    const std::string host = ToLower(authority.host_address());
    if (host.empty() || authority.has_userinfo() || port < 0 || port > kHighestPort) return std::nullopt;
    return Address{host, port};
}

}  // namespace

std::string Address::Authority() const {
    // An IPv6 address has colons of its own, so ::1 with port 443 is written as [::1]:443.
    return Contains(host, ":") ? fmt::format("[{}]:{}", host, port) : fmt::format("{}:{}", host, port);
}

std::string Address::Url() const {
    return (tls ? "https://" : "http://") + Authority();
}

Address ParseServerUrl(const std::string& url) {
    if (const auto parsed = boost::urls::parse_absolute_uri(url)) {
        const std::string scheme = ToLower(parsed->scheme());
        const bool tls = scheme == "https" || scheme == "wss";
        const bool usable = (tls || scheme == "http" || scheme == "ws") && parsed->has_authority() &&
                            parsed->path().size() <= 1 && !parsed->has_query();
        if (const auto address = usable ? Read(parsed->authority(), tls ? 443 : 80) : std::nullopt) {
            return {address->host, address->port, tls};
        }
    }
    throw NetworkError(fmt::format("'{}' is not a server URL such as https://example.org:7770.", url));
}

Address ParseHostAndPort(const std::string& text) {
    const auto parsed = boost::urls::parse_authority(text);
    // With -1 as the default, a text without a port fails the range check in Read().
    if (const auto address = parsed ? Read(*parsed, -1) : std::nullopt) return *address;
    throw NetworkError(fmt::format("'{}' is not HOST:PORT.", text));
}

}  // namespace vantor::wire
