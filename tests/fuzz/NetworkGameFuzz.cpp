// The remote calls of a network game in progress, as a dishonest or broken peer would send them: two real games and
// the real server play each other by self-play, and the input is spliced into what one of them receives.
//
// Each call is a byte that picks the side that hears it (bit 7: the client, else the host) and the call, a length,
// and that many bytes of arguments. The game goes on between inputs, and starts again when it has ended, so a fault
// depends on what came before: its stack trace says more than its input.
#include <memory>

#include "FuzzWorld.h"
#include "base/Crypto.h"
#include "cloud/Services.h"
#include "cloud/peer/Packet.h"
#include "journeys/World.h"
#include "match/GameController.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"

using namespace vantor;
using test::Player;

namespace {

// Of the object "GameController", in the order of their registration.
constexpr std::uint32_t kCalls[] = {3198070186, 1677656120, 4260911053, 1424893026, 3732513162,
                                    1737119139, 2953391299, 1393951256, 2210873715};

bool Playing(const Player& player) {
    return player.app().model.isNetworkGame && player.app().game.gameController->IsMatchRunning() &&
           player.app().game.online->relay.Network().IsListening();
}

struct Match {
    Match() {
        world.RunFor(3);
        ben = &world.AddPlayer();
    }

    // Gives false when the two could not be brought to a game.
    bool Start() {
        OnlinePlay& online = *anna.app().game.online;
        const auto inLobby = [&] {
            const auto lobby = online.lobby.CurrentLobby();
            return lobby && lobby->players.size() == 2;
        };
        if (!world.RunUntil(inLobby, 120)) return false;
        for (Player* player : {&anna, ben}) player->app().model.SELFPLAY = true;
        online.challenge.SendChallenge(ben->app().services.authentication.PlayerId(), "Ben");
        try {
            (*ben)->Until("ChallangeQuestionBox/onButtonAccepted", "", 30);
            (*ben)->Tap("ChallangeQuestionBox/onButtonAccepted");
        } catch (const DriverError&) {
            return false;
        }
        return world.RunUntil([&] { return Playing(anna) && Playing(*ben); }, 60);
    }

    void Hear(Player& player, std::uint64_t from, std::uint32_t call, const std::string& arguments) {
        cloud::PeerNetwork& network = player.app().game.online->relay.Network();
        const std::string packet = cloud::Pack(0, std::string("GameController"), std::optional<std::uint64_t>(),
                                               std::uint64_t{call}, arguments);
        player.app().services.relay.onNotice.Emit(
            {network.relayServerData.allocationId, wire::RelayNotice::kData, from, ToBase64(packet), ""});
    }

    test::World world;
    Player& anna = world.AddPlayer();
    Player* ben = nullptr;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static auto match = std::make_unique<Match>();
    if (!Playing(match->anna) || !Playing(*match->ben)) {
        for (int attempt = 0; !match->Start(); ++attempt) {
            if (attempt == 3) match = std::make_unique<Match>();
        }
    }

    std::string_view input = fuzz::AsText(data, size);
    while (input.size() >= 2) {
        const auto pick = static_cast<std::uint8_t>(input[0]);
        const std::string arguments(input.substr(2, static_cast<std::uint8_t>(input[1])));
        input.remove_prefix(2 + arguments.size());
        const bool toClient = (pick & 0x80) != 0;
        Player& hearer = toClient ? *match->ben : match->anna;
        const std::uint64_t from = toClient ? 0 : match->ben->app().game.online->relay.Network().LocalClientId();
        match->Hear(hearer, from, kCalls[(pick & 0x7f) % std::size(kCalls)], arguments);
        match->world.RunFor(0.1);
    }
    match->world.RunFor(0.5);
    // The logs would grow for as long as the run.
    for (Player* player : {&match->anna, match->ben}) player->log.lines.clear();
    match->world.host.log.lines.clear();
    return 0;
}
