// The file of the last finished game: what is written, and what a damaged or foreign file does.
#include <gtest/gtest.h>

#include "base/Json.h"
#include "profile/SimpleEncryption.h"
#include "standings/LastGameStatistics.h"
#include "standings/StandingsFixture.h"
#include "support/TestRuntime.h"

namespace vantor::test {
namespace {

// Checks how the last finished game is saved to one file and read back, and what happens when that
// file is missing, damaged or cannot be written. The fixture's file object works on the test
// runtime's files and log, where the tests plant content, make writes fail and look for warnings.
// Saving goes from a GameModel through two snapshots to encrypted JSON; TryLoad goes the other way
// and must give equal snapshots.
class LastGameFileTest : public testing::Test, public TestRuntime {
protected:
    // Builds the JSON from the same two snapshots but leaves it unencrypted, so a test can change
    // the version, encrypt it or store it as it stands.
    std::string Plain(const GameModel& gm, int version = 1) {
        return DumpJson(ToJson(
            LastGameStatisticsSaveData{version, CreateLastGameSnapshot(gm), CreateLastGameEloEvolutionSnapshot(gm)}));
    }

    LastGameStatisticsFile file{files, log};
};

TEST_F(LastGameFileTest, OnlyAFinishedGameIsWrittenAndItReadsBackAsItWas) {
    GameModel unfinished = FinishedGame(GameModel::WonState::undefined);
    file.SaveLastGameStatisticsLocal(&unfinished);
    EXPECT_TRUE(
        log.Has("Skipped saving last-game statistics because the GameModel does not contain a completed game "
                "result. Level=4"));
    GameModel noCount = FinishedGame();
    // A final result is not enough: with no lost game counted, this lost game must not be saved
    // either.
    noCount.Stats.LostGames = 0;
    file.SaveLastGameStatisticsLocal(&noCount);
    file.SaveLastGameStatisticsLocal(nullptr);
    EXPECT_TRUE(log.Has("Cannot save last-game statistics because GameModel is missing."));
    // One check covers all three refusals above, as any of them would have created the file.
    EXPECT_FALSE(files.Exists(LastGameStatisticsFile::kFileName));

    const GameModel gm = FinishedGame();
    file.SaveLastGameStatisticsLocal(&gm);
    const std::string saved = files.Read(LastGameStatisticsFile::kFileName).value();
    const std::string json = SimpleEncryption::Decrypt(saved);
    // Compares the very start of the text, so the order of the keys matters and the version must
    // come first.
    EXPECT_EQ(json.substr(0, 64), R"({"schemaVersion":1,"statistics":{"LevelName":"Normal","Elo":1198)");
    EXPECT_NE(json.find(R"("EloHistory":[]},"eloEvolution":{"PlayerLevel":4,"PlayerOldElo":1210,"PlayerNewElo":1198)"),
              std::string::npos);

    const auto loaded = file.TryLoad();
    // Two things must hold: something was read, and it contains a game that can be used.
    ASSERT_TRUE(loaded && loaded->usable);
    EXPECT_EQ(loaded->game.statistics, CreateLastGameSnapshot(gm));
    EXPECT_EQ(loaded->game.eloEvolution, CreateLastGameEloEvolutionSnapshot(gm));
}

TEST_F(LastGameFileTest, ADamagedOrForeignFileIsRefusedWithoutHarm) {
    const GameModel gm = FinishedGame();
    GameModel none = FinishedGame();
    none.Stats.LostGames = 0;
    const std::string good = SimpleEncryption::Encrypt(Plain(gm));
    std::string flipped = good;
    // Swaps one character in the middle for another letter. An A becomes B, as writing A over A
    // would leave the content unchanged.
    flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == 'A' ? 'B' : 'A';

    // The three answers of TryLoad: no result means the statistics in use are kept, a usable
    // result is loaded, and one that is not usable clears them.
    enum class Outcome { Kept, Loaded, Cleared };
    struct Case {
        const char* what;
        std::optional<std::string> content;
        Outcome outcome;
        const char* warning;  // "" for none
    };
    // Unencrypted JSON is accepted too. Another version or a JSON array is passed over without a
    // warning, while content that cannot be decrypted or parsed, or has wrong types, is kept out
    // with one. The last row counts 2147483647 wins and 1 loss, a sum beyond int, and must still
    // pass as a played game.
    const std::vector<Case> cases{
        {"no file", std::nullopt, Outcome::Kept, ""},
        {"an empty file", "", Outcome::Kept, ""},
        {"plain JSON", Plain(gm), Outcome::Loaded, ""},
        {"another version", SimpleEncryption::Encrypt(Plain(gm, 2)), Outcome::Kept, ""},
        {"no game in it", SimpleEncryption::Encrypt(Plain(none)), Outcome::Cleared,
         "Ignored unusable saved last-game statistics from local storage"},
        {"cut short", good.substr(0, good.size() - 7), Outcome::Kept, "Failed to load last-game statistics locally"},
        {"a changed byte", flipped, Outcome::Kept, "Failed to load last-game statistics locally"},
        {"bad Base64", "ENC:!!!!", Outcome::Kept, "Failed to load last-game statistics locally"},
        {"no JSON", "{\"schemaVersion\": 1, ", Outcome::Kept, "Failed to load last-game statistics locally"},
        {"a JSON array", "[1, 2]", Outcome::Kept, ""},
        {"wrong types", R"({"statistics": {"WonGames": "many"}})", Outcome::Kept,
         "Failed to load last-game statistics locally"},
        {"counts at their limit", R"({"schemaVersion": 1, "statistics": {"WonGames": 2147483647, "LostGames": 1}})",
         Outcome::Loaded, ""},
    };
    for (const Case& c : cases) {
        // A warning left from the row before would satisfy or spoil the checks of this one.
        log.lines.clear();
        if (c.content) {
            files.Write(LastGameStatisticsFile::kFileName, *c.content);
        } else {
            // Removes what the previous row wrote; otherwise the row without a file would read old
            // content.
            files.Remove(LastGameStatisticsFile::kFileName);
        }
        const auto loaded = file.TryLoad();
        const Outcome outcome = !loaded ? Outcome::Kept : loaded->usable ? Outcome::Loaded : Outcome::Cleared;
        EXPECT_EQ(outcome, c.outcome) << c.what;
        // Tests the first character, which is the end mark for "". Such a row must log no warning
        // of any kind.
        if (*c.warning) {
            EXPECT_TRUE(log.Has(c.warning)) << c.what << "\n" << log.Text();
        } else {
            EXPECT_EQ(log.Text(LogLevel::Warning), "") << c.what;
        }
        // Reading never changes the file.
        EXPECT_EQ(files.Read(LastGameStatisticsFile::kFileName), c.content) << c.what;
    }
}

TEST_F(LastGameFileTest, AFailedWriteLeavesTheLastFileAndOnlyWarns) {
    const GameModel gm = FinishedGame();
    file.SaveLastGameStatisticsLocal(&gm);
    const std::string before = files.Read(LastGameStatisticsFile::kFileName).value();
    files.failWrites = true;
    // This game has another result than the saved one, so the comparison at the end would notice
    // if any of it had reached the file.
    GameModel next = FinishedGame(GameModel::WonState::Won);
    // The failed write must not throw out of this call; it shows only as a line in the log.
    file.SaveLastGameStatisticsLocal(&next);
    EXPECT_TRUE(log.Has("Failed to save last-game statistics locally: "));
    files.failWrites = false;
    EXPECT_EQ(files.Read(LastGameStatisticsFile::kFileName), before);
}

}  // namespace
}  // namespace vantor::test
