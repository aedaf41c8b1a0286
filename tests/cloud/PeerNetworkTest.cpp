/*
 * Runs a host and a guest of PeerNetwork against a test server and compares what each was told
 * with the exact lines expected. The fixture puts both players in one lobby, makes a relay
 * allocation and starts the host; ConnectGuest then adds the guest as client 1. Callbacks and
 * remote calls write into a peer's heard, and TakeHeard empties it, so each comparison covers only
 * what came since the last. Traffic between peers needs RunFor to turn the loop before it can be
 * seen. Some tests call the relay directly, to send what the networking layer itself would not.
 */
#include "cloud/peer/PeerNetwork.h"

#include <gtest/gtest.h>

#include <climits>

#include "support/TestServer.h"

namespace vantor::test {
namespace {

using cloud::CallPermission;
using cloud::ClientId;
using cloud::Pack;
using Lines = std::vector<std::string>;

struct Badge final : cloud::NetworkObject {
    Badge(cloud::PeerNetwork& network, ClientId owner) : NetworkObject(network, "Badge", owner) {}

    cloud::Replicated<std::string> text{*this, "Text"};
    // The handler runs on the host, which sets the text there; replication then carries it to the
    // other peers. The 1 is the call's id in a packet, which the forged rename below reuses.
    cloud::RemoteCall<std::string> rename = Register<std::string>(
        1, "Rename", CallPermission::OwnerToHost, [this](ClientId, std::string name) { text.Set(std::move(name)); });
};

// A player with the networking layer, who writes down what it tells them.
struct Peer {
    Peer(TestRuntime& test, TestServer& server)
        : client(server.AddPlayer()), network(test.loop, client.services.relay) {
        network.connectionApproval = true;
        network.createPlayerObject = [this](ClientId owner) { return std::make_unique<Badge>(network, owner); };
        // Payload "1" is let in; with any other, the client is sent the reason. Release leaves the
        // handlers connected without a handle to keep. They capture this, so a Peer must stay
        // where it was built.
        network.onConnectionApproval
            .Connect([](const auto& request, auto& response) { response = {request.payload == "1", true, "Go away."}; })
            .Release();
        network.onClientConnected.Connect([this](ClientId id) { Note("connected " + std::to_string(id)); }).Release();
        network.onClientDisconnected.Connect([this](ClientId) { Note("disconnected"); }).Release();
        network.onConnectionLost.Connect([this](const std::string&) { Note("lost"); }).Release();
    }

    void Note(std::string line) { heard.push_back(std::move(line)); }
    // Hands over the lines and leaves the list empty in one step.
    Lines TakeHeard() { return std::exchange(heard, {}); }
    // Dereferences without a check, so the owner's object must already exist on this peer. Where
    // it may be gone, ask PlayerObject directly.
    Badge& BadgeOf(ClientId owner) { return static_cast<Badge&>(*network.PlayerObject(owner)); }

    TestClient& client;
    cloud::PeerNetwork network;
    // Declared after network because its constructor registers with it, and so also destroyed
    // before it.
    cloud::NetworkObject table{network, "Table"};
    // The id is above the signed 32-bit maximum, so reading it as a signed number would show. The
    // "-" stands for an absent text, which keeps it apart from an empty one.
    cloud::RemoteCall<int, std::optional<std::string>> announce = table.Register<int, std::optional<std::string>>(
        4260911053, "Announce", CallPermission::HostToAll,
        [this](ClientId, int number, auto text) { Note(std::to_string(number) + text.value_or("-")); });
    // The handler gets the sender's id beside the arguments, so a test can tell who asked: 0 is
    // the host.
    cloud::RemoteCall<std::uint64_t> request = table.Register<std::uint64_t>(
        2, "Request", CallPermission::AnyPeerToHost,
        [this](ClientId sender, std::uint64_t n) { Note(std::to_string(sender) + " asks " + std::to_string(n)); });
    Lines heard;
};

class PeerNetworkTest : public testing::Test {
protected:
    PeerNetworkTest() {
        lobbyId = test.Await(host.client.services.lobbies.CreateLobbyAsync({"Table", 3})).id;
        // The guest must be in the lobby before it uses the join code, since the relay refuses
        // players from outside.
        test.Await(guest.client.services.lobbies.JoinLobbyByIdAsync(lobbyId, {}));
        allocationId = test.Await(host.client.services.relay.CreateAllocationAsync(3));
        joinCode = test.Await(host.client.services.relay.GetJoinCodeAsync(allocationId));
        host.network.relayServerData = {allocationId, "dtls"};
        host.network.connectionData = "1";
        host.network.StartHost();
        // Drops what starting the host wrote, so that each test begins with an empty list.
        host.TakeHeard();
    }

