// A full leaderboard draws only the rows that show, and each row gives its name the room that it has.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "cloud/Services.h"
#include "engine/ui/Label.h"
#include "profile/ClientIdentityManager.h"
#include "standings/LeaderBoardUIController.h"
#include "standings/LeaderboardListItem.h"
#include "standings/LeaderboardManager.h"
#include "support/TestCanvas.h"
#include "wire/MemoryLink.h"

namespace vantor::test {
namespace {

// Ranks count from zero and the scores fall by one from 2500, so the entries are already in board
// order: Entries(250) ends at rank 249 with 2251 points.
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

class LeaderboardDrawingTest : public testing::Test, public TestCanvas {
protected:
    // The scene goes first, while the link, services and profile that its components were given
    // are still alive; the members are destroyed only after this body has run.
    ~LeaderboardDrawingTest() override { scene.Clear(); }

    // No endpoint stands behind the link, so the tests fill the lists directly through Populate
    // instead of loading a board.
    wire::MemoryLink link{loop, nullptr, {}};
    cloud::Services services{runtime, link, "test"};
    ClientIdentityManager profile{runtime, device};
    LeaderboardManager& boards =
        scene.AddObject("Leaderboards").Add<LeaderboardManager>(services, [] { return Task<>(); }, profile);
    LeaderBoardUIController& board = canvas.object()
                                         .AddChild("LeaderBoard")
                                         .Add<LeaderBoardUIController>(LeaderBoardUIController::Dependencies{
                                             boards, profile, services, nullptr, {}});
};

TEST_F(LeaderboardDrawingTest, AFullBoardDrawsOnlyTheRowsInView) {
    board.object().SetActive(true);
    board.TopList().Populate(Entries(250));
    board.SurroundingList().Populate(Entries(101));
    RunFrames(2);
    // Flags are counted at the starting position and after one and two scrolls of 2000, so rows
    // have to appear further down as well and not just at the top.
    for (int step = 0; step < 3; ++step) {
        // The flags are the rows' only images.
        const std::size_t flags = Painted<DrawImage>().size();
        EXPECT_GT(flags, 4u);
        // Of the 351 rows filled in, fewer than 30 may be painted; the lower bound before it keeps
        // a blank board from passing.
        EXPECT_LT(flags, 30u);
        board.TopList().scroller->ScrollTo(board.TopList().scroller->Position() + 2000);
    }
}

// The longest name that the name rule allows, in the widest letters, on the local player's row, which has no button.
TEST_F(LeaderboardDrawingTest, ARowWithoutAButtonShowsTheWholeLongestNameAtEverySize) {
    // Eleven characters and thirteen W make a name of 24.
    const std::string name = "Selfplayer_" + std::string(13, 'W');
    board.object().SetActive(true);
    board.TopList().Populate({{.rank = 0, .playerId = "me", .playerName = name, .score = 815, .isLocalPlayer = true}});
    for (const glm::ivec2 size : {glm::ivec2(540, 960), {960, 540}, {2560, 1440}}) {
        device.size = size;
        RunFrames(2);
        LeaderboardListItem* row = board.TopList().Rows().front();
        // A wrapped name would give more than one line and a shortened one a different text, so
        // this comparison rules out both.
        EXPECT_EQ(row->object().Find("NameText")->Get<ui::Label>()->ShownLines(), std::vector<std::string>{name})
            << fmt::format("{}x{}", size.x, size.y);
    }
}

}  // namespace
}  // namespace vantor::test
