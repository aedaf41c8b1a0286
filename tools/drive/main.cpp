// vantor-drive: the real game without a window, played by commands from standard input (docs/driving.md).
#include <poll.h>
#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

#include "app/App.h"
#include "app/launch/Installation.h"
#include "base/VirtualTime.h"
#include "engine/host/Driver.h"

namespace vantor {
namespace {

// The limit counts in the loop's time, which runs at the given speed, so the real sleep is divided
// by it: 0.2 idle seconds at speed 4 are slept in 0.05. The condition is checked before the limit
// and wins if both are met.
bool RunInRealTime(Loop& loop, double speed, const std::function<bool()>& condition, double limitSeconds) {
    const double end = loop.clock().Now() + limitSeconds;
    while (!condition()) {
        const double remaining = end - loop.clock().Now();
        if (remaining <= 0) return false;
        std::this_thread::sleep_for(std::chrono::duration<double>(std::min(loop.IdleSeconds(), remaining) / speed));
        loop.Tick();
    }
    return true;
}

// Lines that std::cin has already buffered are no longer visible to poll, so both places are
// checked. The end of input counts as waiting too, which lets getline see it and finish.
bool InputIsWaiting() {
    pollfd input{STDIN_FILENO, POLLIN, 0};
    return std::cin.rdbuf()->in_avail() > 0 || poll(&input, 1, 0) > 0;
}

void Drive(const LaunchOptions& options) {
    // Another process does not wait for a virtual clock.
    const bool realTime = !options.serverUrl.empty();
    SystemClock systemClock(options.speed);
    VirtualClock virtualClock;
    Installation installation(options, realTime ? static_cast<Clock&>(systemClock) : virtualClock);
    Loop& loop = installation.runtime().loop;

    HeadlessDevice device;
    device.size = options.size;
    ReadMachineFacts(device.facts);
    SilentAudioOutput speakers;
    const auto app = installation.StartApp(device, speakers);
    const auto runUntil = [&](const std::function<bool()>& condition, double limitSeconds) {
        return realTime ? RunInRealTime(loop, options.speed, condition, limitSeconds)
                        : RunVirtuallyUntil(loop, virtualClock, condition, limitSeconds);
    };
    Driver driver(app->scene, device, runUntil);
    loop.Tick();

    std::ios::sync_with_stdio(false);
    const auto hasQuit = [&] { return app->scene.IsQuitRequested(); };
    for (std::string line;;) {
        // In real time the game runs on between commands. In virtual time getline simply blocks,
        // and the clock stands still until a command moves it.
        if (realTime) runUntil([&] { return hasQuit() || InputIsWaiting(); }, std::numeric_limits<double>::max());
        if (hasQuit() || !std::getline(std::cin, line)) break;
        std::cout << driver.Execute(line) << '\n' << std::flush;
    }
    // After the last command the loop runs on while something holds the exit, for
    // kExitGraceSeconds at most.
    app->scene.AnnounceQuit();
    runUntil([&] { return !app->scene.IsExitHeld(); }, Scene::kExitGraceSeconds);
}

}  // namespace
}  // namespace vantor

int main(int argc, char** argv) {
    return vantor::RunProgram(vantor::Program::Drive, argc, argv, vantor::Drive);
}
