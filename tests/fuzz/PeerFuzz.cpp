// What the other peer of a network game sends through the relay, as the host or a client of it hears it.
//
// The first byte picks the side (even: host, odd: client). Then each notice is a kind byte (its low two bits:
// connected, left, data, closed; bit 2 sends the bytes without their Base64), the peer's id, a length and that many
// bytes. The player objects are the game's own.
#include <string>

#include "FuzzWorld.h"
#include "base/Crypto.h"
#include "cloud/ServiceConnection.h"
#include "cloud/peer/PeerNetwork.h"
#include "cloud/peer/RelayClient.h"
#include "engine/device/Device.h"
#include "online/relay/NetworkGameProtocol.h"
#include "online/relay/NetworkPlayerState.h"
#include "profile/ClientIdentityManager.h"
#include "wire/MemoryLink.h"

using namespace vantor;

namespace {

constexpr const char* kKinds[] = {wire::RelayNotice::kConnected, wire::RelayNotice::kLeft, wire::RelayNotice::kData,
                                  wire::RelayNotice::kClosed};

struct Bytes {
    std::string_view rest;

    bool Empty() const { return rest.empty(); }
    std::uint8_t Byte() {
        if (rest.empty()) return 0;
        const auto byte = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return byte;
    }
    std::string Text() {
        const std::string_view text = rest.substr(0, Byte());
        rest.remove_prefix(text.size());
        return std::string(text);
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World world;
    HeadlessDevice device;
    ClientIdentityManager profile(world.runtime, device);
    // No server: whatever the peer layer sends fails, but only on a later frame.
    wire::MemoryLink link(world.loop, nullptr, {});
    cloud::ServiceConnection connection(world.loop, link);
    cloud::RelayClient relay(connection);
    cloud::PeerNetwork network(world.loop, relay);
    network.connectionApproval = true;
    network.onConnectionApproval
        .Connect([](const cloud::ConnectionApprovalRequest& request, cloud::ConnectionApprovalResponse& response) {
            const bool current =
                NetworkGameProtocol::TryReadConnectionData(request.payload) == NetworkGameProtocol::CurrentVersion;
            response = {current, current, current ? "" : "Network protocol mismatch."};
        })
        .Release();
    network.createPlayerObject = [&](cloud::ClientId owner) {
        return std::make_unique<NetworkPlayerState>(network, owner, profile);
    };

    Bytes input{fuzz::AsText(data, size)};
    const bool host = input.Byte() % 2 == 0;
    network.relayServerData = {"allocation", "wss"};
    network.connectionData = NetworkGameProtocol::CreateConnectionData();
    host ? network.StartHost() : network.StartClient();

    while (!input.Empty()) {
        const std::uint8_t kind = input.Byte();
        const cloud::ClientId peer = input.Byte();
        const std::string bytes = input.Text();
        relay.onNotice.Emit({"allocation", kKinds[kind % 4], peer, kind & 4 ? bytes : ToBase64(bytes), "Gone."});
        if (network.IsListening() && network.PlayerObject(peer)) {
            const auto& state = static_cast<const NetworkPlayerState&>(*network.PlayerObject(peer));
            if (state.DisplayName.Get().size() > NetworkPlayerState::kMaxNameBytes) __builtin_trap();
        }
    }
    RunVirtuallyFor(world.loop, world.clock, 1);
    network.Shutdown();
    return 0;
}
