/*
 * Drives the lobby service through client calls of several players and checks both the answers and
 * the changes that subscribers hear. The fixture makes one server with three signed-in players;
 * Watcher subscribes a player and collects the change batches, while Names lists the lobbies as
 * Carl sees them. Calls left without Await still go out and run when a later Await or RunFor turns
 * the loop, so refusals, heartbeats, timers and cut connections all play out on the one test
 * runtime.
 */
#include <gtest/gtest.h>

#include "cloud/Calls.h"
#include "cloud/lobby/LobbySubscription.h"
#include "server/services/LobbyService.h"
#include "support/TestServer.h"
#include "wire/messages/Relay.h"

namespace vantor::test {
namespace {

using cloud::DataChange;
using cloud::LobbyChanges;
using server::LobbyService;
using wire::Lobby;
using wire::LobbyData;

// `count` keys of one or two letters, with values as long as the bytes of a map allow.
LobbyData Keys(std::size_t count) {
    const auto letter = [](std::size_t i) { return static_cast<char>(i < 26 ? 'a' + i : 'A' + i - 26); };
    LobbyData data;
    // The first 52 keys are single letters, "a" to "Z". From there on two letters are used: 52
    // gives "aa" and 259 gives "dZ", so no key repeats.
    for (std::size_t i = 0; i < count; ++i) {
        data[i < 52 ? std::string{letter(i)} : std::string{letter(i / 52 - 1), letter(i % 52)}] = "";
    }
    // Measured with empty values, so that quotes, colons and commas are already paid for. Both
    // numbers are unsigned: the bare keys must fit into the limit, or the difference wraps round.
    // The division below rounds down, which leaves the map at the limit or fewer than `count`
    // bytes under it.
    const std::size_t spare = LobbyService::kMaxDataBytes - DumpJson(ToJson(data)).size();
    for (auto& [key, value] : data) value.assign(spare / count, 'v');
    return data;
}

// Keeps the changes that one player is told of.
struct Watcher {
    // The callbacks hold `this`, so a Watcher must stay where it was built. `known` is the lobby
    // as the player last saw it, and the subscription reports what has changed since.
    Watcher(TestRuntime& test, TestClient& player, const Lobby& known)
        : subscription(player.services.connection, known, player.Id(),
                       {.lobbyChanged = [this](const LobbyChanges& batch) { changes.push_back(batch); },
                        .kickedFromLobby = [this] { kicked = true; }}) {
        test.Await(subscription.SubscribeAsync());
    }

    bool SawDeletion() const { return !changes.empty() && changes.back().lobbyDeleted; }

    // Declared before the subscription, and so built before it and destroyed after it; the
    // callbacks never meet a dead vector or flag.
    std::vector<LobbyChanges> changes;
    bool kicked = false;
    cloud::LobbySubscription subscription;
};

class LobbyServiceTest : public testing::Test {
protected:
    Lobby Create(TestClient& owner, const std::string& name = "Table") {
        return test.Await(owner.services.lobbies.CreateLobbyAsync({name, 2, {{"lobbyStatus", "open"}}, {}}));
    }
    Lobby Join(TestClient& player, const Lobby& lobby) {
        return test.Await(player.services.lobbies.JoinLobbyByIdAsync(lobby.id, {{"status", "available"}, {"a", "1"}}));
    }
    std::vector<std::string> Names(int count = 100, int skip = 0) {
        std::vector<std::string> names;
        for (const Lobby& lobby : test.Await(carl.services.lobbies.QueryLobbiesAsync(count, skip))) {
            names.push_back(lobby.name);
        }
        return names;
    }

