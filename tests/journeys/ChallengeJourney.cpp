#include <gtest/gtest.h>

#include "journeys/World.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/relay/RelayManager.h"

namespace vantor::test {
namespace {

TEST(ChallengeJourney, TwoPlayersMeetAtStartUpAndAnAcceptedChallengeConnectsThem) {
    World world;
    Player& anna = world.AddPlayer();
    world.RunFor(3);
    Player& ben = world.AddPlayer();
    anna->Until("LobbyJoinedPopup", "A Player joined your lobby", 10);

    OnlinePlay& host = *anna.app().game.online;
    host.challenge.SendChallenge(ben.app().services.authentication.PlayerId(), "Ben");
    ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 10);
    ben->Wait(1);
    ben->Tap("ChallangeQuestionBox/onButtonAccepted");
    EXPECT_TRUE(world.RunUntil([&] { return host.relay.Network().ConnectedClientIds().size() == 2; }, 10));

    ben.Quit();
    anna->Until("LobbyJoinedPopup", "A Player left your lobby", 10);
    EXPECT_EQ(anna.log.Text(LogLevel::Error) + ben.log.Text(LogLevel::Error), "");
}

}  // namespace
}  // namespace vantor::test
