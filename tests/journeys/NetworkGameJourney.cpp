// Whole network games between two Apps and the real server, played by self-play.
#include <algorithm>
#include <vector>

#include <fmt/core.h>
#include <gtest/gtest.h>

#include "base/Crypto.h"
#include "base/Json.h"
#include "cloud/Services.h"
#include "cloud/peer/Packet.h"
#include "journeys/World.h"
#include "match/GameController.h"
#include "online/LobbyKeys.h"
#include "online/OnlinePlay.h"
#include "online/challenge/ChallengeManager.h"
#include "online/game/NetworkGame.h"
#include "online/lobby/LobbyManager.h"
#include "online/relay/RelayManager.h"
#include "profile/ClientIdentityManager.h"
#include "rules/Levels.h"
#include "table/DeckView.h"
#include "wire/Envelope.h"

namespace vantor::test {
namespace {

using WonState = GameModel::WonState;

struct NetworkGameJourney : testing::Test {
    // Anna's lobby is the one that Ben finds at start-up; Anna challenges, Ben accepts.
    void Connect() {
        ASSERT_TRUE(world.RunUntil([&] { return anna.app().game.online->lobby.CurrentLobby()->players.size() == 2; }));
        for (Player* player : {&anna, &ben}) player->app().model.SELFPLAY = true;
        anna.app().game.online->challenge.SendChallenge(Id(ben), "Ben");
        ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 10);
        // The end of an earlier game may have brought an ad.
        if (ben->Visible("Interstitial/Close")) ben->Tap("Interstitial/Close");
        ben->Tap("ChallangeQuestionBox/onButtonAccepted");
        ASSERT_TRUE(world.RunUntil([&] { return Playing(anna) && Playing(ben); }, 30));
    }

    // As if the other peer had sent that call of the object "GameController".
    static void Hear(Player& player, cloud::ClientId from, std::uint32_t callId, const std::string& arguments) {
        cloud::PeerNetwork& network = player.app().game.online->relay.Network();
        const std::string packet = cloud::Pack(0, std::string("GameController"), std::optional<cloud::ClientId>{},
                                               std::uint64_t{callId}, arguments);
        player.app().services.relay.onNotice.Emit(
            {network.relayServerData.allocationId, wire::RelayNotice::kData, from, ToBase64(packet), ""});
    }
    // The player's game sends those calls no more, as a game that has stopped answering; its connection stays up.
    // A call given with a seat is muted only where its first argument is that seat.
    struct Muted {
        std::uint32_t callId;
        std::optional<int> seat;
    };
    static void Mute(Player& player, std::vector<Muted> muted) {
        player.link().conditions().intercept = [muted](const std::string& text) -> std::optional<std::string> {
            const Json request = ParseJson(text);
            if (request.value("op", "") != "relay.send") return std::nullopt;
            const std::string bytes = FromBase64(request["args"]["data"].get<std::string>()).value_or("");
            cloud::PacketReader packet(bytes);
            if (packet.Take<int>() != 0) return std::nullopt;
            packet.Take<std::string>();
            packet.Take<std::optional<cloud::ClientId>>();
            const auto callId = packet.Take<std::uint64_t>();
            const auto argumentBytes = packet.Take<std::string>();
            cloud::PacketReader arguments(argumentBytes);
            const auto matches = [&](const Muted& rule) {
                return rule.callId == callId && (!rule.seat || arguments.Take<int>() == *rule.seat);
            };
            if (std::ranges::none_of(muted, matches)) return std::nullopt;
            return wire::EncodeResult(request["id"].get<std::int64_t>(), nullptr);
        };
    }
    static void Mute(Player& player, std::uint32_t callId) { Mute(player, {{callId, std::nullopt}}); }
    static std::optional<DueMove> Due(const Player& player) { return player.app().game.gameController->AwaitedMove(); }
    static std::string Id(const Player& player) { return player.app().services.authentication.PlayerId(); }
    static bool Playing(const Player& player) {
        return player.app().model.isNetworkGame && player.app().game.gameController->IsMatchRunning();
    }
    static bool Idle(const Player& player) { return !player.app().game.gameController->IsMatchRunning(); }
    // After a game that ended early: both have left the relay and may be challenged again.
    void ExpectBothAvailableAgain() {
        for (const Player* player : {&anna, &ben}) {
            OnlinePlay& online = *player->app().game.online;
            EXPECT_TRUE(world.RunUntil([&] { return !online.relay.Network().IsListening(); }, 10));
            EXPECT_TRUE(
                world.RunUntil([&] { return online.challenge.myChallangeStatus == ChallangeStatus::Empty(); }, 10));
        }
    }
    // After a game that `survivor` gave up on while it waited for `what`: it says so, and nothing was booked.
    void ExpectGaveUpWaitingFor(Player& survivor, const std::string& what, int games) {
        EXPECT_NE(survivor.log.Text(LogLevel::Warning).find("Gave up waiting for " + what), std::string::npos);
        survivor->Until("InfoBox", NetworkGame::kOpponentSilent, 5);
        EXPECT_EQ(games, 0);
        ExpectBothAvailableAgain();
    }
    // As Connect, with the games that either side books counted, and Ben's cards played only where the test clicks.
    void ConnectAGuestThatClicksItself(int& games) {
        CountGames(anna, games);
        CountGames(ben, games);
        Connect();
        ben.app().model.SELFPLAY = false;
    }
    static int Rating(const Player& player) { return player.app().identity.Identity().ELOPvP32A; }
    static void CountGames(Player& player, int& games) {
        App& app = player.app();
        app.scene.AddObject("GameCounter")
            .Add<GameEventListener>(app.channels.wonGameEvent, [&games](Component*, const EventData&) { ++games; });
    }