    TestRuntime test;
    TestServer server{test};
    TestClient& anna = server.AddPlayer();
    TestClient& ben = server.AddPlayer();
    TestClient& carl = server.AddPlayer();
};

TEST_F(LobbyServiceTest, ASubscriberHearsEveryChangeInOrderEvenThoseBeforeTheSubscription) {
    const Lobby lobby = Create(anna);
    Join(ben, lobby);
    // `lobby` was taken before Ben joined, so his join reaches Anna as the first change although
    // it happened before she subscribed.
    Watcher owner(test, anna, lobby);
    // Not awaited: the next call follows at once, and the two must still arrive as separate
    // changes in the order sent. The {} given for "a" removes that key, while "b" is new.
    ben.services.lobbies.UpdatePlayerAsync(lobby.id, ben.Id(), {{"status", "denied"}, {"a", {}}, {"b", "2"}});
    test.Await(ben.services.lobbies.RemovePlayerAsync(lobby.id, ben.Id()));
    test.Await(anna.services.lobbies.UpdateLobbyAsync({lobby.id, {{"lobbyStatus", "full"}}, "Other"}));

    ASSERT_EQ(owner.changes.size(), 4u);
    EXPECT_EQ(owner.changes[0].playersJoined.at(0).player.id, ben.Id());
    const cloud::DataChanges& data = owner.changes[1].playerData.at(1);
    EXPECT_EQ(data.at("status").kind, DataChange::Kind::Changed);
    EXPECT_EQ(data.at("a").kind, DataChange::Kind::Removed);
    EXPECT_EQ(data.at("b").kind, DataChange::Kind::Added);
    EXPECT_EQ(owner.changes[1].result->players.at(1).data, (wire::LobbyData{{"b", "2"}, {"status", "denied"}}));
    EXPECT_EQ(owner.changes[2].playersLeft, std::vector{1});
    EXPECT_EQ(owner.changes[3].name, "Other");
    EXPECT_EQ(owner.changes[3].data.at("lobbyStatus").value, "full");
}

TEST_F(LobbyServiceTest, RefusesWhatIsNotThePlayersToDoAndChangesNothing) {
    const Lobby lobby = Create(anna);
    Join(ben, lobby);
    Create(carl, "Carl's");
    cloud::LobbyClient& member = ben.services.lobbies;
    cloud::LobbyClient& stranger = carl.services.lobbies;
    cloud::LobbySubscription eavesdropper(carl.services.connection, lobby, carl.Id(), {});

    EXPECT_EQ(RefusalOf(test, member.UpdateLobbyAsync({lobby.id, {{"lobbyStatus", "closed"}}})), "Forbidden");
    EXPECT_EQ(RefusalOf(test, member.DeleteLobbyAsync(lobby.id)), "Forbidden");
    EXPECT_EQ(RefusalOf(test, member.SendHeartbeatPingAsync(lobby.id)), "Forbidden");
    EXPECT_EQ(RefusalOf(test, member.RemovePlayerAsync(lobby.id, anna.Id())), "Forbidden");
    EXPECT_EQ(RefusalOf(test, member.UpdatePlayerAsync(lobby.id, anna.Id(), {{"a", "x"}})), "Forbidden");
    EXPECT_EQ(RefusalOf(test, member.UpdatePlayerAsync(lobby.id, ben.Id(), {{"a", std::string(3000, 'x')}})),
              "LimitExceeded");
    EXPECT_EQ(RefusalOf(test, stranger.UpdatePlayerAsync(lobby.id, carl.Id(), {{"a", "x"}})), "Forbidden");
    EXPECT_EQ(RefusalOf(test, stranger.RemovePlayerAsync(lobby.id, carl.Id())), "Forbidden");
    EXPECT_EQ(RefusalOf(test, eavesdropper.SubscribeAsync()), "Forbidden");
    // Both seats are taken. Carl's own lobby survives the failed join, as Names shows below,
    // though a join that succeeds would have ended it.
    EXPECT_EQ(RefusalOf(test, stranger.JoinLobbyByIdAsync(lobby.id, {})), "Conflict");
    EXPECT_EQ(RefusalOf(test, stranger.JoinLobbyByIdAsync("nowhere", {})), "NotFound");
    EXPECT_EQ(RefusalOf(test, stranger.CreateLobbyAsync({"Huge", 1000})), "BadRequest");
    // One more than the 100 that Names asks for, which is served.
    EXPECT_EQ(RefusalOf(test, stranger.QueryLobbiesAsync(101)), "BadRequest");
    // AddClient gives a client that has not signed in, unlike AddPlayer.
    EXPECT_EQ(RefusalOf(test, server.AddClient().services.lobbies.QueryLobbiesAsync()), "NotSignedIn");

    EXPECT_EQ(Names(), (std::vector<std::string>{"Carl's", "Table"}));
    const Lobby after = test.Await(stranger.GetLobbyAsync(lobby.id));
    EXPECT_EQ(after.data, lobby.data);
    EXPECT_EQ(after.players.at(0).data, wire::LobbyData{});
    EXPECT_EQ(after.players.at(1).Value("a"), "1");
}

// A map's bytes allow some 270 keys, and strangers who wrote that many to 14 lobbies would make the page that every
// player's game asks for wider than the game reads. Their writes are refused, the oldest lobby (first on the page)
// keeps what it had, and the fullest page the server can hold stays readable.
TEST_F(LobbyServiceTest, StrangersWhoWriteAllTheKeysTheyMayLeaveTheFullestPageReadable) {
    constexpr int kSeats = LobbyService::kMaxPlayers;
    const LobbyData tooMany = Keys(260);
    const LobbyData most = Keys(LobbyService::kMaxDataKeys);
    ASSERT_LE(DumpJson(ToJson(tooMany)).size(), LobbyService::kMaxDataBytes);
    // Within the bytes, and one key more than `most`.
    const wire::LobbyDataUpdate oneMore{{"a", ""}, {"zz", ""}};
    const std::string name(LobbyService::kMaxNameBytes, 'n');

    for (int l = 0; l < wire::kMaxLobbiesPerQuery; ++l) {
        const bool first = l == 0;
        cloud::LobbyClient& owner = server.AddPlayer().services.lobbies;
        if (first) {
            // The limit on keys holds for both maps of a new lobby, so each is tried with the
            // other left within bounds.
            EXPECT_EQ(RefusalOf(test, owner.CreateLobbyAsync({name, kSeats, tooMany, most})), "LimitExceeded");
            EXPECT_EQ(RefusalOf(test, owner.CreateLobbyAsync({name, kSeats, most, tooMany})), "LimitExceeded");
        }
        const Lobby lobby = test.Await(owner.CreateLobbyAsync({name, kSeats, most, most}));
        // Emptying "a" frees the bytes that "zz" needs, so only the count of keys can be the
        // ground for the refusal.
        if (first) EXPECT_EQ(RefusalOf(test, owner.UpdateLobbyAsync({lobby.id, oneMore})), "LimitExceeded");
        for (int seat = 1; seat < kSeats; ++seat) {
            TestClient& guest = server.AddPlayer();
            cloud::LobbyClient& lobbies = guest.services.lobbies;
            if (first) EXPECT_EQ(RefusalOf(test, lobbies.JoinLobbyByIdAsync(lobby.id, tooMany)), "LimitExceeded");
            test.Await(lobbies.JoinLobbyByIdAsync(lobby.id, most));
            if (first) {
                EXPECT_EQ(RefusalOf(test, lobbies.UpdatePlayerAsync(lobby.id, guest.Id(), oneMore)), "LimitExceeded");
            }
        }
    }

    // Reading the page is itself a check: an answer wider than the client accepts would fail here.
    const std::vector<Lobby> page = test.Await(carl.services.lobbies.QueryLobbiesAsync());
    ASSERT_EQ(page.size(), std::size_t{wire::kMaxLobbiesPerQuery});
    EXPECT_EQ(page.front().data, most);
    EXPECT_EQ(page.front().players.at(kSeats - 1).data, most);
}

TEST_F(LobbyServiceTest, APlayerIsInOneLobbyAndAnOwnerWhoMovesOnEndsTheirs) {
    const Lobby first = Create(anna, "First");
    Watcher guest(test, ben, Join(ben, first));
    const Lobby second = Create(carl, "Second");
    EXPECT_EQ(Names(1, 1), std::vector<std::string>{"First"});

    // Anna owns First, so her move to Second deletes it, and Ben, still a guest there, hears of
    // the deletion.
    Watcher mover(test, anna, Join(anna, second));
    EXPECT_TRUE(guest.SawDeletion());
    EXPECT_EQ(Names(), std::vector<std::string>{"Second"});

    test.Await(carl.services.lobbies.RemovePlayerAsync(second.id, anna.Id()));
    EXPECT_TRUE(mover.kicked);
}

TEST_F(LobbyServiceTest, ALobbyLivesOnHeartbeats) {
    const Lobby lobby = Create(anna);
    Watcher guest(test, ben, Join(ben, lobby));
    // Eight beats 15 seconds apart keep the lobby for 120 seconds, twice the 60 seconds of silence
    // that end it below, so the beats must keep pushing its end back.
    for (int beat = 0; beat < 8; ++beat) {
        test.RunFor(15);
        test.Await(anna.services.lobbies.SendHeartbeatPingAsync(lobby.id));
    }
    EXPECT_FALSE(guest.SawDeletion());
    test.RunFor(60);
    EXPECT_TRUE(guest.SawDeletion());
    EXPECT_TRUE(Names().empty());
}

// Each of these replaces a timer of the server; the one replaced must not wait out its delay in memory.
TEST_F(LobbyServiceTest, HeartbeatsNewLobbiesAndAllocationsWithoutPauseHoldNoTimers) {
    const Lobby lobby = Create(anna);
    test.Await(cloud::Call(anna.services.connection, wire::CreateAllocation{1}));
    // Taken with Anna's lobby and allocation already in place. The loop then leaves one lobby for
    // Ben and one allocation for Carl, hence `before + 2`; timers kept for all 300 calls would go
    // far beyond it.
    const std::size_t before = test.loop.TimerCount();
    for (int i = 0; i < 100; ++i) {
        anna.services.lobbies.SendHeartbeatPingAsync(lobby.id);
        ben.services.lobbies.CreateLobbyAsync({"Again", 2});
        cloud::Call(carl.services.connection, wire::CreateAllocation{1});
    }
    test.Await(cloud::Call(carl.services.connection, wire::CreateAllocation{1}));
    EXPECT_LE(test.loop.TimerCount(), before + 2);
}

TEST_F(LobbyServiceTest, ABrokenConnectionCostsThePlaceAndTheNextCallTellsThePlayer) {
    const Lobby lobby = Create(anna);
    Watcher owner(test, anna, lobby);
    Watcher guest(test, ben, Join(ben, lobby));

    // The place is lost once the link breaks and the others hear of it, but Ben himself learns it
    // only when his next call reaches the server again.
    ben.link.Cut();
    test.RunFor(1);
    EXPECT_EQ(owner.changes.back().playersLeft, std::vector{1});
    ben.services.lobbies.QueryLobbiesAsync();
    test.RunFor(1);
    EXPECT_TRUE(guest.kicked);

    // Anna owns the lobby, so it ends with her connection, and her next call brings news of a
    // deletion where Ben's brought a kick.
    anna.link.Cut();
    test.RunFor(1);
    anna.services.lobbies.QueryLobbiesAsync();
    test.RunFor(1);
    EXPECT_TRUE(owner.SawDeletion());
}

}  // namespace
}  // namespace vantor::test
