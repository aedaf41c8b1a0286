/*
 * Catches the requests that a client's link sends while a GameAnalyticsLogger reports one game,
 * and compares the events in them with the expected JSON text, down to the order of the keys.
 */
#include "account/GameAnalyticsLogger.h"
#include "rules/GameModel.h"
#include "support/AccountFixture.h"

namespace vantor::test {
namespace {

using Analytics = AccountTest;

TEST_F(Analytics, AGameSendsItsStartAndItsResultWithTheNormalRating) {
    GameRun& run = Launch().Finish();
    std::vector<std::string> sent;
    run.client.link.conditions().intercept = [&](const std::string& request) {
        sent.push_back(request);
        return std::optional<std::string>();
    };
    // Differs from the 777 that the events must carry, so sending the hard rating by mistake would
    // fail the test.
    run.Identity().ELO_Hard = 1500;
    run.Identity().playerLevel = 8;
    GameModel game;
    game.Player = {.GamePoints = 3, .BetGold = 50};
    game.Opponent.GamePoints = 7;

    auto& logger = run.scene.AddObject("Analytics")
                       .Add<GameAnalyticsLogger>(run.client.services.analytics, run.profile, run.authenticator);
    logger.LogQzGameStart(nullptr, 50);
    logger.LogQzGameStart(nullptr, &game);
    logger.LogQzGameResult(nullptr, &game);
    RunFor(1);

    const auto event = [&](const char* name, const char* ofGame) {
        return fmt::format(R"("name":"{}","parameters":{{"qzPLayerELO":777,"qzPlayerLevel":8,{},)"
                           R"("PlayerName":"{}","cloudPlayerID":"{}"}})",
                           name, ofGame, run.Identity().playerName, run.client.Id());
    };
    // Three calls make two requests, so the two starts count as one. The assertion stops the test
    // here, as the next lines index into the list.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_PRED2(Contains, sent[0], event("qzGameStarted", R"("qzPlayerGameGoldBet":50)"));
    EXPECT_PRED2(Contains, sent[1], event("qz_GameResult", R"("qzPlayerGamePoints":3,"qzOpponentGamePoints":7)"));
}

}  // namespace
}  // namespace vantor::test
