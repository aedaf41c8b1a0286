// Draws the tavern at 540x960 with whatever OpenGL there is; without a graphics card that is the software renderer.
#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/host/GlWindow.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameEvent.h"
#include "shell/camera/CameraController.h"
#include "shell/camera/TableCamera.h"
#include "shell/creatures/TableSide.h"
#include "shell/screen/ScreenWatcher.h"
#include "support/TestScene.h"
#include "table/BuildTable.h"
#include "table/DeckView.h"
#include "table/room/Tavern.h"

namespace vantor {
namespace {

struct DrawnTavern : test::TestScene {
    DrawnTavern() { BuildTableSide(scene.Root(), BuildTavern(scene.Root()).hearth); }

    void Frame() {
        RunFrames();
        renderer.Draw(scene);
        glFinish();
    }

    GameEvent unheard;
    ScreenWatcher& screen = scene.Root().Add<ScreenWatcher>(ScreenWatcher::Channels{unheard, unheard, unheard});
    CameraController& camera = BuildTableCamera(scene.Root(), screen);
    DeckView& table = BuildTable(scene.Root(), unheard);
    Renderer renderer{log};
};

// Building the scene, painting its pictures and drawing it once.
void FirstFrame(benchmark::State& run) {
    const GlWindow window("", HeadlessDevice().size, GlWindow::Kind::Offscreen);
    for (auto _ : run) DrawnTavern().Frame();
}
BENCHMARK(FirstFrame)->Iterations(5)->Unit(benchmark::kMillisecond);

void FrameOfTheShuffle(benchmark::State& run) {
    const GlWindow window("", HeadlessDevice().size, GlWindow::Kind::Offscreen);
    DrawnTavern tavern;
    tavern.Frame();
    tavern.camera.onStartGameEvent();
    tavern.table.StartGame(0);
    for (auto _ : run) tavern.Frame();
}
BENCHMARK(FrameOfTheShuffle)->Iterations(580)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
