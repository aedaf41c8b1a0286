// vantor-server under load, over loopback and held to one core. docs/services.md has the targets.
#include <benchmark/benchmark.h>
#include <sched.h>
#include <sys/resource.h>

#include <algorithm>
#include <deque>
#include <fstream>

#include "base/Runtime.h"
#include "cloud/Calls.h"
#include "server/Server.h"
#include "server/core/ServiceContext.h"
#include "support/ServerProcess.h"
#include "wire/messages/Auth.h"
#include "wire/messages/Leaderboards.h"
#include "wire/messages/Lobbies.h"
#include "wire/sockets/SocketLink.h"

namespace vantor {
namespace {

using cloud::ServiceConnection;

constexpr int kPlayers = 5000;
constexpr int kAtOnce = 50;
// What the attacks below go on for.
constexpr double kMinute = 60;
constexpr auto kLifted = R"({"requestsPerConnectionPerMinute": 0, "requestsPerAddressPerMinute": 0,
                             "signUpsPerAddressPerMinute": 0, "connections": {"perAddress": 0}})";
constexpr auto kDefaults = "{}";

wire::SignIn SignInOf(int player, bool create) {
    return {fmt::format("{:064}", player), create};
}

// The server as a child process, and one loop for all of its clients.
class Rig {
public:
    Rig() {
        rlimit descriptors{};
        ::getrlimit(RLIMIT_NOFILE, &descriptors);
        descriptors.rlim_cur = descriptors.rlim_max;
        ::setrlimit(RLIMIT_NOFILE, &descriptors);
        std::filesystem::create_directories(folder_);
        log.AddSink(ConsoleSink(LogLevel::Warning));
        ::sched_getaffinity(0, sizeof loadCores_, &loadCores_);
    }
    ~Rig() {
        server_.reset();
        ::sched_setaffinity(0, sizeof loadCores_, &loadCores_);
        std::filesystem::remove_all(folder_);
    }

    void Prefill(const char* sql) {
        MemoryFiles files;
        Random random(1);
        const server::Server server({loop, clock, log, files, random}, {folder_ / server::kDatabaseFile});
        server.context().database.Define(sql);
    }

    // All of the load comes from one address, as no real crowd would, so the limits by address are lifted unless
    // the benchmark is about them.
    wire::Link& Start(const std::string& limits = kLifted) {
        const std::string config = folder_ / "config.json";
        std::ofstream(config) << fmt::format(R"({{"limits": {}}})", limits);
        server_.emplace(std::vector<std::string>{"--data-dir", folder_, "--listen", "127.0.0.1:0", "--config", config});
        // The server has one core to itself; the load runs on the others.
        const int serverCore = ::sched_getcpu();
        cpu_set_t core;
        CPU_ZERO(&core);
        CPU_SET(serverCore, &core);
        ::sched_setaffinity(server_->Id(), sizeof core, &core);
        cpu_set_t others = loadCores_;
        CPU_CLR(serverCore, &others);
        if (CPU_COUNT(&others) > 0) ::sched_setaffinity(0, sizeof others, &others);
        return link_.emplace(network_, wire::ParseServerUrl(server_->Url()));
    }

    void RunUntil(const std::function<bool()>& condition, double longestWait = 0.01) {
        for (loop.Tick(); !condition(); loop.Tick()) network_.Wait(longestWait);
    }
    template <class T>
    T Finish(const Task<T>& task) {
        RunUntil([&] { return task.IsDone(); });
        return task.Result();
    }

    // Runs job(0) to job(count - 1), a few at a time.
    void RunJobs(int count, const std::function<Task<>(int)>& job) {
        int next = 0;
        std::vector<Task<>> workers;
        for (int i = 0; i < kAtOnce; ++i) workers.push_back(Work(loop, next, count, job));
        for (const Task<>& worker : workers) Finish(worker);
    }