    // Takes a fresh place in the allocation for the peer and starts it as a client. A failed
    // ASSERT leaves only this function, not the test that called it.
    void Connect(Peer& peer, const std::string& payload = "1") {
        peer.network.relayServerData = {test.Await(peer.client.services.relay.JoinAllocationAsync(joinCode)), "wss"};
        peer.network.connectionData = payload;
        ASSERT_TRUE(peer.network.StartClient());
        test.RunFor(1);
    }
    void ConnectGuest() {
        Connect(guest);
        ASSERT_EQ(host.TakeHeard(), Lines{"connected 1"});
        ASSERT_EQ(guest.TakeHeard(), Lines{"connected 1"});
    }

    // The server and both peers hold references to test, so it comes first and is destroyed last.
    TestRuntime test;
    TestServer server{test};
    Peer host{test, server};
    Peer guest{test, server};
    std::string lobbyId, allocationId, joinCode;
};

TEST_F(PeerNetworkTest, CallsArriveInOrderAlsoThoseSentJustBeforeAShutdown) {
    ConnectGuest();
    guest.client.link.conditions().delaySeconds = 0.3;
    // The guest asks first but its call is on the way for 0.3 seconds, while the host's own call
    // runs locally, so "0 asks 5" is heard first. The largest 64-bit value would lose digits if it
    // passed through a double.
    guest.request(UINT64_MAX);
    host.request(5);
    test.RunFor(1);
    EXPECT_EQ(host.TakeHeard(), (Lines{"0 asks 5", "1 asks 18446744073709551615"}));

    host.announce(INT_MIN, std::nullopt);
    host.announce(INT_MAX, "");
    host.announce(-1, "x");
    // No loop turn comes before this check: a call to all runs on the host itself at once.
    EXPECT_EQ(host.TakeHeard(), (Lines{"-2147483648-", "2147483647", "-1x"}));
    // The three calls are still under way here. They must reach the guest before the news that the
    // connection has ended.
    host.network.Shutdown();
    test.RunFor(1);
    EXPECT_EQ(guest.TakeHeard(), (Lines{"-2147483648-", "2147483647", "-1x", "disconnected", "lost"}));
    EXPECT_EQ(host.TakeHeard(), Lines{});
    EXPECT_FALSE(guest.network.IsListening());
}

TEST_F(PeerNetworkTest, ARejectedClientLearnsWhyAndTheHostNeverCountsIt) {
    Connect(guest, "2");
    EXPECT_EQ(guest.TakeHeard(), (Lines{"disconnected", "lost"}));
    EXPECT_EQ(guest.network.DisconnectReason(), "Go away.");
    EXPECT_EQ(host.TakeHeard(), Lines{});
    // The one client left is the host itself.
    EXPECT_EQ(host.network.ConnectedClientIds().size(), 1u);
}

TEST_F(PeerNetworkTest, ValuesReachEveryPeerAndOnlyAnOwnerGetsTheirsChanged) {
    // Renamed before the guest connects, so "Anna" has to reach it with the state a newcomer is
    // given, not as a later change.
    host.BadgeOf(0).rename("Anna");
    ConnectGuest();
    guest.BadgeOf(1).rename("Ben");
    // The guest does not own badge 0, so neither the call nor the direct Set may hold, not even in
    // the guest's own copy.
    guest.BadgeOf(0).rename("Fool");
    guest.BadgeOf(0).text.Set("Fool");
    test.RunFor(1);
    for (Peer* peer : {&host, &guest}) {
        EXPECT_EQ(peer->BadgeOf(0).text.Get(), "Anna");
        EXPECT_EQ(peer->BadgeOf(1).text.Get(), "Ben");
    }
}

TEST_F(PeerNetworkTest, TheHostDropsForgedAndMalformedPacketsAndCarriesOn) {
    ConnectGuest();
    const std::optional<ClientId> noOwner;
    const std::optional<ClientId> hostOwned = 0;
    // Builds a call packet by hand: the leading 0 marks a call, followed by the object's name, its
    // owner, the call's id and the packed arguments as one string. The value packet in the list
    // below begins with 1 instead.
    const auto call = [](const std::string& object, auto owner, std::uint64_t id, const std::string& arguments) {
        return Pack(0, object, owner, id, arguments);
    };
    // The first three are well formed but not the guest's to send: a call reserved for the host, a
    // rename of the host's badge and a change to its text. The others name an unknown call or
    // object, lack arguments or do not parse.
    const std::string packets[] = {
        call("Table", noOwner, 4260911053, Pack(1, false)),
        call("Badge", hostOwned, 1, Pack(std::string("Fool"))),
        Pack(1, std::string("Badge"), hostOwned, std::string("Text"), Pack(std::string("Fool"))),
        call("Table", noOwner, 99, ""),
        call("Table", noOwner, 2, ""),
        call("Chair", noOwner, 2, Pack(1)),
        // Bytes after the arguments, and after the call.
        call("Table", noOwner, 2, Pack(std::uint64_t{7}) + std::string(800, 'x')),
        call("Table", noOwner, 2, Pack(std::uint64_t{7})) + "x",
        Pack(0, std::uint64_t{1} << 60),
        std::string(20, '\xff'),
        "",
    };
    for (const std::string& packet : packets) guest.client.services.relay.SendAsync(allocationId, 0, packet);
    // A valid call sent last shows that the host still serves this guest after all the bad
    // packets.
    guest.request(7);
    test.RunFor(1);
    EXPECT_EQ(host.TakeHeard(), Lines{"1 asks 7"});
    EXPECT_EQ(host.BadgeOf(0).text.Get(), "");
    // There must be as many log lines as packets, so none is dropped in silence.
    EXPECT_EQ(test.log.Count("Dropped a message") + test.log.Count("may not call"), std::ssize(packets));
}

TEST_F(PeerNetworkTest, TheRelayServesOnlyTheHostsLobbyAndKeepsGuestsApart) {
    ConnectGuest();
    TestClient& stranger = server.AddPlayer();
    cloud::RelayClient& outside = stranger.services.relay;
    cloud::RelayClient& inside = guest.client.services.relay;
    // A real code is "Forbidden" to somebody outside the lobby, while an unknown code is
    // "NotFound".
    EXPECT_EQ(RefusalOf(test, outside.JoinAllocationAsync(joinCode)), "Forbidden");
    EXPECT_EQ(RefusalOf(test, outside.JoinAllocationAsync("NOCODE")), "NotFound");
    EXPECT_EQ(RefusalOf(test, outside.ConnectAsync(allocationId, "1")), "Forbidden");
    EXPECT_EQ(RefusalOf(test, outside.SendAsync(allocationId, 0, "x")), "Forbidden");
    EXPECT_EQ(RefusalOf(test, outside.GetJoinCodeAsync(allocationId)), "Forbidden");
    // A guest may send only to the host, client 0, and may not dismiss anybody, itself included.
    EXPECT_EQ(RefusalOf(test, inside.SendAsync(allocationId, 2, "x")), "Forbidden");
    EXPECT_EQ(RefusalOf(test, inside.DismissAsync(allocationId, 1, "")), "Forbidden");
    EXPECT_EQ(RefusalOf(test, inside.SendAsync(allocationId, 0, std::string(10'000, 'x'))), "LimitExceeded");
    EXPECT_EQ(host.TakeHeard(), Lines{});
}

// Anybody in the lobby can read the join code. Whom the host has sent away, or did not name, the relay refuses itself:
// the host hears of them no more and spends nothing on them, and they take no place.
TEST_F(PeerNetworkTest, TheRelayRefusesWhomTheHostDismissedOrDidNotName) {
    TestClient& stranger = server.AddPlayer();
    test.Await(stranger.services.lobbies.JoinLobbyByIdAsync(lobbyId, {}));
    cloud::RelayClient& relay = stranger.services.relay;
    // The relay accepts this connection; it is the host that rejects the payload "2" and answers
    // with one dismissal.
    EXPECT_EQ(RefusalOf(test, relay.ConnectAsync(allocationId, "2")), "");
    test.RunFor(1);
    EXPECT_EQ(host.client.CountCalls("relay.dismiss"), 1);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RefusalOf(test, relay.JoinAllocationAsync(joinCode)), "Forbidden");
        EXPECT_EQ(RefusalOf(test, relay.ConnectAsync(allocationId, "1")), "Forbidden");
    }
    test.RunFor(1);
    // Still 1: the relay turned the six later attempts away by itself, although the payload was
    // now right.
    EXPECT_EQ(host.client.CountCalls("relay.dismiss"), 1);
    EXPECT_EQ(host.TakeHeard(), Lines{});
    Connect(guest);
    // The dismissed stranger used up number 1, and numbers are not given out again within an
    // allocation.
    EXPECT_EQ(host.TakeHeard(), Lines{"connected 2"});
    EXPECT_EQ(guest.TakeHeard(), Lines{"connected 2"});

    // A host that names its guest hears of nobody else at all.
    host.network.Shutdown();
    guest.network.Shutdown();
    cloud::RelayClient& hostRelay = host.client.services.relay;
    // The named guest may not be the host itself, and a name of 65 characters is refused as well.
    EXPECT_EQ(RefusalOf(test, hostRelay.CreateAllocationAsync(1, host.client.Id())), "BadRequest");
    EXPECT_EQ(RefusalOf(test, hostRelay.CreateAllocationAsync(1, std::string(65, 'x'))), "BadRequest");
    // In this new allocation nobody has been dismissed yet, so the stranger's refusals below come
    // from the name alone.
    allocationId = test.Await(hostRelay.CreateAllocationAsync(1, guest.client.Id()));
    joinCode = test.Await(hostRelay.GetJoinCodeAsync(allocationId));
    host.network.relayServerData = {allocationId, "dtls"};
    host.network.StartHost();
    host.TakeHeard();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(RefusalOf(test, relay.JoinAllocationAsync(joinCode)), "Forbidden");
        EXPECT_EQ(RefusalOf(test, relay.ConnectAsync(allocationId, "1")), "Forbidden");
    }
    test.RunFor(1);
    EXPECT_EQ(host.TakeHeard(), Lines{});
    // Numbering starts again with each allocation, so the guest is client 1 here.
    ConnectGuest();
    EXPECT_EQ(host.client.CountCalls("relay.dismiss"), 1);
}

TEST_F(PeerNetworkTest, ASilentPeerIsGoneWithinThirtySecondsButAQuietOneStays) {
    ConnectGuest();
    test.RunFor(100);
    EXPECT_EQ(host.TakeHeard(), Lines{});
    guest.client.link.conditions().silent = true;
    test.RunFor(30);
    // The host loses one client and goes on, so it hears no "lost". The guest's own connection is
    // gone, so it hears both.
    EXPECT_EQ(host.TakeHeard(), Lines{"disconnected"});
    EXPECT_EQ(guest.TakeHeard(), (Lines{"disconnected", "lost"}));
    EXPECT_EQ(host.network.PlayerObject(1), nullptr);
}

TEST_F(PeerNetworkTest, AMessageThatCannotBeSentEndsTheConnection) {
    ConnectGuest();
    host.client.Fail("relay.send", 1);
    host.announce(1, std::nullopt);
    test.RunFor(1);
    // The call has already run on the host when its sending fails. The guest never gets it, and
    // ending the connection keeps the two from going on with different histories.
    EXPECT_EQ(host.TakeHeard(), (Lines{"1-", "disconnected", "lost"}));
    EXPECT_EQ(guest.TakeHeard(), (Lines{"disconnected", "lost"}));
}

TEST_F(PeerNetworkTest, AnAllocationThatNobodyJoinsEndsAfterAMinute) {
    // 59 seconds and then 2 more put the checks on either side of the minute.
    test.RunFor(59);
    EXPECT_TRUE(host.network.IsListening());
    test.RunFor(2);
    EXPECT_EQ(host.TakeHeard(), Lines{"lost"});
    EXPECT_EQ(RefusalOf(test, guest.client.services.relay.JoinAllocationAsync(joinCode)), "NotFound");
}

}  // namespace
}  // namespace vantor::test
