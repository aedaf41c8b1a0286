#include <gtest/gtest.h>

#include <utility>

#include "cloud/Services.h"
#include "journeys/World.h"
#include "match/GameController.h"
#include "online/LobbyKeys.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"

namespace vantor::test {
namespace {

// Anna makes a lobby at start-up, and Ben, who starts 3 s later, finds and joins it.
std::pair<Player&, Player&> MeetInAnnasLobby(World& world) {
    Player& anna = world.AddPlayer();
    world.RunFor(3);
    Player& ben = world.AddPlayer();
    anna->Until("LobbyJoinedPopup", "A Player joined your lobby", 10);
    return {anna, ben};
}

TEST(ChallengeJourney, TwoPlayersMeetAtStartUpAndAnAcceptedChallengeConnectsThem) {
    World world;
    auto [anna, ben] = MeetInAnnasLobby(world);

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

// The owner's link breaks while the question is up, and the server ends the lobby. The pair meets again in the owner's
// new lobby, where that challenge no longer is.
TEST(ChallengeJourney, AQuestionWhoseLobbyABreakHasEndedGoesAwayAndTheNextOneComes) {
    World world;
    auto [anna, ben] = MeetInAnnasLobby(world);
    OnlinePlay& annas = *anna.app().game.online;
    OnlinePlay& bens = *ben.app().game.online;
    const std::string benId = ben.app().services.authentication.PlayerId();

    annas.challenge.SendChallenge(benId, "Ben");
    ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 10);
    const std::string lost = annas.lobby.myLobbyID();
    anna.link().Cut();
    ASSERT_TRUE(world.RunUntil(
        [&] {
            const std::string now = annas.lobby.myLobbyID();
            return !now.empty() && now != lost && bens.lobby.CurrentLobbyId() == now;
        },
        20));
    EXPECT_FALSE(ben->Visible("ChallangeQuestionBox/onButtonAccepted"));

    world.RunFor(2);
    annas.challenge.SendChallenge(benId, "Ben");
    ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 10);
    ben->Tap("ChallangeQuestionBox/onButtonAccepted");
    EXPECT_TRUE(world.RunUntil([&] { return annas.relay.Network().ConnectedClientIds().size() == 2; }, 20));
    EXPECT_EQ(ben.log.Text(LogLevel::Error), "");
}

std::string Id(const Player& player) {
    return player.app().services.authentication.PlayerId();
}

template <class T>
T Await(World& world, const Task<T>& task) {
    EXPECT_TRUE(world.RunUntil([&] { return task.IsDone(); }, 10));
    return task.Result();
}

// Every member of a lobby reads the join code that the host publishes there. A member who races the challenged player
// to the relay is turned away by the relay, and the game, with its rating, is the challenged player's.
TEST(ChallengeJourney, OnlyTheChallengedPlayerTakesTheSeatThoughAnotherMemberRacesForIt) {
    World world;
    Player& mallory = world.AddPlayer();
    world.RunFor(3);
    cloud::Services& hers = mallory.app().services;
    const wire::Lobby crowd =
        Await(world, hers.lobbies.CreateLobbyAsync({"Crowd Lobby", 8, {{KeyLobbyStatus, "open"}}}));
    Player& anna = world.AddPlayer();
    world.RunFor(3);
    Player& ben = world.AddPlayer();
    world.RunFor(3);
    // From the lobby list, as a player may.
    for (Player* player : {&ben, &anna}) {
        EXPECT_TRUE(Await(world, player->app().game.online->lobby.JoinLobby(crowd.id, crowd.name)));
    }
    world.RunFor(2);

    anna.app().game.online->challenge.SendChallenge(Id(ben), "Ben");
    ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 10);
    ben->Tap("ChallangeQuestionBox/onButtonAccepted");
    std::string joinCode;
    while (joinCode.empty()) {
        ASSERT_LT(world.host.clock.Now(), 60 * 60);
        const wire::Lobby seen = Await(world, hers.lobbies.GetLobbyAsync(crowd.id));
        joinCode = seen.FindPlayer(Id(anna))->Value(KEY_RELAYCODE).value_or("");
    }
    std::vector<wire::RelayNotice> toMallory;
    const Connection heard =
        hers.relay.onNotice.Connect([&](const wire::RelayNotice& notice) { toMallory.push_back(notice); });
    const auto refusal = [&](const auto& task) {
        EXPECT_TRUE(world.RunUntil([&] { return task.IsDone(); }, 10));
        try {
            task.Result();
            return std::string();
        } catch (const wire::ServiceError& error) {
            return std::string(ToString(error.code));
        }
    };
    // The relay refuses her itself, also where she knows the allocation's id.
    const std::string allocationId = anna.app().game.online->relay.Network().relayServerData.allocationId;
    EXPECT_EQ(refusal(hers.relay.JoinAllocationAsync(joinCode)), "Forbidden");
    EXPECT_EQ(refusal(hers.relay.ConnectAsync(allocationId, "1")), "Forbidden");

    const auto playing = [](const Player& player) {
        return player.app().model.isNetworkGame && player.app().game.gameController->IsMatchRunning();
    };
    ASSERT_TRUE(world.RunUntil([&] { return playing(anna) && playing(ben); }, 30));
    EXPECT_EQ(anna.app().game.online->relay.Network().ConnectedClientIds(), (std::vector<cloud::ClientId>{0, 1}));
    EXPECT_EQ(toMallory.size(), 0u);
    EXPECT_EQ(anna.app().model.Opponent.PlayerName, ben.app().identity.Identity().playerName);
}

}  // namespace
}  // namespace vantor::test