    // The server's time on a core so far, in milliseconds, of all its threads.
    double ServerCpuMs() const {
        double nanoseconds = 0;
        for (const auto& thread : std::filesystem::directory_iterator(fmt::format("/proc/{}/task", server_->Id()))) {
            std::ifstream schedstat(thread.path() / "schedstat");
            double onCore = 0;
            schedstat >> onCore;
            nanoseconds += onCore;
        }
        return nanoseconds / 1e6;
    }

    double ServerPeakMiB() const {
        std::ifstream status(fmt::format("/proc/{}/status", server_->Id()));
        double kibibytes = 0;
        for (std::string word; status >> word;) {
            if (word == "VmHWM:") status >> kibibytes;
        }
        return kibibytes / 1024;
    }

    SystemClock clock;
    Log log;
    Loop loop{clock, log};

private:
    static Task<> Work(Loop&, int& next, int count, const std::function<Task<>(int)>& job) {
        while (next < count) co_await job(next++);
    }

    cpu_set_t loadCores_{};
    std::filesystem::path folder_ = std::filesystem::temp_directory_path() / fmt::format("vantor-bench-{}", ::getpid());
    wire::Network network_{loop};
    std::optional<test::ServerProcess> server_;
    std::optional<wire::SocketLink> link_;
};

struct Member {
    Member(Loop& loop, wire::Link& link) : connection(loop, link) {}

    ServiceConnection connection;
    std::string lobbyId;
};

wire::LobbyData TypicalData() {
    wire::LobbyData data;
    for (int i = 0; i < 10; ++i) data[fmt::format("someKey{}", i)] = "a typical value";
    return data;
}

// Fills one lobby with the same data in every map, by default as much as the game puts there.
Task<> FillLobby(Loop&, std::deque<Member>& members, int first, int size, wire::LobbyData data = TypicalData(),
                 bool subscribe = false) {
    for (int i = first; i < first + size; ++i) {
        ServiceConnection& connection = members[i].connection;
        co_await Call(connection, SignInOf(i, true));
        const auto entered = i == first ? Call(connection, wire::CreateLobby{"A lobby", size, data, data})
                                        : Call(connection, wire::JoinLobby{members[first].lobbyId, data});
        members[i].lobbyId = (co_await entered).id;
        if (subscribe) co_await Call(connection, wire::SubscribeToLobby{members[i].lobbyId});
    }
}

void LobbyReadsOf5000Players(benchmark::State& state) {
    constexpr int kLobbySize = 4;
    constexpr int kReads = 15 * kPlayers;
    Rig rig;
    wire::Link& link = rig.Start();
    std::deque<Member> members;
    for (int i = 0; i < kPlayers; ++i) members.emplace_back(rig.loop, link);
    rig.RunJobs(kPlayers / kLobbySize, [&](int i) { return FillLobby(rig.loop, members, i * kLobbySize, kLobbySize); });

    std::vector<double> latencies;
    int failures = 0;
    for ([[maybe_unused]] auto run : state) {
        const double start = rig.clock.Now();
        int sent = 0;
        // Measured from when a read was due, so that falling behind counts against the result.
        const auto sendWhatIsDue = [&] {
            for (double due; sent < kReads && (due = start + double(sent) / kPlayers) <= rig.clock.Now(); ++sent) {
                Member& member = members[sent % kPlayers];
                const auto read = member.connection.Call(wire::GetLobby::kName, {{"lobbyId", member.lobbyId}});
                read.OnDone([&, read, due] {
                    failures += read.HasFailed() ? 1 : 0;
                    latencies.push_back(rig.clock.Now() - due);
                });
            }
            return std::ssize(latencies) == kReads;
        };
        rig.RunUntil(sendWhatIsDue, 0.001);
    }
    std::ranges::sort(latencies);
    state.counters["p50_ms"] = latencies[kReads / 2] * 1000;
    state.counters["p99_ms"] = latencies[kReads / 100 * 99] * 1000;
    state.counters["failures"] = failures;
    state.counters["server_MiB"] = rig.ServerPeakMiB();
}
BENCHMARK(LobbyReadsOf5000Players)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

