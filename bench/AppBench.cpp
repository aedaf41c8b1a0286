// The whole game at 540x960, with its built-in services and whatever OpenGL there is (under Xvfb or with
// SDL_VIDEODRIVER=offscreen, without a graphics card, that is the software renderer). Run one benchmark at a time
// (--benchmark_filter) for a clean figure of resident memory.
//
// - StartUp: seconds to the first painted frame and to the first one that shows the menu, and the memory then in use.
//   The software renderer keeps the shaders that it compiles on disk; MESA_SHADER_CACHE_DISABLE=true shows a first
//   start on a new machine.
// - ShuffleFrames: frames a second while the first deck is shuffled, and the main thread's processor time a frame.
// - Idle: seconds until the screen stops moving without input, and then the share of a core that the game uses.
// - TwentyGames: memory after the first, the tenth and the twentieth self-played game, on the virtual clock, and the
//   timers that are still waiting at the end.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/App.h"
#include "app/launch/Installation.h"
#include "base/VirtualTime.h"
#include "engine/audio/AudioOutput.h"
#include "engine/host/Driver.h"
#include "engine/host/GlWindow.h"
#include "engine/render/Renderer.h"
#include "rules/Levels.h"
#include "shell/UIController.h"
#include "shell/dialogs/BetWindowController.h"

namespace vantor {
namespace {

constexpr glm::ivec2 kScreen{540, 960};
constexpr int kGames = 20;

double ResidentMiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

// What the heap holds, without the pages that it has not given back and the renderer's shader cache.
double HeapMiB() {
    return static_cast<double>(mallinfo2().uordblks) / (1024 * 1024);
}

double CpuSeconds(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// A fresh data folder, removed at the end.
struct DataFolder {
    DataFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "vantor-bench-XXXXXX").string();
        path = mkdtemp(pattern.data());
    }
    ~DataFolder() { std::filesystem::remove_all(path); }
    std::string path;
};

LaunchOptions Options(const DataFolder& folder) {
    LaunchOptions options;
    options.dataDir = folder.path;
    options.size = kScreen;
    options.dev = true;
    options.seed = 1;
    return options;
}

// The game as the window runs it: a tick, a picture when something changed, then sleep until the next timer.
struct RealTimeGame {
    explicit RealTimeGame(Clock& clock) : installation(Options(folder), clock) {}

    // True when it drew.
    bool Step() {
        Loop& loop = app->scene.loop();
        const double beforeTick = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        loop.Tick();
        // As the window does: at most one picture a frame.
        const bool mayDraw = WallSeconds() - lastDrawn >= Loop::kFrameSeconds * 0.75;
        const bool draws = mayDraw && app->scene.TakeInvalidation();
        if (!mayDraw) loop.RequestFrame();
        const double beforeDraw = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
        tickCpu += beforeDraw - beforeTick;
        if (draws) {
            const bool isFirst = frames++ == 0;
            renderer.Draw(app->scene, isFirst ? Renderer::Layers::CanvasOnly : Renderer::Layers::All);
            if (isFirst) app->scene.Invalidate();
            glFinish();
            const double cpu = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - beforeDraw;
            drawCpu += cpu;
            if (frames == 2) firstWorldCpu = cpu;
            lastDrawn = WallSeconds();
        }
        std::this_thread::sleep_for(std::chrono::duration<double>(loop.IdleSeconds()));
        return draws;
    }

    bool RunUntil(const std::function<bool()>& condition, double limitSeconds) {
        const double end = WallSeconds() + limitSeconds;
        while (!condition()) {
            if (WallSeconds() > end) return false;
            Step();
        }
        return true;
    }

    bool MenuIsReady() const { return driver.Visible("btnStartGame") && !driver.Visible("InfoLoadingFromServer"); }

    // Past the name and the rules of a first start.
    void ReachMenu() {
        RunUntil([this] { return MenuIsReady(); }, 10);
        driver.Tap("InputBox/onOkClick");
        driver.Tap("MessageBox/onOkClick");
    }

