/*
 * Plays made-up games into a saved profile and checks which fields change and what is still known
 * after a restart. A ClientIdentityManager takes the games through updateStats. Building a second
 * manager on the same runtime and device stands for a restart, because both work on the same
 * in-memory files. Record compares the whole profile before and after a game, so an unexpected
 * extra change fails a test just as a missing one does.
 */
#include "profile/ProfileStatistics.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "profile/ClientIdentityManager.h"
#include "profile/ProfileFields.h"
#include "support/TestRuntime.h"

namespace vantor {
namespace {

class RecordedGame : public testing::Test, public test::TestRuntime {
protected:
    // The names of the fields that a game changed in the saved profile.
    std::string Record(int level) {
        GameModel game;
        game.Player.PlayerLevel = level;
        game.Player.ELO = 812;
        game.Stats.LostTricks = 9;
        game.Stats.WonMatches = 1;
        // Has to be a copy: the manager's identity is read again after the update, and a reference
        // would compare it with itself.
        const ClientIdentity before = manager.Identity();
        manager.updateStats(nullptr, &game);

        std::vector<std::string> changed;
        for (const ProfileField& field : ProfileFields()) {
            if (field.Get(before) != field.Get(manager.Identity())) changed.push_back(field.name);
        }
        return Join(changed, " ");
    }

    // Stays ahead of the manager, whose constructor takes it; members are built in the order they
    // are declared.
    HeadlessDevice device;
    ClientIdentityManager manager{runtime, device};
};

TEST_F(RecordedGame, GoesIntoTheOverallBlockAndThatOfItsLevel) {
    // Levels 4 and 6 share the Normal block. WonMatches shows up in the overall block alone.
    const std::pair<int, const char*> blocks[] = {
        {4, "Normal"}, {5, "PvP32A"}, {6, "Normal"}, {8, "Hard"}, {9, "VeryHard"}};
    for (const auto& [level, block] : blocks) {
        EXPECT_EQ(
            Record(level),
            fmt::format("StatsLostTricks StatsWonMatches Stats{0}LostTricks EloHistory{0} EloHistoryTotal", block));
    }

    const ClientIdentity saved = ClientIdentityManager(runtime, device).Identity();
    // Five games of 9 lost tricks make 45 overall, and the two Normal ones make 18.
    EXPECT_EQ(OverallStats(saved).LostTricks, 45);
    EXPECT_EQ(StatsForLevel(saved, 4).LostTricks, 18);
    EXPECT_EQ(saved.EloHistoryNormal, "777,812,812");
}

TEST_F(RecordedGame, LearnAndForeignDataLeaveNoTrace) {
    // Emptied first, so that the last check sees nothing but what the two calls below write.
    files.contents.clear();
    EXPECT_EQ(Record(0), "");
    manager.updateStats(nullptr, 7);
    EXPECT_TRUE(log.Has("ClientIdentityManager.updateStats received missing game stats data."));
    EXPECT_TRUE(files.contents.empty());
}

// The end of a game may be completed again after a kill; the file knows the last game it recorded.
TEST_F(RecordedGame, AGameIsRecordedOnceUnderItsIdAlsoAfterARestart) {
    GameModel game;
    game.Player.PlayerLevel = 4;
    game.Stats.WonGames = 1;
    game.SettlementId = "first";
    manager.updateStats(nullptr, &game);
    ClientIdentityManager restarted{runtime, device};
    restarted.updateStats(nullptr, &game);
    EXPECT_EQ(restarted.Identity().StatsNormalWonGames, 1);
    game.SettlementId = "second";
    restarted.updateStats(nullptr, &game);
    EXPECT_EQ(ClientIdentityManager(runtime, device).Identity().StatsNormalWonGames, 2);

    // The save of each level may outlive games of other levels: each level's last game stays known as booked.
    GameModel hard = game;
    // Level 8 gets its own last game here. "third" then replaces "second" as the last game of
    // level 4, while "hard" stays known.
    hard.Player.PlayerLevel = 8;
    hard.SettlementId = "hard";
    restarted.updateStats(nullptr, &hard);
    game.SettlementId = "third";
    restarted.updateStats(nullptr, &game);
    const ClientIdentityManager later{runtime, device};
    EXPECT_TRUE(later.IsGameBooked("hard"));
    EXPECT_TRUE(later.IsGameBooked("third"));
    EXPECT_FALSE(later.IsGameBooked("second"));
}

TEST_F(RecordedGame, TheTotalHistoryRoundsTiesToEven) {
    // The mean lands on 777.5 and then on 776.5. Ties to even give 778 and 776, where rounding
    // halves up would end in 777.
    for (const int elo : {779, 775}) {
        manager.Identity().ELO = elo;
        Record(4);
    }
    EXPECT_EQ(manager.Identity().EloHistoryTotal, "777,778,776");
}

TEST(EloHistory, DropsEmptyEntriesAndTheOldestOfAFullList) {
    EXPECT_EQ(AppendBoundedHistory("", 812), "812");
    EXPECT_EQ(AppendBoundedHistory("777,,800", 812), "777,800,812");

    // With the leading "1" the list has 7000 entries, which is the limit: adding the 3 pushes out
    // the 1.
    const std::string rest = Join(std::vector<std::string>(6999, "2"), ",");
    EXPECT_EQ(AppendBoundedHistory("1," + rest, 3), rest + ",3");
}

}  // namespace
}  // namespace vantor