Task<> Visit(Loop& loop, wire::Link& link, int player, bool create) {
    ServiceConnection connection(loop, link);
    co_await Call(connection, SignInOf(player, create));
}

// Each on a new connection, as after a restart of the game.
void ReturningSignIns(benchmark::State& state) {
    Rig rig;
    wire::Link& link = rig.Start();
    rig.RunJobs(kPlayers, [&](int i) { return Visit(rig.loop, link, i, true); });
    for ([[maybe_unused]] auto run : state) {
        rig.RunJobs(kPlayers, [&](int i) { return Visit(rig.loop, link, i, false); });
    }
    state.SetItemsProcessed(state.iterations() * kPlayers);
}
BENCHMARK(ReturningSignIns)->Iterations(2)->UseRealTime()->Unit(benchmark::kSecond);

// The leaderboard window's own rank and its 101 neighbours, near the bottom of the board.
void OwnRankAndPageOf100000(benchmark::State& state) {
    Rig rig;
    rig.Prefill(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
        INSERT INTO players (id, name, digits) SELECT hex(randomblob(14)), 'Player' || i || '|loc=de-AT', 1234 FROM n;
        INSERT INTO scores (board, player, score) SELECT 'KorvelElo', id, abs(random() % 2000) FROM players)");
    ServiceConnection connection(rig.loop, rig.Start());
    rig.Finish(Call(connection, SignInOf(0, true)));
    rig.Finish(Call(connection, wire::AddScore{"KorvelElo", 20}));
    for ([[maybe_unused]] auto run : state) {
        const int rank = rig.Finish(Call(connection, wire::GetOwnScore{"KorvelElo"})).rank;
        state.counters["rank"] = rank;
        state.counters["page"] = rig.Finish(Call(connection, wire::GetScores{"KorvelElo", rank - 50, 101})).size();
    }
}
BENCHMARK(OwnRankAndPageOf100000)->Iterations(500)->UseRealTime()->Unit(benchmark::kMillisecond);

// One connection sends the lobby's heartbeat as fast as it can, a thousand at a time, with the limits lifted (so that
// every one replaces a timer) or as they are by default (so that most are refused).
void HeartbeatsWithoutPause(benchmark::State& state) {
    Rig rig;
    ServiceConnection connection(rig.loop, rig.Start(state.range(0) ? kDefaults : kLifted));
    rig.Finish(Call(connection, SignInOf(0, true)));
    const std::string lobbyId = rig.Finish(Call(connection, wire::CreateLobby{"A lobby", 2})).id;
    int carriedOut = 0;
    int refused = 0;
    for ([[maybe_unused]] auto run : state) {
        for (const double end = rig.clock.Now() + kMinute; rig.clock.Now() < end;) {
            std::vector<Task<>> beats;
            for (int i = 0; i < 1000; ++i) beats.push_back(Call(connection, wire::LobbyHeartbeat{lobbyId}).Observe());
            for (const Task<>& beat : beats) {
                rig.RunUntil([&] { return beat.IsDone(); }, 0.001);
                (beat.HasFailed() ? refused : carriedOut) += 1;
            }
        }
    }
    state.counters["carried_out"] = carriedOut;
    state.counters["refused"] = refused;
    state.counters["server_MiB"] = rig.ServerPeakMiB();
}
BENCHMARK(HeartbeatsWithoutPause)->Arg(0)->Arg(1)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// One address makes new players as fast as it can, each on a connection of its own, with the default limits.
void SignUpsFromOneAddress(benchmark::State& state) {
    Rig rig;
    wire::Link& link = rig.Start(kDefaults);
    int made = 0;
    int refused = 0;
    for ([[maybe_unused]] auto run : state) {
        int next = 0;
        for (const double end = rig.clock.Now() + kMinute; rig.clock.Now() < end;) {
            ServiceConnection connection(rig.loop, link);
            const Task<wire::PlayerInfo> signUp = Call(connection, SignInOf(next++, true));
            signUp.Observe();
            rig.RunUntil([&] { return signUp.IsDone(); }, 0.001);
            (signUp.HasFailed() ? refused : made) += 1;
        }
    }
    state.counters["players_made"] = made;
    state.counters["refused"] = refused;
}
BENCHMARK(SignUpsFromOneAddress)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);

