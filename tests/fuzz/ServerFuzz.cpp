// The server as a stranger sees it: each line of the input is one message on the connection of player A (a line that
// starts with "A", or with neither letter) or player B ("B"), or a web request ("GET /path" or "POST /path body").
// Both players are signed in first, so that every operation is in reach.
//
// The server may refuse anything, or close the connection; it may not crash or log a failure of its own.
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "base/Json.h"
#include "server/Server.h"
#include "wire/Envelope.h"
#include "wire/MemoryLink.h"
#include "wire/messages/Auth.h"

using namespace vantor;

namespace {

struct Player {
    Player(fuzz::World& world, wire::MemoryLink& link, char letter) : channel(link.Connect()) {
        channel->Listen({.onMessage = [](const std::string&) {}, .onClosed = [](const std::string&) {}});
        const wire::SignIn signIn{std::string(wire::kTokenLength, letter), true};
        channel->Send(wire::EncodeRequest(1, wire::SignIn::kName, ToJson(signIn)));
        world.loop.Tick();
    }

    std::unique_ptr<wire::Channel> channel;
};

void Serve(server::Server& server, std::string_view line) {
    const std::size_t space = line.find(' ');
    const std::string method(line.substr(0, space));
    line.remove_prefix(space == std::string_view::npos ? line.size() : space + 1);
    const std::size_t end = line.find(' ');
    const std::string target(line.substr(0, end));
    const std::string body(end == std::string_view::npos ? "" : line.substr(end + 1));
    server.Serve({method, target, "application/json", body});
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::World world(true);
    server::ServerOptions options;
    options.verifyGamesCode = [](const std::string& code) {
        return code.starts_with("code:") ? std::optional(code.substr(5)) : std::nullopt;
    };
    server::Server server(world.runtime, std::move(options));
    wire::MemoryLink link(world.loop, server);
    Player a(world, link, 'a');
    Player b(world, link, 'b');

    for (std::string_view line : fuzz::Lines(fuzz::AsText(data, size))) {
        if (line.starts_with("GET ") || line.starts_with("POST ")) {
            Serve(server, line);
            continue;
        }
        Player& player = line.starts_with('B') ? b : a;
        if (line.starts_with('A') || line.starts_with('B')) line.remove_prefix(1);
        player.channel->Send(std::string(line));
        world.loop.Tick();
    }
    RunVirtuallyFor(world.loop, world.clock, 1);
    return 0;
}
