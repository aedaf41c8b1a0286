/*
 * Plays four players against a server whose database lies in a file, and reads the ranking back as
 * short text such as "0B800 " for rank, first letter of the name and score. Equal scores are
 * ordered by who reached the score first, and stopping and starting the server must not disturb
 * that order.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

TEST(Leaderboard, RanksByLatestScoreThenByWhoWasFirstAndKeepsThatOverARestart) {
    TestRuntime test;
    const TempFolder folder;
    TestServer server(test, {.databasePath = folder.Path() + "/server.db"});
    std::map<std::string, cloud::Services*> players;
    const auto score = [&](const std::string& name, double value) {
        if (!players.contains(name)) {
            players[name] = &server.AddPlayer().services;
            test.Await(players[name]->authentication.UpdatePlayerNameAsync(name + "player"));
        }
        return test.Await(players[name]->leaderboards.AddPlayerScoreAsync("KorvelElo", value)).rank;
    };
    const auto page = [&](int offset, int limit) {
        std::string text;
        for (const auto& entry : test.Await(players["A"]->leaderboards.GetScoresAsync("KorvelElo", offset, limit))) {
            text += fmt::format("{}{}{} ", entry.rank, entry.playerName[0], entry.score);
        }
        return text;
    };

    score("A", 900);
    score("B", 800);
    score("C", -5);
    EXPECT_EQ(score("D", 800), 2);
    // B sends the 800 it already has and stays ahead of D, while A, falling from 900 to 800,
    // arrives there last and ranks behind both.
    EXPECT_EQ(score("B", 800), 1);
    EXPECT_EQ(score("A", 800), 2);
    test.Await(players["C"]->authentication.UpdatePlayerNameAsync("Zplayer"));
    EXPECT_EQ(page(0, 250), "0B800 1D800 2A800 3Z-5 ");

    server.Stop();
    test.RunFor(1);
    server.Start();
    EXPECT_EQ(page(1, 2), "1D800 2A800 ");
    // An offset at the top of the int range, where offset plus limit would overflow, gives an
    // empty page.
    EXPECT_EQ(page(INT_MAX, 1000), "");
    EXPECT_EQ(test.Await(players["C"]->leaderboards.GetPlayerScoreAsync("KorvelElo")).rank, 3);
    EXPECT_EQ(RefusalOf(test, players["C"]->leaderboards.GetPlayerScoreAsync("KorvelEloHard")), "EntryNotFound");
}

}  // namespace
}  // namespace vantor::test
