// Seeded runs of whole network games: two Apps and the server in one process, each way its own latency, one game at a
// lower frame rate, fast play on one side only, and in some runs a cut connection or a restart of the server.
//
// Every run must end: either both peers book the mirrored result, once, or whoever is left is back at the menu and
// can play again. A seed replays its run exactly. VANTOR_SIMULATION_SEEDS=FIRST-LAST runs others than the few below.
#include <gtest/gtest.h>

#include <cstdlib>

#include <fmt/ranges.h>

#include "base/Clock.h"
#include "journeys/World.h"
#include "match/GameController.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"
#include "rules/Levels.h"

namespace vantor::test {
namespace {

enum class Fault { None, CutAnna, CutBen, RestartServer };

struct Side {
    Player* player = nullptr;
    double frameSeconds = Loop::kFrameSeconds;
    double nextTick = 0;
    int games = 0;
};

class Simulation {
public:
    explicit Simulation(std::uint64_t seed) : random_(seed), world_(seed) {
        for (Side* side : {&anna_, &ben_}) {
            Player& player = world_.AddDevice();
            player.network.delaySeconds = random_.Range(0.0f, 0.2f);
            player.Launch();
            side->player = &player;
            App& app = player.app();
            app.scene.AddObject("GameCounter")
                .Add<GameEventListener>(app.channels.wonGameEvent,
                                        [side](Component*, const EventData&) { ++side->games; });
            // The second finds the first one's lobby at start-up.
            RunUntil([&] { return player.app().game.online->lobby.CurrentLobby().has_value(); }, 60);
            RunFor(1);
        }
        Side& slow = random_.Range(0, 2) == 0 ? anna_ : ben_;
        slow.frameSeconds = 1.0 / random_.Range(8, 41);
        fastPlayer_ = random_.Range(0, 2) == 0 ? &anna_ : &ben_;
        fault_ = static_cast<Fault>(random_.Range(0, 4));
        // Some faults come only after the game, which must then be booked on both sides.
        faultAfterSeconds_ = random_.Range(2.0f, 900.0f);
    }

    // Describes the run, for a failure's message.
    std::string Describe() const {
        constexpr const char* kFaults[] = {"none", "cut Anna", "cut Ben", "restart the server"};
        return fmt::format("fault={} after {:.0f}s, fast={}, anna frame={:.3f}s, ben frame={:.3f}s",
                           kFaults[static_cast<int>(fault_)], faultAfterSeconds_,
                           fastPlayer_ == &anna_ ? "Anna" : "Ben", anna_.frameSeconds, ben_.frameSeconds);
    }

    void Play() {
        ASSERT_TRUE(RunUntil([&] { return Online(anna_).lobby.CurrentLobby()->players.size() == 2; }, 30));
        for (Side* side : {&anna_, &ben_}) side->player->app().model.SELFPLAY = true;
        fastPlayer_->player->app().game.gameController->OnToggleFastPlay();

        Online(anna_).challenge.SendChallenge(Id(ben_), "Ben");
        ASSERT_TRUE(RunUntil(
            [&] {
                return Online(ben_).challenge.myChallangeStatus.challangeStatus == challangeStatusValues::challanged;
            },
            10));
        Online(ben_).challenge.onChallangeUIAnswerRecieved(nullptr, true);
        ASSERT_TRUE(RunUntil([&] { return Playing(anna_) && Playing(ben_); }, 30));

        if (fault_ != Fault::None) {
            RunUntil([] { return false; }, faultAfterSeconds_);
            Strike();
        }
        ASSERT_TRUE(RunUntil([&] { return Settled(anna_) && Settled(ben_); }, 4 * 3600)) << Describe();
    }

    void Check() {
        const GameModel& a = anna_.player->app().model;
        const GameModel& b = ben_.player->app().model;
        EXPECT_LE(anna_.games, 1);
        EXPECT_LE(ben_.games, 1);
        if (anna_.games == 1 && ben_.games == 1) {
            EXPECT_NE(a.PlayerWonLastGame, b.PlayerWonLastGame);
            EXPECT_EQ(a.Player.GamePoints, b.Opponent.GamePoints);
            EXPECT_EQ(a.Opponent.GamePoints, b.Player.GamePoints);
            EXPECT_EQ(a.Stats.WonTricks, b.Stats.LostTricks);
        } else {
            // A fault may only cut a game short, never leave one side playing.
            EXPECT_NE(fault_, Fault::None);
        }
        for (Side* side : {&anna_, &ben_}) {
            App& app = side->player->app();
            EXPECT_FALSE(app.model.isNetworkGame);
            EXPECT_FALSE(Online(*side).relay.Network().IsListening());
            // Back at the menu, from where a game against the computer starts.
            GameController& controller = *app.game.gameController;
            controller.OnSetLevel(kLevelNormal);
            controller.startFreshGameLoop();
            RunFor(2);
            EXPECT_TRUE(controller.IsMatchRunning());
            controller.AbortCurrentGameLocally("The simulation is over.");
        }
    }

