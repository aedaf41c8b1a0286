// Both windows on an upright and a wide screen: every control can be touched, and a long list draws only what shows.
#include <gtest/gtest.h>

#include "cloud/HttpClient.h"
#include "cloud/Services.h"
#include "engine/ui/controls/Control.h"
#include "profile/ClientIdentityManager.h"
#include "standings/LeaderBoardUIController.h"
#include "standings/LeaderboardManager.h"
#include "standings/StandingsFixture.h"
#include "standings/StatisticsWindowController.h"
#include "support/TestCanvas.h"
#include "wire/MemoryLink.h"

namespace vantor::test {
namespace {

constexpr float kSmallestTarget = 44;

std::vector<LeaderboardEntry> Entries(int count) {
    std::vector<LeaderboardEntry> entries;
    for (int rank = 0; rank < count; ++rank) {
        entries.push_back({.rank = rank,
                           .playerId = "player-" + std::to_string(rank),
                           .playerName = "A rather long player name " + std::to_string(rank),
                           .score = 2500 - rank,
                           .locale = "de-AT",
                           .pushAvailabilityKnown = true,
                           .canReceivePush = true});
    }
    return entries;
}

class WindowSizesTest : public testing::Test, public TestCanvas {
protected:
    ~WindowSizesTest() override { scene.Clear(); }

    wire::MemoryLink link{loop, nullptr, {}};
    cloud::Services services{runtime, link, "test"};
    ClientIdentityManager profile{runtime, device};
    LeaderboardManager& boards =
        scene.AddObject("Leaderboards").Add<LeaderboardManager>(services, [] { return Task<>(); }, profile);
    StatisticsWindowController& statistics =
        canvas.object()
            .AddChild("Statistics")
            .Add<StatisticsWindowController>(profile, StatisticsWindowController::Explainer{services.http});
    LeaderBoardUIController& board = canvas.object()
                                         .AddChild("LeaderBoard")
                                         .Add<LeaderBoardUIController>(LeaderBoardUIController::Dependencies{
                                             boards, profile, services, nullptr, {}});
};

TEST_F(WindowSizesTest, EveryControlIsLargeEnoughToTouch) {
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {960, 540}, {360, 640}}) {
        device.size = size;
        statistics.ShowLastGameStatistics(FinishedGame());
        board.object().SetActive(true);
        board.TopList().Populate(Entries(20));
        board.SurroundingList().Populate(Entries(5));
        for (SceneObject* window : {&statistics.object(), &board.object()}) {
            statistics.object().SetActive(window == &statistics.object());
            board.object().SetActive(window == &board.object());
            RunFrames(2);
            for (ui::Control* control : scene.FindAll<ui::Control>()) {
                if (!control->object().IsActiveInHierarchy()) continue;
                const Rect rect = control->ScreenRect();
                if (rect.IsEmpty()) continue;
                SCOPED_TRACE(
                    fmt::format("{} in {} at {}x{}", control->object().Name(), window->Name(), size.x, size.y));
                // Pixels, at a scale that makes the shorter side 540 units.
                const float scale = static_cast<float>(std::min(size.x, size.y)) / 540;
                EXPECT_GE(std::min(rect.width, rect.height), kSmallestTarget * scale);
            }
        }
    }
}

TEST_F(WindowSizesTest, AFullBoardDrawsOnlyTheRowsInView) {
    board.object().SetActive(true);
    board.TopList().Populate(Entries(250));
    board.SurroundingList().Populate(Entries(101));
    RunFrames(2);
    for (int step = 0; step < 3; ++step) {
        // The flags are the rows' only images.
        const std::size_t flags = Painted<DrawImage>().size();
        EXPECT_GT(flags, 4u);
        EXPECT_LT(flags, 30u);
        board.TopList().scroller->ScrollTo(board.TopList().scroller->Position() + 2000);
    }
}

}  // namespace
}  // namespace vantor::test
