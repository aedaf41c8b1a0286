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

// Fills one lobby with as much data as the game puts there.
Task<> FillLobby(Loop&, std::deque<Member>& members, int first, int size) {
    wire::LobbyData data;
    for (int i = 0; i < 10; ++i) data[fmt::format("someKey{}", i)] = "a typical value";
    for (int i = first; i < first + size; ++i) {
        ServiceConnection& connection = members[i].connection;
        co_await Call(connection, SignInOf(i, true));
        const auto entered = i == first ? Call(connection, wire::CreateLobby{"A lobby", size, data, data})
                                        : Call(connection, wire::JoinLobby{members[first].lobbyId, data});
        members[i].lobbyId = (co_await entered).id;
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

}  // namespace
}  // namespace vantor
