/*
 * Starts games in one World and checks that each finds its own identity again after a restart, and
 * that the driver answers each command with a line that begins with ok or error.
 */
#include <gtest/gtest.h>

#include "journeys/World.h"

namespace vantor::test {
namespace {

TEST(LaunchJourney, TwoGamesShareAProcessAndEachFindsItsOwnProfileAgain) {
    World world;
    Player& anna = world.AddPlayer();
    Player& ben = world.AddPlayer();
    world.RunFor(5);
    const std::string guid = anna.app().identity.CurrentGUID();
    EXPECT_NE(guid, ben.app().identity.CurrentGUID());

    anna.Restart();
    world.RunFor(5);
    EXPECT_EQ(anna.app().identity.CurrentGUID(), guid);
    EXPECT_EQ(anna.log.Text(LogLevel::Error), "");
}

TEST(LaunchJourney, TheDriverAnswersEveryLineWithOne) {
    World world;
    const Player& player = world.AddPlayer();
    // A path that matches nothing is a plain false for visible but an error for tap, and 0x0 is
    // refused although it has the form of a size.
    const std::pair<const char*, const char*> script[] = {
        {"wait 1.5", "ok"},
        {"visible Canvas", "ok true"},
        {"visible Nowhere/Canvas", "ok false"},
        {"size 1280x720", "ok"},
        {"size 0x0", "error size needs a size such as 540x960"},
        {"wait soon", "error wait needs a number of seconds"},
        {"tap Nothing", "error Nothing is not visible"},
        {"jump", "error unknown command 'jump'"},
    };
    for (const auto& [line, answer] : script) EXPECT_EQ(player->Execute(line), answer) << line;
}

}  // namespace
}  // namespace vantor::test
