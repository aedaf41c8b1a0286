/*
 * Turns the arguments of either program into LaunchOptions, passes them to the caller's `run`, and
 * turns the way it all ends into an exit code. Describe declares the options, which CLI11 fills in
 * while parsing, so the values hold only after the parse.
 */
#include "app/launch/CommandLine.h"

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <csignal>

#include "base/DiskFiles.h"
#include "engine/device/Device.h"
#include "engine/host/Driver.h"

namespace vantor {
namespace {

constexpr int kFailureExitCode = 1;
constexpr int kUsageExitCode = 2;

void Describe(Program program, CLI::App& cli, LaunchOptions& options) {
    // Throwing CLI11's own error makes a malformed size end like any other wrong argument, with
    // the usage exit code.
    const auto readSize = [&](const std::string& text) {
        const auto size = ParseScreenSize(text);
        if (!size) throw CLI::ValidationError("--size", "expected WxH, such as 540x960");
        options.size = *size;
    };
    cli.set_version_flag("--version", "Vantor " + HeadlessDevice().application.version);
    cli.add_option("--server", options.serverUrl, "Use this server instead of the built-in services")->type_name("URL");
    // `needs` looks the other option up by name, so --server has to be declared before this one.
    cli.add_option("--ca", options.caFile, "Trust the server certificates signed by this one")
        ->check(CLI::ExistingFile)
        ->needs("--server");
    cli.add_option("--data-dir", options.dataDir, "Keep the profile and the saved games here")->type_name("DIR");
    cli.add_option_function<std::string>("--size", readSize, "The size of the screen")->type_name("WxH");
    cli.add_flag("--dev", options.dev, "Show the development switches");
    cli.add_flag("--verbose", options.verbose, "Print the whole log, not only warnings and errors");
    if (program != Program::Drive) return;

    // Set before the parse; a missing --dev leaves the value alone, so the scripted program always
    // has the switches.
    options.scripted = true;
    options.dev = true;
    cli.add_option("--seed", options.seed, "Seed the random source, to replay a run");
    cli.add_option("--speed", options.speed, "With --server: how much faster than real time")
        ->check(CLI::Range(0.01, 1000.0));
}

}  // namespace

int RunProgram(Program program, int argc, char** argv, const std::function<void(const LaunchOptions&)>& run) {
    // A closed pipe and a file size limit are errors to report, not reasons to die.
    std::signal(SIGPIPE, SIG_IGN);
    // With the signal ignored, the write itself fails and its caller can handle it.
    std::signal(SIGXFSZ, SIG_IGN);

    const bool isGame = program == Program::Game;
    const char* name = isGame ? "vantor" : "vantor-drive";
    CLI::App cli(isGame ? "Vantor, a card game for two" : "Plays Vantor by a script from standard input", name);
    LaunchOptions options;
    try {
        Describe(program, cli, options);
        cli.parse(argc, argv);
        // Filled in only after the parse, so a directory given by the player wins.
        if (options.dataDir.empty()) options.dataDir = DefaultDataDir("vantor");
        run(options);
        return 0;
    } catch (const CLI::Success& request) {
        // --help and --version arrive here as exceptions. Success derives from ParseError, so it
        // must be caught first, or both would be reported as usage errors.
        return cli.exit(request);
    } catch (const CLI::ParseError& error) {
        fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
        return kUsageExitCode;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", name, error.what());
        return kFailureExitCode;
    }
}

}  // namespace vantor
