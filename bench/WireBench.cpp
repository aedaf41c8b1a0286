// What reading the largest message a server may send costs the game. An ordered object finds each new member by
// searching, so the widest objects allowed are the worst case; a wider one is refused before it is parsed. The target
// is that no message the client takes costs more than a few frames' worth of time.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "base/Json.h"
#include "wire/Envelope.h"
#include "wire/Limits.h"

namespace vantor {
namespace {

// A server message as near the size limit as the members allow, with objects of `perObject` members each.
std::string Answer(std::size_t perObject) {
    std::string text = R"({"id":1,"result":[{)";
    for (std::size_t i = 0; text.size() < wire::kMaxQueuedBytes - 32; ++i) {
        text += fmt::format(R"({}"{}":0)", i % perObject ? "," : "},{", i % perObject);
    }
    return text + "}]}";
}

void BM_ReadAnAnswer(benchmark::State& state) {
    const std::string text = Answer(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(wire::DecodeServerMessage(text));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAnAnswer)->Arg(16)->Arg(256)->Arg(wire::kMaxObjectMembers)->Unit(benchmark::kMillisecond);

// One object of about 400,000 members, which would take minutes to parse.
void BM_RefuseAWideAnswer(benchmark::State& state) {
    const std::string text = Answer(SIZE_MAX);
    for (auto _ : state) {
        try {
            wire::DecodeServerMessage(text);
            state.SkipWithError("The answer was read.");
        } catch (const JsonError&) {
        }
    }
}
BENCHMARK(BM_RefuseAWideAnswer)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
