/*
 * Replicates one peer's display name and ready flag. The owner calls towards the host, and the
 * handlers registered here set the replicated values there.
 */
#include "online/relay/NetworkPlayerState.h"

#include "base/Text.h"
#include "profile/ClientIdentityManager.h"

namespace vantor {

using cloud::CallPermission;
using cloud::ClientId;

namespace {

// Never cuts in the middle of a character.
std::string CutToFit(std::string_view name) {
    // TakeCodePoint shortens the view, so the loop ends. With 60 bytes gathered, a two-byte
    // character would make 62, above the limit of 61, so the result stays at 60 bytes.
    std::string fitted;
    while (!name.empty()) {
        std::string character;
        AppendCodePoint(character, TakeCodePoint(name));
        if (fitted.size() + character.size() > NetworkPlayerState::kMaxNameBytes) break;
        fitted += character;
    }
    return fitted;
}

}  // namespace

NetworkPlayerState::NetworkPlayerState(cloud::PeerNetwork& network, ClientId owner,
                                       const ClientIdentityManager& profile)
    : NetworkObject(network, "NetworkPlayerState", owner),
      SubmitNameServerRpc(
          Register<std::string>(3938414313, "SubmitNameServerRpc", CallPermission::OwnerToHost,
                                [this](ClientId, const std::string& name) { DisplayName.Set(CutToFit(name)); })),
      SetReadyServerRpc(Register<bool>(2926901244, "SetReadyServerRpc", CallPermission::OwnerToHost,
                                       [this](ClientId, bool ready) { IsReady.Set(ready); })),
      profile_(profile) {}

void NetworkPlayerState::OnNetworkSpawn() {
    // Other peers' copies of this object submit nothing. The name is cut here before sending, and
    // the handler cuts again, so the limit holds whatever a caller sends.
    if (!IsOwner()) return;
    SubmitNameServerRpc(profile_.HasIdentity() ? CutToFit(profile_.CurrentPlayerName())
                                               : "Player " + std::to_string(OwnerClientId()));
}

}  // namespace vantor