    DataFolder folder;
    Installation installation;
    GlWindow window{"", kScreen, GlWindow::Kind::Offscreen};
    Renderer renderer{installation.runtime().log};
    HeadlessDevice device;
    SilentAudioOutput speakers;
    std::unique_ptr<App> app = installation.StartApp(device, speakers);
    Driver driver{app->scene, device,
                  [this](const auto& condition, double limit) { return RunUntil(condition, limit); }};
    int frames = 0;
    double lastDrawn = 0;
    // The main thread's processor time in the game's own tick, and in drawing, which includes the GL driver's share.
    double tickCpu = 0;
    double drawCpu = 0;
    // The first frame with the world, which makes its pictures and shaders.
    double firstWorldCpu = 0;
};

void StartUp(benchmark::State& run) {
    double firstFrame = 0;
    double menuReady = 0;
    double resident = 0;
    double firstWorld = 0;
    for (auto _ : run) {
        const double start = WallSeconds();
        SystemClock clock;
        RealTimeGame game(clock);
        game.RunUntil([&] { return game.frames > 0; }, 10);
        firstFrame += WallSeconds() - start;
        if (!game.RunUntil([&] { return game.MenuIsReady(); }, 10)) run.SkipWithError("The menu did not appear.");
        // Ready once it is on the screen.
        const int framesBefore = game.frames;
        game.RunUntil([&] { return game.frames > framesBefore; }, 10);
        menuReady += WallSeconds() - start;
        firstWorld += game.firstWorldCpu;
        resident = std::max(resident, ResidentMiB());
    }
    const auto times = static_cast<double>(run.iterations());
    run.counters["first_frame_s"] = firstFrame / times;
    run.counters["menu_ready_s"] = menuReady / times;
    run.counters["resident_MiB"] = resident;
    run.counters["first_world_frame_cpu_s"] = firstWorld / times;
}
BENCHMARK(StartUp)->Iterations(3)->Unit(benchmark::kMillisecond);

void ShuffleFrames(benchmark::State& run) {
    SystemClock clock;
    RealTimeGame game(clock);
    game.ReachMenu();
    game.driver.Tap("btnStartGame");
    game.driver.Tap("ButtonLevel_Normal");
    game.driver.Tap("BetWindow/DoBet");
    constexpr double kSeconds = 3;
    int frames = 0;
    for (auto _ : run) {
        const double end = WallSeconds() + kSeconds;
        game.tickCpu = game.drawCpu = 0;
        const int framesAtStart = game.frames;
        while (WallSeconds() < end) game.Step();
        frames = game.frames - framesAtStart;
    }
    const double perFrame = frames == 0 ? 0 : 1000.0 / frames;
    run.counters["frames_per_s"] = frames / kSeconds;
    run.counters["tick_ms_per_frame"] = game.tickCpu * perFrame;
    run.counters["draw_ms_per_frame"] = game.drawCpu * perFrame;
}
BENCHMARK(ShuffleFrames)->Iterations(1)->Unit(benchmark::kMillisecond);

void Idle(benchmark::State& run) {
    SystemClock clock;
    RealTimeGame game(clock);
    game.ReachMenu();
    const double lastInput = WallSeconds();
    constexpr double kStillSeconds = 2;
    constexpr double kMeasuredSeconds = 5;
    double settled = 0;
    double share = 0;
    for (auto _ : run) {
        game.RunUntil([&] { return WallSeconds() - game.lastDrawn > kStillSeconds; }, 30);
        settled = game.lastDrawn - lastInput;
        const double cpuAtStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
        const double start = WallSeconds();
        game.RunUntil([&] { return WallSeconds() - start > kMeasuredSeconds; }, kMeasuredSeconds + 1);
        share = (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - cpuAtStart) / (WallSeconds() - start);
    }
    run.counters["settled_after_s"] = settled;
    run.counters["core_percent"] = share * 100;
}
BENCHMARK(Idle)->Iterations(1)->Unit(benchmark::kMillisecond);

// Self-played games at Normal on the virtual clock, drawn once a virtual second.
void TwentyGames(benchmark::State& run) {
    VirtualClock clock;
    DataFolder folder;
    Installation installation(Options(folder), clock);
    const GlWindow window("", kScreen, GlWindow::Kind::Offscreen);
    Renderer renderer(installation.runtime().log);
    HeadlessDevice device;
    SilentAudioOutput speakers;
    const auto app = installation.StartApp(device, speakers);
    Loop& loop = app->scene.loop();
    double lastDrawn = -1;
    const auto runUntil = [&](const std::function<bool()>& condition, double limit) {
        return RunVirtuallyUntil(
            loop, clock,
            [&] {
                if (clock.Now() - lastDrawn >= 1 && app->scene.TakeInvalidation()) {
                    renderer.Draw(app->scene);
                    lastDrawn = clock.Now();
                }
                return condition();
            },
            limit);
    };
    Driver driver(app->scene, device, runUntil);
    int games = 0;
    app->scene.AddObject("GameCounter")
        .Add<GameEventListener>(app->channels.wonGameEvent, [&games](Component*, const EventData&) { ++games; });

    driver.Until("btnStartGame");
    driver.Tap("InputBox/onOkClick");
    driver.Tap("MessageBox/onOkClick");
    driver.Tap("chkSelfPlay");
    driver.Tap("chkFastPlay");
    double afterFirst = 0;
    double afterTenth = 0;
    double heapAfterFirst = 0;
    for (auto _ : run) {
        for (int game = 0; game < kGames; ++game) {
            app->game.ui->OnLevelChosen(kLevelNormal);
            app->game.ui->screen.BetWindow->DoBet();
            // An ad stops the game's clock until it is closed.
            const auto adIsUp = [&] { return driver.Visible("Interstitial/Close"); };
            while (runUntil([&] { return games > game || adIsUp(); }, Driver::kPatienceSeconds) && adIsUp()) {
                driver.Tap("Interstitial/Close");
            }
            if (games <= game) {
                run.SkipWithError("A game did not end.");
                return;
            }
            runUntil([] { return false; }, 5);
            if (game == 0) {
                afterFirst = ResidentMiB();
                heapAfterFirst = HeapMiB();
            }
            if (game == kGames / 2 - 1) afterTenth = ResidentMiB();
        }
    }
    run.counters["resident_after_first_MiB"] = afterFirst;
    run.counters["growth_after_first_MiB"] = ResidentMiB() - afterFirst;
    // The software renderer compiles a shader for each new combination of states that it meets, and keeps it.
    run.counters["growth_over_last_10_MiB"] = ResidentMiB() - afterTenth;
    // Apart from the shaders; whatever outlives its game, such as a timer that was dropped, would show here.
    run.counters["heap_growth_after_first_MiB"] = HeapMiB() - heapAfterFirst;
    run.counters["timers_at_end"] = static_cast<double>(loop.TimerCount());
}
BENCHMARK(TwentyGames)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
