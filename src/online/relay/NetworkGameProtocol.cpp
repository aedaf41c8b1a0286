/*
 * Writes the protocol version as decimal text, reads it back from a peer's payload, and compares
 * and describes versions.
 */
#include "online/relay/NetworkGameProtocol.h"

#include <fmt/core.h>

#include "base/Numbers.h"

namespace vantor {

std::string NetworkGameProtocol::CurrentVersionString() {
    return std::to_string(CurrentVersion);
}

std::string NetworkGameProtocol::CreateConnectionData() {
    return CurrentVersionString();
}

std::optional<int> NetworkGameProtocol::TryReadConnectionData(std::string_view payload) {
    return ParseInt(payload);
}

bool NetworkGameProtocol::IsCompatible(std::string_view protocolVersion) {
    // Text that is no integer parses to an empty optional, which equals no number, so "1" is
    // compatible while "2" and "abc" are not.
    return ParseInt(protocolVersion) == CurrentVersion;
}

std::string NetworkGameProtocol::DescribeMismatch(const std::optional<std::string>& remoteVersion) {
    return fmt::format("Network protocol mismatch. Local={}, Remote={}.", CurrentVersion,
                       remoteVersion.value_or("missing"));
}

}  // namespace vantor
