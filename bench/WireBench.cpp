// What reading a server's messages costs the game: the widest message that it still accepts, the honest answers,
// and a server that sends the widest without pause. The target is that no message the client takes costs more than
// a few milliseconds of its loop, and that a flood is cut off before it holds the game up.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <optional>

#include "base/Clock.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Loop.h"
#include "cloud/ServiceConnection.h"
#include "wire/Envelope.h"
#include "wire/Limits.h"
#include "wire/Lobby.h"
#include "wire/sockets/Listener.h"
#include "wire/sockets/SocketLink.h"

namespace vantor {
namespace {

// An event with `members` members, `event`, `data` and the elements of its list included, in objects of `perObject`
// each, every value a text of `valueBytes`.
std::string Message(std::size_t members, std::size_t perObject, std::size_t valueBytes) {
    const std::string value = fmt::format(R"("{}")", std::string(valueBytes, 'v'));
    std::string text = R"({"event":"flood","data":[{)";
    for (std::size_t i = 0, counted = 3;; ++i) {
        counted += i % perObject || i == 0 ? 1 : 2;
        if (counted > members) break;
        text += fmt::format(R"({}"k{}":{})", i % perObject ? "," : (i ? "},{" : ""), i % perObject, value);
    }
    return text + "}]}";
}

// The most members in the widest objects, and the rest of the largest message in their values.
std::string Widest() {
    constexpr std::size_t kMembers = wire::kMaxAnswerMembers;
    return Message(kMembers, wire::kMaxObjectMembers, wire::kMaxQueuedBytes / kMembers - 16);
}

void Read(benchmark::State& state, const std::string& text) {
    for (auto _ : state) benchmark::DoNotOptimize(wire::DecodeServerMessage(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["members"] = static_cast<double>(wire::DecodeServerMessage(text).members);
}

void BM_ReadTheWidestAnswer(benchmark::State& state) {
    Read(state, Widest());
}
BENCHMARK(BM_ReadTheWidestAnswer)->Unit(benchmark::kMillisecond);

// As many members as are allowed, in objects of the width given: the time does not grow with the width.
void BM_ReadTheMostMembers(benchmark::State& state) {
    Read(state, Message(wire::kMaxAnswerMembers, state.range(0), 1));
}
BENCHMARK(BM_ReadTheMostMembers)->Arg(16)->Arg(wire::kMaxObjectMembers)->Unit(benchmark::kMillisecond);

// The largest message in texts of 2,000 bytes.
void BM_ReadLongTexts(benchmark::State& state) {
    Read(state, Message(wire::kMaxQueuedBytes / 2020, 1, 2000));
}
BENCHMARK(BM_ReadLongTexts)->Unit(benchmark::kMillisecond);

// Nearly the largest message in members of one byte: 350,000 of them, which the limit refuses after 33,000.
void BM_RefuseTooManyMembers(benchmark::State& state) {
    const std::string text = Message(wire::kMaxQueuedBytes / 12, wire::kMaxObjectMembers, 0);
    for (auto _ : state) {
        try {
            wire::DecodeServerMessage(text);
            state.SkipWithError("The message was read.");
        } catch (const JsonError&) {
        }
    }
}
BENCHMARK(BM_RefuseTooManyMembers)->Unit(benchmark::kMillisecond);

// Each shape of text in the largest message of each reader, the game's of a server's message and the server's of a
// request: the widest that the reader still takes, and the largest by bytes alone, which it refuses once its values
// are beyond the limit. Each value counts, so that no shape costs more than the most members do.
struct Reader {
    const char* name;
    std::string head, tail;
    std::size_t bytes;
    // The levels of nesting that the head leaves to an element.
    int depth;
    std::function<void(const std::string&)> read;
};

const Reader kReaders[] = {
    {"Game", R"({"event":"flood","data":[)", "]}", wire::kMaxQueuedBytes, wire::kMaxAnswerDepth - 2,
     [](const std::string& text) { benchmark::DoNotOptimize(wire::DecodeServerMessage(text)); }},
    {"Server", R"({"id":1,"op":"ping","args":{"pad":[)", "]}}", wire::kMaxRequestBytes, wire::kMaxRequestDepth - 3,
     [](const std::string& text) { benchmark::DoNotOptimize(wire::DecodeRequest(text)); }},
};

std::string Nested(std::string_view open, std::string_view inner, char close, int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += open;
    return text + std::string(inner) + std::string(depth, close);
}

const struct {
    const char* name;
    std::function<std::string(int depth)> element;
} kShapes[] = {
    {"EmptyArrays", [](int) { return std::string("[]"); }},
    {"ScalarsInArrays", [](int) { return std::string("0"); }},
    {"NestedArrays", [](int depth) { return Nested("[", "", ']', depth); }},
    {"WideObjects",
     [](int) {
         std::string object = "{";
         for (int i = 0; i < 500; ++i) object += fmt::format(R"({}"k{}":0)", i ? "," : "", i);
         return object + "}";
     }},
    {"DeepObjects", [](int depth) { return Nested(R"({"a":)", "0", '}', depth); }},
};

std::string Repeated(const Reader& reader, const std::string& element, std::size_t count) {
    std::string text = reader.head;
    text.reserve(reader.head.size() + count * (element.size() + 1) + reader.tail.size());
    for (std::size_t i = 0; i < count; ++i) (text += i ? "," : "") += element;
    return text + reader.tail;
}

bool Takes(const Reader& reader, const std::string& text) {
    try {
        reader.read(text);
        return true;
    } catch (const JsonError&) {
        return false;
    }
}

void ReadOrRefuse(benchmark::State& state, const Reader& reader, const std::string& text) {
    bool taken = false;
    for (auto _ : state) taken = Takes(reader, text);
    state.counters["taken"] = taken;
    state.counters["KiB"] = static_cast<double>(text.size()) / 1024;
}

// An honest page: 100 lobbies of 8 players, each with the keys the game writes, read into the records.
void BM_ReadAPageOfLobbies(benchmark::State& state) {
    std::vector<wire::Lobby> page(100);
    for (std::size_t l = 0; l < page.size(); ++l) {
        wire::Lobby& lobby = page[l];
        lobby = {fmt::format("lobby-{}", l), fmt::format("Player_{} Lobby", l), "owner", 8, {}, {}};
        for (const char* key : {"creatorId", "creatorName", "creatorElo", "creatorLevel", "creatorStatus"}) {
            lobby.data[key] = "some value of the lobby";
        }
        for (int p = 0; p < 8; ++p) {
            wire::LobbyPlayer& player = lobby.players.emplace_back(wire::LobbyPlayer{fmt::format("player-{}", p), {}});
            for (int k = 0; k < 14; ++k) player.data[fmt::format("key{}", k)] = "a value of the player";
        }
    }
    const std::string text = wire::EncodeResult(1, ToJson(page));
    for (auto _ : state) {
        benchmark::DoNotOptimize(FromJson<std::vector<wire::Lobby>>(wire::DecodeServerMessage(text).payload));
    }
    state.counters["members"] = static_cast<double>(wire::DecodeServerMessage(text).members);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_ReadAPageOfLobbies)->Unit(benchmark::kMillisecond);

// A server on loopback that sends the widest message as fast as the game reads it.
class Flooder final : public wire::Endpoint {
public:
    explicit Flooder(Loop& loop) : loop_(loop) {}

    Loop& ServerLoop() override { return loop_; }
    void Accept(std::unique_ptr<wire::Channel> channel) override {
        channel->Listen({[](const std::string&) {}, [](const std::string&) {}});
        channel_ = std::move(channel);
    }
    wire::HttpResponse Serve(const wire::HttpRequest&) override { return {404, "text/plain", ""}; }

    // Keeps a few on their way, no more.
    void Feed(const std::string& text, int read) {
        while (channel_ && sent_ - read < 4) {
            channel_->Send(text);
            ++sent_;
        }
    }

private:
    Loop& loop_;
    std::unique_ptr<wire::Channel> channel_;
    int sent_ = 0;
};

void BM_AFlood(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        SystemClock clock;
        Log log;
        Loop loop(clock, log);
        wire::Network network(loop);
        Flooder server(loop);
        wire::ListenOptions options;
        options.limits.queuedKiBPerConnection = 0;
        const wire::Listener listener(network, server, options);
        wire::SocketLink link(network, listener.address());
        cloud::ServiceConnection connection(loop, link);

        int read = 0;
        std::optional<double> closedAfter;
        const auto count = connection.OnEvent("flood", [&](const Json&) { ++read; });
        const auto closed = connection.onDisconnected.Connect([&](const std::string&) { closedAfter = clock.Now(); });
        const auto feed = loop.AddPoller([&] {
            server.Feed(text, read);
            return false;
        });
        connection.Notify("ping", Json::object());

        constexpr double kSeconds = 5;
        double longestTick = 0;
        int ticks = 0;
        while (clock.Now() < kSeconds && !closedAfter) {
            const double start = clock.Now();
            loop.Tick();
            longestTick = std::max(longestTick, clock.Now() - start);
            ++ticks;
            network.Wait(loop.IdleSeconds());
        }
        state.counters["read"] = read;
        state.counters["ticks"] = ticks;
        state.counters["longest_tick_ms"] = longestTick * 1000;
        state.counters["closed_after_s"] = closedAfter.value_or(-1);
    }
}
BENCHMARK_CAPTURE(BM_AFlood, OfTheWidest, Widest())->Iterations(1)->Unit(benchmark::kMillisecond);

// The widest of each shape is found by halving: the most elements that the reader takes, or that fit its bytes. A
// server that floods the game with the largest of nested arrays is cut off as soon as the game refuses the first.
const bool kShapesRegistered = [] {
    for (const Reader& reader : kReaders) {
        for (const auto& shape : kShapes) {
            const std::string element = shape.element(reader.depth);
            const std::size_t most = (reader.bytes - reader.head.size() - reader.tail.size()) / (element.size() + 1);
            benchmark::RegisterBenchmark(
                fmt::format("BM_{}ReadsOrRefusesTheLargest/{}", reader.name, shape.name).c_str(), ReadOrRefuse, reader,
                Repeated(reader, element, most))
                ->Unit(benchmark::kMillisecond);
            std::size_t taken = 0;
            for (std::size_t step = std::bit_ceil(most); step > 0; step /= 2) {
                if (taken + step <= most && Takes(reader, Repeated(reader, element, taken + step))) taken += step;
            }
            benchmark::RegisterBenchmark(fmt::format("BM_{}TakesTheWidest/{}", reader.name, shape.name).c_str(),
                                         ReadOrRefuse, reader, Repeated(reader, element, taken))
                ->Unit(benchmark::kMillisecond);
            if (&reader == &kReaders[0] && shape.name == std::string_view("NestedArrays")) {
                benchmark::RegisterBenchmark("BM_AFlood/OfNestedArrays", BM_AFlood, Repeated(reader, element, most))
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            }
        }
    }
    return true;
}();

}  // namespace
}  // namespace vantor