    World world;
    Player& anna = world.AddPlayer();
    Player& ben = [this]() -> Player& {
        world.RunFor(3);
        return world.AddPlayer();
    }();
};

TEST_F(NetworkGameJourney, BothPeersBookTheMirroredResultOnceAndCanPlayAgain) {
    const int annaBefore = Rating(anna), benBefore = Rating(ben);
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    // The host finishes first and closes the connection while the client may still be on the last trick.
    anna.app().game.gameController->OnToggleFastPlay();
    Connect();
    ASSERT_TRUE(world.RunUntil([&] { return annaGames == 1 && benGames == 1; }, 3 * 3600));
    ASSERT_TRUE(world.RunUntil([&] { return Idle(anna) && Idle(ben); }, 30));

    const GameModel& a = anna.app().model;
    const GameModel& b = ben.app().model;
    ASSERT_NE(a.PlayerWonLastGame, WonState::undefined);
    EXPECT_NE(a.PlayerWonLastGame, b.PlayerWonLastGame);
    EXPECT_EQ(a.Player.GamePoints, b.Opponent.GamePoints);
    EXPECT_EQ(a.Opponent.GamePoints, b.Player.GamePoints);
    EXPECT_EQ(a.Stats.WonTricks, b.Stats.LostTricks);
    EXPECT_EQ(a.Stats.WonRounds, b.Stats.LostRounds);
    EXPECT_NE(Rating(anna), annaBefore);
    EXPECT_NE(Rating(ben), benBefore);
    EXPECT_EQ(a.Player.PlayerLevel, kLevelPvP);
    EXPECT_EQ(a.Player.BetGold, 0);

    // Both are back in the lobby, available, and the relay is down.
    for (const Player* player : {&anna, &ben}) {
        OnlinePlay& online = *player->app().game.online;
        EXPECT_TRUE(world.RunUntil([&] { return !online.relay.Network().IsListening(); }, 10));
        EXPECT_TRUE(online.lobby.CurrentLobby().has_value());
        EXPECT_EQ(online.challenge.myChallangeStatus, ChallangeStatus::Empty());
    }
    EXPECT_EQ(annaGames + benGames, 2);

    // And they can play again at once.
    Connect();
    EXPECT_TRUE(world.RunUntil([&] { return annaGames == 2 && benGames == 2; }, 3 * 3600));
    EXPECT_EQ(anna.log.Text(LogLevel::Error) + ben.log.Text(LogLevel::Error), "");
}

// The host, on fast play, finishes first: the client must still publish the rating it has after the game.
TEST_F(NetworkGameJourney, EveryGameRatesEachSideAtTheOthersCurrentRating) {
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    anna.app().game.gameController->OnToggleFastPlay();
    const auto published = [](const Player& player, const Player& of) {
        const auto& lobby = player.app().game.online->lobby.CurrentLobby();
        const wire::LobbyPlayer* seen = lobby ? lobby->FindPlayer(Id(of)) : nullptr;
        return seen ? seen->Value(KeySourceElo).value_or("") : "";
    };
    for (int game = 1; game <= 3; ++game) {
        SCOPED_TRACE(testing::Message() << "game " << game);
        const int annaBefore = Rating(anna), benBefore = Rating(ben);
        Connect();
        ASSERT_TRUE(world.RunUntil([&] { return annaGames == game && benGames == game; }, 3 * 3600));
        ASSERT_TRUE(world.RunUntil([&] { return Idle(anna) && Idle(ben); }, 30));

        const GameModel::PlayerState& annaSaw = anna.app().model.Opponent;
        const GameModel::PlayerState& benSaw = ben.app().model.Opponent;
        EXPECT_EQ(annaSaw.ELO - annaSaw.lastELOChange, benBefore);
        EXPECT_EQ(benSaw.ELO - benSaw.lastELOChange, annaBefore);
        EXPECT_EQ(annaSaw.ELO, Rating(ben));
        EXPECT_EQ(benSaw.ELO, Rating(anna));
        EXPECT_EQ(anna.app().model.Player.lastELOChange, benSaw.lastELOChange);
        EXPECT_EQ(ben.app().model.Player.lastELOChange, annaSaw.lastELOChange);
        // What each will be rated at next time, and what the lobby list shows of Anna, whose lobby it is.
        const auto listed = [&] {
            const auto& lobby = ben.app().game.online->lobby.CurrentLobby();
            return lobby ? lobby->Value(KeyCreatorElo).value_or("") : "";
        };
        EXPECT_TRUE(world.RunUntil(
            [&] {
                return published(anna, ben) == std::to_string(Rating(ben)) &&
                       published(ben, anna) == std::to_string(Rating(anna)) && listed() == published(ben, anna);
            },
            10))
            << "Anna sees Ben at " << published(anna, ben) << ", Ben sees Anna at " << published(ben, anna)
            << ", the list shows Anna at " << listed();
    }
}

TEST_F(NetworkGameJourney, APushChallengeToAnotherLobbyOrToOneWhoStartsLaterLeadsToAGame) {
    // Ben has a lobby of his own, so that Anna reaches him only by a push.
    OnlinePlay& annas = *anna.app().game.online;
    LobbyManager& bens = ben.app().game.online->lobby;
    ASSERT_TRUE(world.RunUntil([&] { return annas.lobby.CurrentLobby()->players.size() == 2; }));
    bens.CreateOwnLobbyAsync();
    ASSERT_TRUE(world.RunUntil(
        [&] { return annas.lobby.CurrentLobby()->players.size() == 1 && bens.CurrentLobbyId() == bens.myLobbyID(); },
        20));
    int annaGames = 0, benGames = 0, carlGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    for (Player* player : {&anna, &ben}) player->app().model.SELFPLAY = true;

    annas.challenge.RequestChallengeFromLeaderboardAsync(Id(ben), "Ben");
    ben->Until("ChallangeQuestionBox/onButtonAccepted", "", 20);
    ben->Tap("ChallangeQuestionBox/onButtonAccepted");
    ASSERT_TRUE(world.RunUntil([&] { return annaGames == 1 && benGames == 1; }, 3 * 3600));
    EXPECT_NE(anna.app().model.PlayerWonLastGame, ben.app().model.PlayerWonLastGame);

    // Carl has played before, but is not running when Anna challenges him.
    const std::string bensId = Id(ben);
    ben.Quit();
    Player& carl = world.AddPlayer();
    world.RunFor(5);
    const std::string carlsId = Id(carl);
    carl.Quit();
    world.RunFor(30);
    ASSERT_TRUE(world.RunUntil([&] { return !annas.challenge.HasPendingOutgoingChallengeForPlayer(bensId); }, 5));
    const auto request = annas.challenge.RequestChallengeFromLeaderboardAsync(carlsId, "Carl");
    ASSERT_TRUE(world.RunUntil([&] { return request.IsDone(); }, 10));
    EXPECT_TRUE(request.Result().Success);

    carl.Launch();
    CountGames(carl, carlGames);
    carl.app().model.SELFPLAY = true;
    carl->Until("ChallangeQuestionBox/onButtonAccepted", "", 60);
    carl->Tap("ChallangeQuestionBox/onButtonAccepted");
    ASSERT_TRUE(world.RunUntil([&] { return annaGames == 2 && carlGames == 1; }, 3 * 3600));
    EXPECT_NE(anna.app().model.PlayerWonLastGame, carl.app().model.PlayerWonLastGame);
}

// A client that clicks where it must not, asks again after its move has ended the trick, or sends what it likes past
// its own game: requests that the host must refuse, since a move it had not asked for would end its own game.
TEST_F(NetworkGameJourney, WhatAClientSendsOutOfPlaceIsRejectedAndTheGameGoesOn) {
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    Connect();
    NetworkGame& client = *ben.app().game.networkGame;
    const DeckView& table = *ben.app().game.dealer;
    cloud::PeerNetwork& network = ben.app().game.online->relay.Network();
    Random random(7);
    const double giveUp = world.host.clock.Now() + 3 * 3600;
    while (annaGames == 0 && world.host.clock.Now() < giveUp &&
           world.RunUntil([&] { return annaGames > 0; }, random.Range(0.05f, 0.6f)) == false) {
        // The table where it may be taken, or the first card in the hand, which may be played or may be stale.
        // Self-play asks again for what is refused, and a guest whose requests are refused too often in one move ends
        // its game.
        const CardObjects hand = table.GetPlayerHandCardsSnapshot();
        const bool atTheTable = random.Range(0, 2) == 0 && Due(ben) && Due(ben)->mayEndTrick;
        client.SubmitNetworkSelfPlayCard(atTheTable || hand.empty() ? nullptr : hand.front());
        // What it sends past its own game waits for the host's move: the guest takes a refusal for its seat as the
        // answer to its own request.
        if (!network.IsListening() || ben.app().model.Player.isMyTurn) continue;
        const std::string call = cloud::Pack(random.Range(4, 10), random.Range(-5, 0));
        const std::string packets[] = {
            cloud::Pack(0, std::string("GameController"), std::optional<cloud::ClientId>{}, std::uint64_t{3198070186},
                        call),
            cloud::Pack(0, std::string("GameController"), std::optional<cloud::ClientId>{}, std::uint64_t{2953391299},
                        cloud::Pack(1, std::optional<std::string>{"x"})),
            random.Guid(),
        };
        for (const std::string& packet : packets) {
            ben.app().services.relay.SendAsync(network.relayServerData.allocationId, 0, packet);
        }
    }
    ASSERT_TRUE(world.RunUntil([&] { return benGames == 1 && Idle(anna) && Idle(ben); }, 60));
    EXPECT_NE(anna.log.Text(LogLevel::Warning).find("Invalid card request"), std::string::npos);
    EXPECT_NE(anna.log.Text(LogLevel::Warning).find("Not this seat's turn."), std::string::npos);
    const GameModel& a = anna.app().model;
    const GameModel& b = ben.app().model;
    EXPECT_NE(a.PlayerWonLastGame, b.PlayerWonLastGame);
    EXPECT_EQ(a.Stats.WonTricks, b.Stats.LostTricks);
    EXPECT_EQ(a.Player.GamePoints, b.Opponent.GamePoints);
}

// The server's lobbies and relays end with it; the players find each other again as at start-up.
TEST_F(NetworkGameJourney, AfterAServerRestartMidGameBothAreInALobbyAgainAndCanPlay) {
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    Connect();
    world.RunFor(20);
    const std::string lostLobbyId = anna.app().game.online->lobby.CurrentLobbyId();
    world.StopServer();
    world.RunFor(2);
    world.StartServer();
    for (Player* player : {&anna, &ben}) {
        ASSERT_TRUE(world.RunUntil([&] { return Idle(*player); }, 120));
        (*player)->Until("InfoBox", NetworkGame::kConnectionLost, 5);
    }
    const auto together = [&] {
        const auto& lobby = anna.app().game.online->lobby.CurrentLobby();
        return lobby && lobby->id != lostLobbyId && lobby->FindPlayer(Id(ben)) &&
               ben.app().game.online->lobby.CurrentLobbyId() == lobby->id;
    };
    ASSERT_TRUE(world.RunUntil(together, 60)) << anna.log.Text(LogLevel::Warning) << ben.log.Text(LogLevel::Warning);
    Connect();
    EXPECT_TRUE(world.RunUntil([&] { return annaGames == 1 && benGames == 1; }, 3 * 3600));
}

constexpr std::uint32_t kRequestPlay = 3198070186;
constexpr std::uint32_t kResolveChosenCard = 1677656120;
constexpr std::uint32_t kReportLayoutReady = 1737119139;
constexpr std::uint32_t kReleaseLayoutReady = 2953391299;
constexpr std::uint32_t kCardClicked = 2210873715;
constexpr std::uint32_t kReceiveDeckSeed = 3732513162;
constexpr std::uint32_t kGameCompleted = 1393951256;
constexpr std::uint32_t kRejectPlay = 1424893026;

// Requests that the host must refuse, and releases of barriers that the guest never reached, as fast as they come.
TEST_F(NetworkGameJourney, WhatAPeerFloodsTheOtherWithIsNotKept) {
    int annaGames = 0, benGames = 0;
    CountGames(anna, annaGames);
    CountGames(ben, benGames);
    Connect();
    // Every barrier then stays open for a while. The refusals of what the flood asks are for Ben's seat, which his own
    // game would take as the answers to its own requests.
    ben.link().conditions().delaySeconds = 0.3;
    ben.app().game.gameController->OnToggleSelfPlay();
    const NetworkGame& host = *anna.app().game.networkGame;
    const NetworkGame& guest = *ben.app().game.networkGame;
    const cloud::ClientId bensPeer = anna.app().game.online->relay.Network().ConnectedClientIds().back();
    std::size_t hostHeld = 0, guestHeld = 0;
    for (int phase = 1000; phase < 16000; phase += 50) {
        for (int i = 0; i < 50; ++i) {
            Hear(anna, bensPeer, kRequestPlay, cloud::Pack(9, -1));
            Hear(ben, 0, kReleaseLayoutReady, cloud::Pack(phase + i, std::optional<std::string>("deck-shuffled")));
        }
        world.RunFor(0.1);
        hostHeld = std::max(hostHeld, host.HeldForPeer());
        guestHeld = std::max(guestHeld, guest.HeldForPeer());
    }
    EXPECT_LE(hostHeld, 8u);
    EXPECT_LE(guestHeld, 8u);

    // The game goes on as if nothing had come.
    ben.link().conditions().delaySeconds = 0;
    ben.app().game.gameController->OnToggleSelfPlay();
    ASSERT_TRUE(world.RunUntil([&] { return annaGames == 1 && benGames == 1; }, 3 * 3600));
    EXPECT_NE(anna.app().model.PlayerWonLastGame, ben.app().model.PlayerWonLastGame);
    EXPECT_EQ(anna.app().model.Stats.WonTricks, ben.app().model.Stats.LostTricks);
}

// A game that stays connected but stops playing ends for both, as the loss of the peer, once it has been silent for
// far longer than a player would think.
struct PeerFallsSilent : NetworkGameJourney, testing::WithParamInterface<bool> {};

TEST_P(PeerFallsSilent, EndsTheGameForBothAfterTheirPatience) {
    const bool atABarrier = GetParam();
    int games = 0;
    CountGames(anna, games);
    CountGames(ben, games);
    Connect();
    world.RunFor(10);
    if (atABarrier) {
        Mute(ben, kReportLayoutReady);
    } else {
        ben.app().model.SELFPLAY = false;
    }
    world.RunFor(0.9 * NetworkGame::kPeerPatienceSeconds);
    EXPECT_TRUE(Playing(anna) && Playing(ben));
    ASSERT_TRUE(world.RunUntil([&] { return Idle(anna) && Idle(ben); }, 0.2 * NetworkGame::kPeerPatienceSeconds + 30));
    ExpectGaveUpWaitingFor(anna, atABarrier ? "a barrier" : "a move", games);
}

INSTANTIATE_TEST_SUITE_P(NetworkGameJourney, PeerFallsSilent, testing::Bool());

// The host decides the moves, but not which of the guest's cards the guest plays, nor whether it ends a trick. The
// parameter: what the host does while the guest is to move.
enum class Hostile {
    PlaysAnUnaskedCard,
    PlaysAnotherCard,
    ClicksTheGuestsCard,
    EndsTheTrickForTheGuest,
    EndsTheTrickJustBeforeTheGuestsMove,
};
struct HostMovesTheGuestsCards : NetworkGameJourney, testing::WithParamInterface<Hostile> {};

TEST_P(HostMovesTheGuestsCards, EndsTheGameAsAFault) {
    const Hostile hostile = GetParam();
    const bool atTheTable = hostile == Hostile::EndsTheTrickForTheGuest;
    int games = 0;
    ConnectAGuestThatClicksItself(games);
    const DeckView& table = *ben.app().game.dealer;
    NetworkGame& guest = *ben.app().game.networkGame;
    const auto held = [&](int index) { return table.GetPlayerHandCardsSnapshot().at(index); };
    // The guest is to move with two cards at least, and whatever self-play had chosen before is played. At the table,
    // the guest may take or release the trick; until then the guest plays its first card.
    const auto guestMoves = [&] {
        return Due(ben) && Due(ben)->isPlayerTurn && Due(ben)->mayEndTrick == atTheTable && held(0) && held(1);
    };
    ASSERT_TRUE(world.RunUntil(
        [&] {
            if (guestMoves()) return true;
            const CardObjects hand = table.GetPlayerHandCardsSnapshot();
            const auto card = std::ranges::find_if(hand, [](const A_CardModelBase* card) { return card; });
            if (Due(ben) && Due(ben)->isPlayerTurn && card != hand.end()) guest.SubmitClickedCard(**card);
            return false;
        },
        1200));
    world.RunFor(3);
    ASSERT_TRUE(guestMoves());

    const std::uint64_t seq = 77;
    std::string fault;
    switch (hostile) {
        case Hostile::PlaysAnUnaskedCard:
            // By its place alone: the fault names the card that was moved.
            fault = fmt::format("it moved this player's card {} unasked", held(0)->Id());
            Hear(ben, 0, kResolveChosenCard, cloud::Pack(1, 0, -1, seq));
            break;
        case Hostile::PlaysAnotherCard:
            fault = fmt::format("it moved this player's card {} unasked", held(1)->Id());
            guest.SubmitClickedCard(*held(0));
            Hear(ben, 0, kResolveChosenCard, cloud::Pack(1, 1, held(1)->Id(), seq));
            break;
        case Hostile::ClicksTheGuestsCard:
            fault = "it clicked a card for this player's move";
            Hear(ben, 0, kCardClicked, cloud::Pack(0));
            break;
        case Hostile::EndsTheTrickForTheGuest:
            fault = "it moved for seat 0 while the move of seat 1 was due";
            guest.SubmitClickedCard(*held(0));
            Hear(ben, 0, kResolveChosenCard, cloud::Pack(0, -1, -1, seq));
            break;
        case Hostile::EndsTheTrickJustBeforeTheGuestsMove:
            // The guest leads, and the host's answer has just come: the guest is to move next, and may end the trick.
            fault = "it moved for seat 0 while the move of seat 1 was due";
            guest.SubmitClickedCard(*held(0));
            ASSERT_TRUE(world.RunUntil([&] { return Due(ben) && !Due(ben)->isPlayerTurn; }, 30));
            ASSERT_TRUE(world.RunUntil([&] { return !Due(ben); }, 30));
            Hear(ben, 0, kResolveChosenCard, cloud::Pack(0, -1, -1, seq));
            break;
    }
    ASSERT_TRUE(world.RunUntil([&] { return Idle(anna) && Idle(ben); }, 30));
    EXPECT_NE(ben.log.Text(LogLevel::Warning).find("The host broke the protocol: " + fault + "."), std::string::npos)
        << ben.log.Text(LogLevel::Warning);
    ben->Until("InfoBox", NetworkGame::kProtocolFault, 5);
    anna->Until("InfoBox", NetworkGame::kOpponentLeft, 5);
    EXPECT_EQ(games, 0);
    ExpectBothAvailableAgain();
}

INSTANTIATE_TEST_SUITE_P(NetworkGameJourney, HostMovesTheGuestsCards,
                         testing::Values(Hostile::PlaysAnUnaskedCard, Hostile::PlaysAnotherCard,
                                         Hostile::ClicksTheGuestsCard, Hostile::EndsTheTrickForTheGuest,
                                         Hostile::EndsTheTrickJustBeforeTheGuestsMove));

// The guest's patience watches what it waits for, not whatever the host sends meanwhile. The parameter: while the
// guest waits for the round's seed, the host sends a seed of 0, which is none, every 20 s; or a valid seed with a seed
// of 0 straight after, before the guest's loop looks again.
struct HostHoldsTheGuest : NetworkGameJourney, testing::WithParamInterface<bool> {};

TEST_P(HostHoldsTheGuest, WithSeedsThatItDoesNotTakeNoLongerThanItsPatience) {
    const bool alsoValidSeeds = GetParam();
    int games = 0;
    CountGames(anna, games);
    CountGames(ben, games);
    Mute(anna, kReceiveDeckSeed);
    Connect();
    const double waitingSince = world.host.clock.Now();
    for (int tick = 0; tick * 20 < 2 * NetworkGame::kPeerPatienceSeconds && !Idle(ben); ++tick) {
        if (alsoValidSeeds) Hear(ben, 0, kReceiveDeckSeed, cloud::Pack(4711));
        Hear(ben, 0, kReceiveDeckSeed, cloud::Pack(0));
        world.RunFor(20);
    }
    ASSERT_TRUE(Idle(ben));
    EXPECT_LE(world.host.clock.Now() - waitingSince, NetworkGame::kPeerPatienceSeconds + 20);
    ExpectGaveUpWaitingFor(ben, "the deck seed", games);
}

INSTANTIATE_TEST_SUITE_P(NetworkGameJourney, HostHoldsTheGuest, testing::Bool());

// The host refuses each request of the guest long after it comes. Refusals are answers, but each one does not wind
// the patience back: the guest gives up once its waits for answers in this move add up to it.
TEST_F(NetworkGameJourney, RefusalsDoNotRenewTheGuestsWaitForTheHostsAnswers) {
    int games = 0;
    ConnectAGuestThatClicksItself(games);
    const DeckView& table = *ben.app().game.dealer;
    NetworkGame& guest = *ben.app().game.networkGame;
    const auto held = [&]() -> A_CardModelBase* {
        const CardObjects hand = table.GetPlayerHandCardsSnapshot();
        const auto card = std::ranges::find_if(hand, [](const A_CardModelBase* card) { return card; });
        return card == hand.end() ? nullptr : *card;
    };
    ASSERT_TRUE(world.RunUntil([&] { return Due(ben) && Due(ben)->isPlayerTurn && held(); }, 1200));
    // The host takes the move, but the guest hears neither that nor its real refusals: only those below.
    Mute(anna, {{kResolveChosenCard, std::nullopt}, {kRejectPlay, std::nullopt}});
    const double since = world.host.clock.Now();
    guest.SubmitClickedCard(*held());
    for (int refusal = 0; refusal < 5; ++refusal) {
        if (world.RunUntil([&] { return Idle(ben); }, 0.4 * NetworkGame::kPeerPatienceSeconds)) break;
        Hear(ben, 0, kRejectPlay, cloud::Pack(1, std::optional<std::string>("Not this seat's turn.")));
        if (A_CardModelBase* card = held()) guest.SubmitClickedCard(*card);
    }
    ASSERT_TRUE(world.RunUntil([&] { return Idle(ben); }, 30));
    EXPECT_LE(world.host.clock.Now() - since, NetworkGame::kPeerPatienceSeconds + 5);
    ExpectGaveUpWaitingFor(ben, "the host's answers", games);
}

// A host that floods the guest with moves that cannot be played ends the game at the first; the guest answers none,
// so they cannot spend what the server allows the guest to send.
TEST_F(NetworkGameJourney, AFloodOfMovesThatCannotBePlayedIsAFaultAndCostsTheGuestNothing) {
    int games = 0;
    CountGames(ben, games);
    Connect();
    ASSERT_TRUE(world.RunUntil([&] { return Due(ben) && !Due(ben)->isPlayerTurn && !Due(ben)->mayEndTrick; }, 1200));
    Mute(anna, kResolveChosenCard);
    for (int i = 0; i < 1300; ++i) Hear(ben, 0, kResolveChosenCard, cloud::Pack(0, -1, -1, std::uint64_t(1000 + i)));
    ASSERT_TRUE(world.RunUntil([&] { return Idle(ben); }, 30));
    ben->Until("InfoBox", NetworkGame::kProtocolFault, 5);
    EXPECT_EQ(ben.log.Count("too many requests"), 0);
    EXPECT_EQ(games, 0);
    ExpectBothAvailableAgain();
}

// The end of the player's own connection is not the opponent's leaving.
TEST_F(NetworkGameJourney, ACutOfThePlayersOwnConnectionSaysSo) {
    Connect();
    world.RunFor(10);
    ben.link().Cut();
    ASSERT_TRUE(world.RunUntil([&] { return Idle(ben) && Idle(anna); }, 120));
    ben->Until("InfoBox", NetworkGame::kConnectionLost, 5);
    anna->Until("InfoBox", NetworkGame::kOpponentLeft, 5);
}

// The host's move names a card and the slot it lies in; one that names a card of another slot, or one it does not
// hold, would part the two tables. The parameter: whether the card is the guest's own.
struct HostNamesAnotherCard : NetworkGameJourney, testing::WithParamInterface<bool> {};

TEST_P(HostNamesAnotherCard, EndsTheGameAsAFault) {
    const bool guestsCard = GetParam();
    int games = 0;
    CountGames(ben, games);
    Connect();
    const DeckView& table = *ben.app().game.dealer;
    const auto hostHolds = [&](int slot) { return table.GetHandcardFromIndex(false, slot); };
    const auto guestHolds = [&]() -> A_CardModelBase* {
        const CardObjects hand = table.GetPlayerHandCardsSnapshot();
        const auto card = std::ranges::find_if(hand, [](const A_CardModelBase* card) { return card; });
        return card == hand.end() ? nullptr : *card;
    };
    Mute(anna, {{kResolveChosenCard, 0}});
    ASSERT_TRUE(world.RunUntil(
        [&] { return Due(ben) && !Due(ben)->isPlayerTurn && hostHolds(0) && hostHolds(1) && guestHolds(); }, 1200));
    const int named = guestsCard ? guestHolds()->Id() : hostHolds(1)->Id();
    Hear(ben, 0, kResolveChosenCard, cloud::Pack(0, 0, named, std::uint64_t{77}));
    ASSERT_TRUE(world.RunUntil([&] { return Idle(ben); }, 30));
    EXPECT_NE(ben.log.Text(LogLevel::Warning)
                  .find(fmt::format("The host broke the protocol: it moved card {} from slot 0, which holds", named)),
              std::string::npos);
    ben->Until("InfoBox", NetworkGame::kProtocolFault, 5);
    EXPECT_EQ(games, 0);
}

INSTANTIATE_TEST_SUITE_P(NetworkGameJourney, HostNamesAnotherCard, testing::Bool());

// After the host's notice that the game is complete, a move that comes is for a game that is over: the guest takes
// none, also while its loop is between two moves.
TEST_F(NetworkGameJourney, NoMoveIsTakenAfterTheHostsCompletionNotice) {
    int games = 0;
    CountGames(ben, games);
    Connect();
    const DeckView& table = *ben.app().game.dealer;
    // The guest hears its own moves, but none of the host's.
    Mute(anna, {{kResolveChosenCard, 0}, {kGameCompleted, std::nullopt}});
    ASSERT_TRUE(world.RunUntil([&] { return Due(ben) && Due(ben)->isPlayerTurn; }, 1200));
    ASSERT_TRUE(world.RunUntil([&] { return !Due(ben) && table.GetHandcardFromIndex(false, 0); }, 30));
    const int consumed = ben.log.Count("Consuming pending authoritative card");
    Hear(ben, 0, kGameCompleted, cloud::Pack(std::optional<std::string>("Network game completed.")));
    Hear(ben, 0, kResolveChosenCard, cloud::Pack(0, 0, table.GetHandcardFromIndex(false, 0)->Id(), std::uint64_t{78}));
    ASSERT_TRUE(world.RunUntil([&] { return Idle(ben); }, 30));
    EXPECT_EQ(ben.log.Count("Consuming pending authoritative card"), consumed);
    ben->Until("InfoBox", NetworkGame::kProtocolFault, 5);
    EXPECT_EQ(games, 0);
}

// The host says the game is over while the guest still has a move to make. The guest's game ends then, without a
// result, and its player is back at the menu and may be challenged again. The parameter: the notice comes while the
// guest is to move; or else between two moves, and then the host goes.
struct HostEndsTheGameEarly : NetworkGameJourney, testing::WithParamInterface<bool> {};

TEST_P(HostEndsTheGameEarly, TakesTheGuestBackToTheMenu) {
    const bool thenGoes = GetParam();
    int games = 0;
    CountGames(ben, games);
    const int benBefore = Rating(ben);
    Connect();
    if (thenGoes) {
        ASSERT_TRUE(world.RunUntil([&] { return Due(ben).has_value(); }, 600));
        ASSERT_TRUE(world.RunUntil([&] { return !Due(ben); }, 600));
    } else {
        ben.app().model.SELFPLAY = false;
        ASSERT_TRUE(world.RunUntil([&] { return Due(ben) && Due(ben)->isPlayerTurn; }, 600));
        world.RunFor(3);
    }
    ASSERT_FALSE(ben->Visible("btnStartGame"));
    Hear(ben, 0, kGameCompleted, cloud::Pack(std::optional<std::string>("Network game completed.")));
    if (thenGoes) anna.Kill();
    ASSERT_TRUE(world.RunUntil([&] { return Idle(ben); }, 30));
    ben->Until("InfoBox", NetworkGame::kProtocolFault, 5);
    ben->Until("btnStartGame", "", 5);
    EXPECT_FALSE(ben.app().model.isNetworkGame);
    EXPECT_EQ(games, 0);
    EXPECT_EQ(Rating(ben), benBefore);
    OnlinePlay& online = *ben.app().game.online;
    EXPECT_TRUE(world.RunUntil([&] { return !online.relay.Network().IsListening(); }, 10));
    EXPECT_TRUE(world.RunUntil([&] { return online.challenge.myChallangeStatus == ChallangeStatus::Empty(); }, 10));
    if (!thenGoes) anna->Until("InfoBox", NetworkGame::kOpponentLeft, 5);
}

INSTANTIATE_TEST_SUITE_P(NetworkGameJourney, HostEndsTheGameEarly, testing::Bool());

// A click that the game cannot take says why in the log, and sends nothing.
TEST_F(NetworkGameJourney, AClickOutOfPlaceSaysWhyItIsIgnored) {
    Connect();
    ben.app().model.SELFPLAY = false;
    const DeckView& table = *ben.app().game.dealer;
    NetworkGame& guest = *ben.app().game.networkGame;
    const auto held = [&](int index) { return table.GetPlayerHandCardsSnapshot().at(index); };
    const auto guestLeads = [&] {
        return Due(ben) && Due(ben)->isPlayerTurn && !Due(ben)->mayEndTrick && held(0) && held(1);
    };
    ASSERT_TRUE(world.RunUntil(guestLeads, 1200));
    const auto ignored = [&](const std::string& because) {
        return ben.log.Text(LogLevel::Warning).find("[NetworkGame] Ignoring local click because " + because) !=
               std::string::npos;
    };
    // A second click while the first one's answer is on its way.
    guest.SubmitClickedCard(*held(0));
    guest.SubmitClickedCard(*held(1));
    EXPECT_TRUE(ignored("a network play request is already pending."));
    // The card is on its way to the table, and the turn has not passed yet.
    ASSERT_TRUE(world.RunUntil([&] { return !Due(ben); }, 30));
    ASSERT_TRUE(ben.app().model.Player.isMyTurn);
    guest.SubmitClickedCard(*held(1));
    EXPECT_TRUE(ignored("no network card wait is active."));
    // The host is to answer.
    ASSERT_TRUE(world.RunUntil([&] { return Due(ben) && !Due(ben)->isPlayerTurn; }, 30));
    guest.SubmitClickedCard(*held(1));
    EXPECT_TRUE(ignored("it is not this client's turn."));
    EXPECT_EQ(anna.log.Text(LogLevel::Warning).find("Rejecting a move of seat 1"), std::string::npos);
}

// The parameter: whether the host is the one that goes.
struct PeerKilled : NetworkGameJourney, testing::WithParamInterface<bool> {};

TEST_P(PeerKilled, EndsTheOthersGame) {
    Connect();
    world.RunFor(20);
    Player& gone = GetParam() ? anna : ben;
    Player& survivor = GetParam() ? ben : anna;
    gone.Kill();
    ASSERT_TRUE(world.RunUntil([&] { return Idle(survivor); }, 120));
    survivor->Until("InfoBox", NetworkGame::kOpponentLeft, 5);
    EXPECT_FALSE(survivor.app().model.isNetworkGame);
    EXPECT_TRUE(world.RunUntil([&] { return !survivor.app().game.online->relay.Network().IsListening(); }, 10));
}

INSTANTIATE_TEST_SUITE_P(NetworkGameJourney, PeerKilled, testing::Bool());

}  // namespace
}  // namespace vantor::test