    Fault fault() const { return fault_; }
    // What a replay of the seed must give again.
    std::string Outcome() const {
        const GameModel& a = anna_.player->app().model;
        return fmt::format("games {}:{}, points {}:{}, tricks {}:{}, at {:.3f}s", anna_.games, ben_.games,
                           a.Player.GamePoints, a.Opponent.GamePoints, a.Stats.WonTricks, a.Stats.LostTricks,
                           world_.host.clock.Now());
    }

private:
    static OnlinePlay& Online(const Side& side) { return *side.player->app().game.online; }
    static std::string Id(const Side& side) { return side.player->app().services.authentication.PlayerId(); }
    static bool Playing(const Side& side) {
        return side.player->app().model.isNetworkGame && side.player->app().game.gameController->IsMatchRunning();
    }
    static bool Settled(const Side& side) {
        return !side.player->app().game.gameController->IsMatchRunning() &&
               !Online(side).relay.Network().IsListening() && !side.player->app().model.isNetworkGame;
    }

    void Strike() {
        switch (fault_) {
            case Fault::CutAnna:
                return anna_.player->link().Cut();
            case Fault::CutBen:
                return ben_.player->link().Cut();
            case Fault::RestartServer:
                world_.StopServer();
                RunFor(random_.Range(0.5f, 5.0f));
                return world_.StartServer();
            case Fault::None:
                return;
        }
    }

    void RunFor(double seconds) {
        RunUntil([] { return false; }, seconds);
    }

    // As the world does, but each game ticks at its own frame rate.
    bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
        VirtualClock& clock = world_.host.clock;
        const double end = clock.Now() + limitSeconds;
        while (!condition()) {
            if (clock.Now() >= end) return false;
            double step = std::max(world_.host.loop.IdleSeconds(), 0.001);
            for (const Side* side : {&anna_, &ben_}) {
                if (side->player && side->player->IsRunning())
                    step = std::min(step, std::max(side->nextTick - clock.Now(), 0.001));
            }
            clock.Advance(std::min(step, end - clock.Now()) + 1e-9);
            world_.host.loop.Tick();
            for (Side* side : {&anna_, &ben_}) {
                if (!side->player || !side->player->IsRunning() || clock.Now() < side->nextTick) continue;
                side->player->app().runtime.loop.Tick();
                const double idle = side->player->app().runtime.loop.IdleSeconds();
                side->nextTick = clock.Now() + std::max(idle, side->frameSeconds);
            }
        }
        return true;
    }

    Random random_;
    World world_;
    Side anna_, ben_;
    Side* fastPlayer_ = nullptr;
    Fault fault_ = Fault::None;
    double faultAfterSeconds_ = 0;
};

std::pair<std::uint64_t, std::uint64_t> Seeds() {
    const char* given = std::getenv("VANTOR_SIMULATION_SEEDS");
    if (!given) return {1, 4};
    const std::string text = given;
    const auto dash = text.find('-');
    return {std::stoull(text.substr(0, dash)), std::stoull(dash == std::string::npos ? text : text.substr(dash + 1))};
}

// Failures so far.
int Parts() {
    return testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}

TEST(NetworkSimulation, EveryRunEndsWithTheMirroredResultOrBackAtTheMenu) {
    const auto [first, last] = Seeds();
    int clean = 0, faulty = 0;
    std::vector<std::uint64_t> failed;
    for (std::uint64_t seed = first; seed <= last; ++seed) {
        const int partsBefore = Parts();
        Simulation run(seed);
        SCOPED_TRACE(fmt::format("seed {}: {}", seed, run.Describe()));
        run.Play();
        std::printf("seed %llu: %s; %s\n", static_cast<unsigned long long>(seed), run.Describe().c_str(),
                    run.Outcome().c_str());
        run.Check();
        ++(run.fault() == Fault::None ? clean : faulty);
        if (Parts() != partsBefore) failed.push_back(seed);
    }
    std::printf("%d runs without a fault and %d with one; failed seeds: %s\n", clean, faulty,
                fmt::format("{}", fmt::join(failed, " ")).c_str());
}

}  // namespace
}  // namespace vantor::test
