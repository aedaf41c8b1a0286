// Whole self-played games on the virtual clock, with every animation and every save but without drawing.
// `times_real_time` is the game time played per second of processor time.
#include <benchmark/benchmark.h>

#include "support/TestMatch.h"

namespace vantor {
namespace {

void SelfPlayedGame(benchmark::State& run) {
    test::TestMatch match;
    match.gm.SELFPLAY = true;
    for (auto _ : run) {
        match.Start(static_cast<int>(run.range(0)));
        if (!match.RunToTheEnd()) run.SkipWithError("The game did not end.");
        match.log.lines.clear();
    }
    run.counters["game_seconds"] = {match.clock.Now(), benchmark::Counter::kAvgIterations};
    run.counters["times_real_time"] = {match.clock.Now(), benchmark::Counter::kIsRate};
}
BENCHMARK(SelfPlayedGame)
    ->ArgName("level")
    ->Arg(kLevelLearn)
    ->Arg(kLevelNormal)
    ->Arg(kLevelHard)
    ->Arg(kLevelExtreme)
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
