// vantor-samples: the learning engine's sample bots, in a window or for a fixed virtual time without one.
#include <CLI/CLI.hpp>
#include <algorithm>

#include "base/DiskFiles.h"
#include "base/VirtualTime.h"
#include "engine/host/DesktopHost.h"
#include "engine/host/Driver.h"
#include "engine/scene/Scene.h"
#include "samples/Samples.h"

namespace vantor::QLearningExample {
namespace {

// Describe's options fill this while the command line is parsed. An empty dataDir means the
// default folder, no seed an unpredictable one, and an empty shot no picture; runSeconds, when
// set, chooses the run without a window.
struct Options {
    const Sample* sample = nullptr;
    std::string dataDir;
    glm::ivec2 size{540, 960};
    std::optional<std::uint64_t> seed;
    std::optional<double> runSeconds;
    std::string shot;
};

// The callbacks registered here write into options during cli.parse, so options must outlive the
// parse.
void Describe(CLI::App& cli, Options& options) {
    const auto readName = [&](const std::string& name) {
        // The result points into kSamples and is checked against its end at once. As NAME is also
        // required, sample can be dereferenced after a successful parse.
        options.sample = std::ranges::find(kSamples, name, &Sample::name);
        if (options.sample == kSamples.end()) throw CLI::ValidationError("there is no sample named '" + name + "'");
    };
    const auto readSize = [&](const std::string& text) {
        const auto size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected WxH, such as 540x960");
        options.size = *size;
    };
    cli.add_option_function<std::string>("NAME", readName, "The sample to open")->required();
    cli.add_option("--data-dir", options.dataDir, "Keep the brains here")->type_name("DIR");
    cli.add_option_function<std::string>("--size", readSize, "The size of the screen")->type_name("WxH");
    cli.add_option("--seed", options.seed, "Seed the random source, to replay a run");
    auto* run = cli.add_option("--run", options.runSeconds, "Without a window: start, and run for this virtual time");
    run->type_name("SECONDS")->check(CLI::Range(0.0, 1e6));
    // Only RunWithoutWindow takes the picture, hence the dependence on --run.
    cli.add_option("--shot", options.shot, "Write a PNG of the screen at the end")->type_name("FILE")->needs(run);

    std::string list = "Samples:";
    // The name is padded to 8 characters so that the descriptions line up.
    for (const Sample& sample : kSamples) list += fmt::format("\n  {:8}{}", sample.name, sample.description);
    cli.footer(list);
}

void RunInWindow(const Options& options, const Runtime& runtime) {
    DesktopHost host("Vantor samples", options.size, runtime.log);
    // The scene uses the host's device, so it is declared after the host and destroyed before it.
    Scene scene(runtime, host.device());
    scene.Build([&] { options.sample->build(scene); });
    host.Run(scene);
}

void RunWithoutWindow(const Options& options, const Runtime& runtime, VirtualClock& clock) {
    HeadlessDevice device;
    device.size = options.size;
    Scene scene(runtime, device);
    scene.Build([&] { options.sample->build(scene); });
    // The driver waits through this function, which runs the loop on the virtual clock with a
    // condition and a time limit.
    Driver driver(scene, device, [&](const std::function<bool()>& condition, double limitSeconds) {
        return RunVirtuallyUntil(runtime.loop, clock, condition, limitSeconds);
    });
    runtime.loop.Tick();

    driver.Tap(options.sample->startButton);
    // Run comes here only with runSeconds set, so the optional holds a value.
    driver.Wait(*options.runSeconds);
    if (!options.shot.empty()) driver.Shot(options.shot);
    fmt::print("{}: {}\n", options.sample->name, driver.Text("BrainFigures"));
}

// False when the sample logged an error.
bool Run(const Options& options) {
    // A folder of their own, so that the samples can run beside the game.
    DiskFiles files(options.dataDir.empty() ? DefaultDataDir("vantor-samples") : options.dataDir);
    // The second sink refers to this variable, so it is declared before the log and outlives it.
    // One error turns it false for good, and main then returns 1.
    bool clean = true;
    Log log;
    log.AddSink(ConsoleSink(LogLevel::Info));
    log.AddSink([&](LogLevel level, std::string_view) { clean = clean && level != LogLevel::Error; });
    Random random = options.seed ? Random(*options.seed) : Random::Unpredictable();
    SystemClock systemClock;
    VirtualClock virtualClock;
    // The cast makes both branches a Clock&; the two clock classes would not convert to each
    // other.
    Clock& clock = options.runSeconds ? static_cast<Clock&>(virtualClock) : systemClock;
    Loop loop(clock, log);

    const Runtime runtime{loop, clock, log, files, random};
    options.runSeconds ? RunWithoutWindow(options, runtime, virtualClock) : RunInWindow(options, runtime);
    return clean;
}

}  // namespace
}  // namespace vantor::QLearningExample

int main(int argc, char** argv) {
    using namespace vantor::QLearningExample;
    CLI::App cli("The sample bots of Vantor's learning engine", "vantor-samples");
    Options options;
    try {
        Describe(cli, options);
        cli.parse(argc, argv);
        return Run(options) ? 0 : 1;
    } catch (const CLI::Success& request) {
        // Success, thrown for --help, is itself a ParseError, so it has to be caught first or a
        // request for help would end with code 2.
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "vantor-samples: {} (see --help)\n", error.what());
        // Code 2 stands for a wrong command line, 1 for another exception or a logged error.
        return 2;
    } catch (const std::exception& error) {
        fmt::print(stderr, "vantor-samples: {}\n", error.what());
        return 1;
    }
}
