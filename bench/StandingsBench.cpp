// What the leaderboard window costs a frame while both of its lists scroll: the best 250 players and the 101 around
// the local one, as after a load. The target is 2 ms of our own work a frame, before the GL driver's.
#include <benchmark/benchmark.h>

#include <cmath>

#include "cloud/Services.h"
#include "profile/ClientIdentityManager.h"
#include "standings/LeaderBoardUIController.h"
#include "standings/LeaderboardManager.h"
#include "support/TestCanvas.h"
#include "wire/MemoryLink.h"

namespace vantor {
namespace {

std::vector<LeaderboardEntry> Entries(int count, int firstRank) {
    std::vector<LeaderboardEntry> entries;
    for (int i = 0; i < count; ++i) {
        const int rank = firstRank + i;
        entries.push_back({.rank = rank,
                           .playerId = "player-" + std::to_string(rank),
                           .playerName = "Player_" + std::to_string(rank),
                           .score = 2500 - rank,
                           .isLocalPlayer = rank == 300,
                           .locale = rank % 3 == 0 ? "de-AT" : "en-US",
                           .pushAvailabilityKnown = true,
                           .canReceivePush = rank % 2 == 0});
    }
    return entries;
}

struct Screen : test::TestCanvas {
    Screen() {
        window.object().SetActive(true);
        window.TopList().Populate(Entries(250, 0));
        window.SurroundingList().Populate(Entries(101, 250));
        RunFrames(2);
    }
    ~Screen() { scene.Clear(); }

    void ScrollAndPaint() {
        for (LeaderboardUIList* list : {&window.TopList(), &window.SurroundingList()}) {
            ui::Scroller& scroller = *list->scroller;
            scroller.ScrollTo(std::fmod(scroller.Position() + 37, scroller.Range()));
        }
        drawing.Clear();
        canvas.Paint(drawing);
    }
    int PaintedImages() const {
        int images = 0;
        for (const DrawItem& item : drawing.items) images += std::holds_alternative<DrawImage>(item) ? 1 : 0;
        return images;
    }

    wire::MemoryLink link{loop, nullptr, {}};
    cloud::Services services{runtime, link, "bench"};
    ClientIdentityManager profile{runtime, device};
    LeaderboardManager& boards =
        scene.AddObject("Leaderboards").Add<LeaderboardManager>(services, [] { return Task<>(); }, profile);
    LeaderBoardUIController& window = canvas.object()
                                          .AddChild("LeaderBoard")
                                          .Add<LeaderBoardUIController>(LeaderBoardUIController::Dependencies{
                                              boards, profile, services, nullptr, {}});
    DrawList drawing;
};

void ScrollBothLists(benchmark::State& state) {
    Screen screen;
    for (auto _ : state) screen.ScrollAndPaint();
    // Flags are the only images in the rows: this many rows were drawn, of 351.
    state.counters["drawn images"] = screen.PaintedImages();
    state.counters["draw items"] = static_cast<double>(screen.drawing.items.size());
}
BENCHMARK(ScrollBothLists)->Unit(benchmark::kMillisecond);

// The frame on which a load arrives: every row is bound anew.
void FillBothLists(benchmark::State& state) {
    Screen screen;
    const std::vector<LeaderboardEntry> top = Entries(250, 0), around = Entries(101, 250);
    for (auto _ : state) {
        screen.window.TopList().Populate(top);
        screen.window.SurroundingList().Populate(around);
        screen.ScrollAndPaint();
    }
}
BENCHMARK(FillBothLists)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
