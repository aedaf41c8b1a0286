// The learning engine at large table sizes, and how the learning opponent fares against the rule-based one.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "base/DiskFiles.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "opponents/AI.h"
#include "opponents/learning/QLearningAI.h"
#include "qlearning/OpenQLearningBrain.h"
#include "support/OpponentDuel.h"

namespace vantor {
namespace {

struct World {
    explicit World(Files& files) : runtime{loop, clock, log, files, random} {}

    VirtualClock clock;
    Log log;
    Random random{1};
    Loop loop{clock, log};
    Runtime runtime;
    HeadlessDevice device;
    Scene scene{runtime, device};
    QLearning::OpenQLearningBrain& brain = scene.AddObject("Brain").Add<QLearning::OpenQLearningBrain>();
};

// States of the same length and with as many actions as the game's, all with learnt values.
std::vector<std::string> Fill(World& world, int stateCount) {
    world.brain.State_And_Actions = {{{"PlayCardActions"}, {"CloseTrick"}}};
    world.brain.InitializeQBrain();
    std::vector<std::string> states;
    for (int i = 0; i < stateCount; ++i) {
        states.push_back(fmt::format("H:7,8,10,{}|T:11|P:2|O:3|NTP:0|NTO:1", i));
        QLearning::ActionMap& actions = world.brain.Open_QBrain_Container()[{states.back()}];
        for (const char* action : {"Play_seven", "Play_eight", "Play_ten", "Play_Ace"}) {
            actions.Add(action, world.random.Value());
        }
    }
    return states;
}

const std::string& AnyOf(const std::vector<std::string>& states, Random& random) {
    return states[random.Range(0, static_cast<int>(states.size()))];
}

// The first argument is the size of the table, the second the number of its states that are asked for. Asking for
// all of a large table adds the processor's cache misses to the work of a choice.
void Choice(benchmark::State& run) {
    MemoryFiles files;
    World world(files);
    std::vector<std::string> states = Fill(world, static_cast<int>(run.range(0)));
    states.resize(run.range(1));
    for (auto _ : run) benchmark::DoNotOptimize(world.brain.MakeAChoice(AnyOf(states, world.random)));
}
BENCHMARK(Choice)->Args({1'000, 1'000})->Args({100'000, 1'000})->Args({100'000, 100'000});

// With a nearly full replay buffer, and both files written to disk.
void BatchWithSave(benchmark::State& run) {
    const auto folder = std::filesystem::temp_directory_path() / ("vantor-" + Random::Unpredictable().Guid());
    DiskFiles files(folder);
    World world(files);
    const std::vector<std::string> states = Fill(world, static_cast<int>(run.range(0)));
    for (int i = 1; i < world.brain.ReplayBufferSize; ++i) {
        world.brain.MakeAChoice(AnyOf(states, world.random));
        world.brain.AddExperienceToReplayBuffer({AnyOf(states, world.random)}, 1, false);
    }
    for (auto _ : run) world.brain.UpdateQTable();
    std::filesystem::remove_all(folder);
}
BENCHMARK(BatchWithSave)->Arg(100'000)->Unit(benchmark::kMillisecond);

void RoundsAgainstTheRuleBasedOpponent(benchmark::State& run) {
    constexpr int kLastRounds = 1'000;
    MemoryFiles files;
    World world(files);
    AI rules(world.random, world.log);
    QLearningAI learner(world.runtime, rules, world.brain);
    test::OpponentDuel duel(world.runtime, rules, learner);
    int winsBeforeLastRounds = 0;
    for (auto _ : run) {
        if (learner.Stats().roundsPlayed == run.max_iterations - kLastRounds) {
            winsBeforeLastRounds = duel.gm.Stats.LostRounds;
        }
        duel.PlayRound();
    }
    run.counters["win_rate"] = learner.Stats().roundWinRate;
    run.counters["win_rate_last_1000"] =
        static_cast<double>(duel.gm.Stats.LostRounds - winsBeforeLastRounds) / kLastRounds;
    run.counters["states"] = static_cast<double>(world.brain.Open_QBrain_Container().size());
}
BENCHMARK(RoundsAgainstTheRuleBasedOpponent)->Iterations(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
