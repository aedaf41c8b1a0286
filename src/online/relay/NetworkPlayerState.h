// The player object of one connected peer. Its owner submits the display name as soon as it is spawned.
#pragma once

#include <cstddef>
#include <string>

#include "cloud/peer/NetworkObject.h"

namespace vantor {

class ClientIdentityManager;

class NetworkPlayerState final : public cloud::NetworkObject {
public:
    static constexpr std::size_t kMaxNameBytes = 61;

    NetworkPlayerState(cloud::PeerNetwork& network, cloud::ClientId owner, const ClientIdentityManager& profile);

    cloud::Replicated<std::string> DisplayName{*this, "DisplayName"};
    cloud::Replicated<bool> IsReady{*this, "IsReady"};

    const cloud::RemoteCall<std::string> SubmitNameServerRpc;
    const cloud::RemoteCall<bool> SetReadyServerRpc;

private:
    void OnNetworkSpawn() override;

    const ClientIdentityManager& profile_;
};

}  // namespace vantor
