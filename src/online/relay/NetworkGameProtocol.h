// The version of the peer protocol: published in the lobby, and sent as the payload of a connection.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "online/LobbyKeys.h"

namespace vantor {

struct NetworkGameProtocol {
    static constexpr int CurrentVersion = 1;
    static constexpr auto LobbyKey = KeyNetworkProtocol;

    static std::string CurrentVersionString();
    static std::string CreateConnectionData();
    // The version that a payload names, if it is a decimal integer.
    static std::optional<int> TryReadConnectionData(std::string_view payload);
    static bool IsCompatible(std::string_view protocolVersion);
    static std::string DescribeMismatch(const std::optional<std::string>& remoteVersion);
};

}  // namespace vantor