// What one run of `request` costs the server on average, in milliseconds of its time on a core, over `times` runs
// one after the other.
double ServerMsOf(Rig& rig, int times, const std::function<Task<Json>()>& request) {
    const double before = rig.ServerCpuMs();
    for (int i = 0; i < times; ++i) {
        const Task<Json> call = request();
        call.Observe();
        rig.RunUntil([&] { return call.IsDone(); }, 0.0005);
        if (call.HasFailed()) throw std::runtime_error("A request of the benchmark was refused.");
    }
    return (rig.ServerCpuMs() - before) / times;
}

Json Keys(int count, std::size_t bytes, char fill) {
    Json keys = Json::array();
    for (int i = 0; i < count; ++i) keys.push_back(fmt::format("{:05}", i) + std::string(bytes - 5, fill));
    return keys;
}

// The widest request of each operation whose work grows with what it names or gives, one at a time on a quiet server,
// with the data it reaches as large as the server lets it grow. Each figure is the server's own time for one request,
// reading and answering it included; a ping shows what of it is the connection.
void WidestRequests(benchmark::State& state) {
    constexpr int kTimes = 15;
    constexpr int kLobbies = 100;
    constexpr int kSeats = 8;
    Rig rig;
    rig.Prefill(R"(
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 100000)
        INSERT INTO players (id, name, digits) SELECT hex(randomblob(14)), 'Player' || i || '|loc=de-AT', 1234 FROM n;
        INSERT INTO scores (board, player, score) SELECT 'KorvelElo', id, abs(random() % 2000) FROM players;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 500)
        INSERT INTO push_tokens (player, token) SELECT printf('P%027d', i), 'token' FROM n;
        INSERT INTO saves (player, access, key, bytes, value)
            SELECT player, 0, 'push_token', 20, '"token"' FROM push_tokens;
        WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 5000)
        INSERT INTO explanations (id, expires, state, sender)
            SELECT hex(randomblob(16)), 4000000000, '{}', 'sender' || (i % 250) FROM n)");
    wire::Link& link = rig.Start();
    std::deque<Member> members;
    for (int i = 0; i < kLobbies * kSeats; ++i) members.emplace_back(rig.loop, link);
    // Every map as full as a lobby's may be: 24 keys in 2 KiB.
    wire::LobbyData full;
    for (int i = 0; i < 24; ++i) full[fmt::format("k{:02}", i)] = std::string(75, 'v');
    rig.RunJobs(kLobbies, [&](int i) { return FillLobby(rig.loop, members, i * kSeats, kSeats, full, true); });
    ServiceConnection& anna = members[0].connection;
    const std::string annaId = rig.Finish(Call(anna, SignInOf(0, false))).playerId;
    const auto call = [&](const std::string& op, Json args) {
        return [&anna, op, args = std::move(args)] { return anna.Call(op, args); };
    };
    // A full save: 2,000 keys in 2 MiB, written 400 at a time to stay within a request.
    const auto fill = [&] {
        for (int part = 0; part < 5; ++part) {
            Json items = Json::object();
            for (int i = part * 400; i < (part + 1) * 400; ++i)
                items[fmt::format("key{:04}", i)] = std::string(1000, 'x');
            rig.Finish(anna.Call("cloudSave.save", {{"items", items}}));
        }
    };
    Json wideSave = Json::object();
    for (const Json& key : Keys(2000, 10, 'k')) wideSave[key.get<std::string>()] = std::string(245, 'x');
    Json players = Json::array();
    for (int i = 1; i <= 500; ++i) players.push_back(fmt::format("P{:027}", i));
    rig.Finish(anna.Call("functions.call",
                         {{"function", "setCurrency"}, {"arguments", {{"currencyId", "GOLD"}, {"value", 1000000}}}}));
    for (int i = 0; i < 20; ++i) rig.Finish(anna.Call("economy.purchase", {{"purchaseId", "BUY_HINT_DEFAULTPACKAGE"}}));
    Json parameters = Json::object();
    for (int i = 0; i < 20; ++i) parameters[fmt::format("p{:02}", i)] = std::string(90, 'v');
    int update = 0;
    const auto updatePlayer = [&] {
        wire::LobbyDataUpdate data;
        for (int i = 0; i < 24; ++i) data[fmt::format("k{:02}", i)] = std::string(75, "vw"[++update % 2]);
        return anna.Call("lobby.updatePlayer", ToJson(wire::UpdateLobbyPlayer{members[0].lobbyId, annaId, data}));
    };
    for ([[maybe_unused]] auto run : state) {
        const auto measure = [&](const char* name, const std::function<Task<Json>()>& request) {
            state.counters[name] = ServerMsOf(rig, kTimes, request);
        };
        measure("ping_ms", call("ping", Json::object()));
        measure("ping_with_2000_keys_ms", call("ping", {{"keys", Keys(2000, 255, 'a')}}));
        fill();
        measure("load_2000_keys_2MiB_ms", call("cloudSave.load", {{"access", 0}}));
        measure("delete_2000_absent_keys_ms", call("cloudSave.delete", {{"keys", Keys(2000, 255, 'a')}}));
        Json all = Json::array();
        for (int i = 0; i < 2000; ++i) all.push_back(fmt::format("key{:04}", i));
        double deletes = 0;
        for (int i = 0; i < kTimes; ++i) {
            fill();
            deletes += ServerMsOf(rig, 1, call("cloudSave.delete", {{"keys", all}}));
        }
        state.counters["delete_2000_stored_keys_ms"] = deletes / kTimes;
        measure("save_2000_keys_512KiB_ms", call("cloudSave.save", {{"items", wideSave}}));
        measure("scores_page_1000_ms", call("leaderboards.scores", {{"leaderboardId", "KorvelElo"}, {"limit", 1000}}));
        measure("lobby_query_100_full_ms", call("lobby.query", {{"count", 100}}));
        measure("lobby_update_player_24_keys_8_told_ms", updatePlayer);
        measure("push_availability_500_ms", call("functions.call", {{"module", "ChallengePushModule"},
                                                                    {"function", "GetPushAvailabilityForPlayers"},
                                                                    {"arguments", {{"playerIds", players}}}}));
        measure("inventory_page_100_ms", call("economy.inventory", {{"inventoryItemId", "HINTS"}, {"limit", 100}}));
        measure("analytics_2KiB_ms", call("analytics.record", {{"name", "event"}, {"parameters", parameters}}));
        const double before = rig.ServerCpuMs();
        for (int i = 0; i < kTimes; ++i) {
            const auto answer = rig.Finish(link.Fetch({"POST", "/wp-json/brightdeck/v1/elo/explain", "application/json",
                                                       R"({"playerA": {}, "playerB": {}})"}));
            if (answer.status != 200) throw std::runtime_error("An upload of the benchmark was refused.");
        }
        state.counters["explainer_upload_5000_held_ms"] = (rig.ServerCpuMs() - before) / kTimes;
    }
}
BENCHMARK(WidestRequests)->Iterations(1)->UseRealTime()->Unit(benchmark::kSecond);
}  // namespace
}  // namespace vantor
