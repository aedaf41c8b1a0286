/*
 * Runs the game: the installation comes first because the window host and the speakers need its
 * log, and the app is destroyed before all of them.
 */
#include "app/App.h"
#include "app/launch/Installation.h"
#include "engine/host/DesktopHost.h"

int main(int argc, char** argv) {
    using namespace vantor;
    return RunProgram(Program::Game, argc, argv, [](const LaunchOptions& options) {
        SystemClock clock;
        Installation installation(options, clock);
        DesktopHost host("Vantor", options.size, installation.runtime().log);
        const auto speakers = OpenSpeakers(installation.runtime().log);
        const auto app = installation.StartApp(host.device(), *speakers);
        host.Run(app->scene);
    });
}
