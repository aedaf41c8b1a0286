/*
 * Lets self-play meet the Q-learning opponent in two whole games, then restarts the app twice to
 * see what the brain loads: first the files as play left them, then a damaged replay buffer. Brain
 * and controller are looked up again after each restart.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "journeys/World.h"
#include "match/GameController.h"
#include "qlearning/OpenQLearningBrain.h"

namespace vantor::test {
namespace {

QLearning::OpenQLearningBrain& BrainOf(const Player& player) {
    return *player.app().scene.FindFirst<QLearning::OpenQLearningBrain>();
}

TEST(LearningJourney, TheLearningOpponentPlaysWholeGamesAndKeepsWhatItLearnt) {
    World world;
    Player& anna = world.AddPlayer();
    GameController& controller = *anna.app().game.gameController;
    controller.OnToggleQAI();
    controller.OnToggleSelfPlay();
    controller.OnToggleFastPlay();
    BrainOf(anna).epsilon = 0.5f;

    int rounds = 0;
    for (const int level : {4, 8}) {
        controller.OnSetLevel(level);
        controller.startFreshGameLoop();
        // An interstitial holds the game until it is closed.
        const auto endsOrShowsAd = [&] { return !controller.IsMatchRunning() || anna->Visible("Interstitial/Close"); };
        while (world.RunUntil(endsOrShowsAd) && controller.IsMatchRunning()) anna->Tap("Interstitial/Close");
        // The loop also ends when RunUntil gives up, and then the match is still running and the
        // test stops here.
        ASSERT_FALSE(controller.IsMatchRunning());
        const GameModel::Statistics& stats = controller.Model().Stats;
        EXPECT_EQ(stats.WonGames + stats.LostGames, 1);
        EXPECT_EQ(stats.BadMovesOpponent, 0);
        // Stats hold a single game, so the rounds are added up over both levels.
        rounds += stats.WonRounds + stats.LostRounds;
    }
    EXPECT_FALSE(anna.log.Has("gave no card"));
    EXPECT_FALSE(anna.log.Has("QActionMapper"));
    // One line end for each round and one more: 3 rounds and then 5 make 9.
    EXPECT_EQ(std::ranges::count(anna.files.contents["qai_stats.csv"], '\n'), rounds + 1);

    anna.Restart();
    EXPECT_GT(BrainOf(anna).Open_QBrain_Container().size(), 100u);
    EXPECT_FALSE(BrainOf(anna).Open_QBrain_Replay_Buffer().empty());

    // The file was loadable until now; this tail alone must leave loaded false, yet a match must
    // still start.
    anna.files.contents["replay_Buffer_DazuDadUredi.brain"] += "{damaged";
    anna.Restart();
    EXPECT_FALSE(BrainOf(anna).loaded);
    anna.app().game.gameController->startFreshGameLoop();
    EXPECT_TRUE(anna.app().game.gameController->IsMatchRunning());
}

}  // namespace
}  // namespace vantor::test
