/*
 * Checks the listener and the client's link over real connections: TLS, events, web requests,
 * unreadable input, and the limits on connections and waiting data. Ordinary clients come from the
 * fixture, while RawPeer writes its own bytes and leaves the answers unread, which the fixture's
 * devices cannot do. Server and clients share one loop and one network, so a test must keep
 * polling for either side to get on. Most checks therefore wait for a state with PollUntil and
 * then ping from a healthy client to see that it is still served.
 */
#include <arpa/inet.h>
#include <sys/socket.h>

#include "base/Crypto.h"
#include "base/Text.h"
#include "wire/Limits.h"
#include "wire/SocketFixture.h"

namespace vantor::test {
namespace {

using SocketTest = ListeningFixture;

// A peer that writes what it likes and never reads.
class RawPeer {
public:
    // `receiveBuffer` shrinks what the system takes in for it, so that what it does not read waits on the server.
    // `from` is its own address on loopback, 127.0.0.1 unless given.
    explicit RawPeer(int port, int receiveBuffer = 0, const char* from = nullptr) {
        // Must come before connect, because TCP settles how large a window it can offer while the
        // connection is set up.
        if (receiveBuffer > 0) ::setsockopt(socket_, SOL_SOCKET, SO_RCVBUF, &receiveBuffer, sizeof receiveBuffer);
        if (from) {
            sockaddr_in own{AF_INET, 0, {}};
            ::inet_pton(AF_INET, from, &own.sin_addr);
            EXPECT_EQ(::bind(socket_, reinterpret_cast<const sockaddr*>(&own), sizeof own), 0);
        }
        const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
        EXPECT_EQ(::connect(socket_, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    }
    ~RawPeer() { ::close(socket_); }

    // MSG_NOSIGNAL makes a write to a closed connection fail quietly; otherwise SIGPIPE would end
    // the whole test program.
    void Write(std::string_view bytes) const { ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }
    // Also true once the server has closed the connection, as recv then gives 0. MSG_PEEK leaves
    // the byte in place, so asking again gives the same answer.
    bool HasAnswer() const {
        char byte;
        return ::recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) >= 0;
    }
    // Ended by the server, whether or not something came first.
    bool IsClosed() const {
        char byte;
        const auto got = ::recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK);
        // 0 is an orderly end and errors such as a reset count as closed too. EAGAIN and
        // EWOULDBLOCK only mean that nothing has come yet.
        return got == 0 || (got < 0 && errno != EAGAIN && errno != EWOULDBLOCK);
    }
    // One short text frame, masked with zeros.
    void SendMessage(const std::string& text) const {
        // 0x81 marks a final text frame, and the next byte holds the mask bit and the length. That
        // fits up to 125 bytes, as 126 and 127 announce a longer length field. The sign-in message
        // has 118, which gives 0xF6. The protocol wants client frames masked, and a mask of four
        // zeros leaves the text as it is.
        Write(std::string{'\x81', static_cast<char>(0x80 | text.size()), 0, 0, 0, 0} + text);
    }
    void Upgrade() const {
        Write(
            "GET /ws HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
            "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    }
    // Pads the number with zeros to a token of 64 digits, so each number stands for one player and
    // the same number signs that player in again. The upgrade must have been answered first.
    void SignUp(int token) const {
        SendMessage(fmt::format(R"({{"op":"auth.signIn","args":{{"token":"{:064}","create":true}}}})", token));
    }

private:
    // Opened by this initializer, so the constructor's body already has a socket to set up.
    int socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
};

TEST_F(SocketTest, OnePortCarriesCallsEventsAndWebRequestsWithAndWithoutTls) {
    const std::string certificate = MakeCertificate("own");
    // A second listener on the same server and network: both devices below reach the same data,
    // one in plain text and one over TLS.
    const wire::Listener secure(network, server, {"127.0.0.1", 0, certificate + ".pem", certificate + ".key"});
    Device& overTls = AddPlayer(fmt::format("https://localhost:{}", secure.address().port), certificate + ".pem");

    for (Device* device : {&anna, &overTls}) {
        cloud::Services& services = device->services;
        // Far longer than one TLS record, which holds at most 16,384 bytes, so the value has to be
        // put together again from pieces in both directions.
        const Json items = {{"history", std::string(300'000, 'x')}};
        Finish(services.cloudSave.SaveAsync(items));
        EXPECT_EQ(Finish(services.cloudSave.LoadAllAsync()), items);

        // Declared before the listener that writes to it, so that it outlives it. The text sent
        // has letters outside ASCII, to show that UTF-8 arrives unchanged.
        Json heard;
        const auto listening = services.connection.OnEvent("news", [&](const Json& data) { heard = data; });
        server.context().sessions.SendEvent(device->Id(), "news", "größe");
        PollUntil([&] { return heard == "größe"; });

        const auto posted = Finish(services.http.Post("/wp-json/brightdeck/v1/elo/explain",
                                                      R"({"playerA": {}, "playerB": {}})", "application/json"));
        const std::string id = ParseJson(posted.body)["id"];
        EXPECT_EQ(Finish(services.http.Get("/elo-calculations/?id=" + id)).contentType, "text/html; charset=utf-8");
        // The server stores the address that the request came from, which for both devices is
        // loopback.
        EXPECT_EQ(server.context().database.FindText("SELECT sender FROM explanations WHERE id = ?", id), "127.0.0.1");
        EXPECT_EQ(Finish(services.http.Get("/static/../services.db")).Error(), "HTTP status 404");
        EXPECT_FALSE(Finish(services.http.Post("/", std::string(1'000'000, ' '), "text/plain")).Succeeded());
    }
}

TEST_F(SocketTest, AClientRefusesAServerThatCannotProveWhoItIs) {
    const std::string own = MakeCertificate("own");
    const wire::Listener secure(network, server, {"127.0.0.1", 0, own + ".pem", own + ".key"});
    const struct {
        const char* host;
        std::string authority;
        const char* reason;
    } cases[] = {
        {"localhost", "", "self-signed certificate"},
        {"localhost", MakeCertificate("other") + ".pem", "self-signed certificate"},
        {"127.0.0.1", own + ".pem", "IP address mismatch"},
        {"127.1", own + ".pem", "hostname mismatch"},
    };
    for (const auto& [host, authority, reason] : cases) {
        Device& device = AddDevice(fmt::format("https://{}:{}", host, secure.address().port), authority);
        EXPECT_PRED2(Contains, Outcome(device, "ping"), reason);
        EXPECT_PRED2(Contains, Finish(device.services.http.Get("/static/game_config.json")).Error(), reason);
    }
    // Here the port itself speaks plain text, so the TLS handshake fails before there is a
    // certificate to judge.
    EXPECT_PRED2(Contains, Outcome(AddDevice("https://" + listener.address().Authority()), "ping"), "Unreachable");
}

TEST_F(SocketTest, AChainOfCallsOnLoopbackNeedsNoFramePerCall) {
    const auto chain = [](Loop&, cloud::Services& services) -> Task<> {
        co_await services.authentication.SignInAnonymouslyAsync();
        // With the sign-in this makes 51 calls, each begun only when the one before has been
        // answered. At one frame per call the count would be at least 51, well over the bound
        // below.
        for (int i = 0; i < 50; ++i) co_await services.economy.GetBalancesAsync();
    };
    const auto before = loop.FrameCount();
    Finish(chain(loop, AddDevice(url).services));
    // One is the rule; a busy kernel may put off a delivery now and then.
    EXPECT_LT(loop.FrameCount() - before, 25);
}

TEST_F(SocketTest, AnUnreadableMessageClosesItsConnectionAndNoOther) {
    // "last" is there already, so the loop takes args to one member more than kMaxRequestMembers.
    // The array in the next string goes one over in the same way.
    std::string wide = R"({"op":"ping","args":{"last":0)";
    for (std::size_t i = 0; i < wire::kMaxRequestMembers; ++i) wide += fmt::format(R"(,"{}":0)", i);
    std::string padded = R"({"id":1,"op":"ping","args":{"pad":[[])";
    for (std::size_t i = 0; i < wire::kMaxRequestMembers; ++i) padded += ",[]";
    // Among these are an unfinished object, an id that is not a number, a byte that UTF-8 never
    // contains, arrays nested 50,000 deep, and a sound request that trailing spaces make too long.
    const std::string messages[] = {
        "",
        "[]",
        R"({"id":1,"op":"ping")",
        R"({"id":"one","op":"ping"})",
        "{\"id\":1,\"op\":\"\xff\"}",
        R"({"id":1,"op":"ping","args":)" + std::string(50'000, '[') + std::string(50'000, ']') + "}",
        R"({"id":1,"op":"ping"})" + std::string(wire::kMaxRequestBytes, ' '),
        wide + "}}",
        padded + "]}}",
    };
    for (const std::string& message : messages) {
        bool closed = false;
        // A new connection for each message, beside the one Anna is signed in on, which must
        // outlast them all.
        const auto channel = anna.link.Connect();
        channel->Listen(
            {[](const std::string& answer) { ADD_FAILURE() << answer; }, [&](const std::string&) { closed = true; }});
        channel->Send(message);
        PollUntil([&] { return closed; });
    }
    const RawPeer babbler(listener.address().port);
    babbler.Write("\x16\x03\x01 not a request\r\n\r\n");
    PollUntil([&] { return babbler.HasAnswer(); });

    EXPECT_TRUE(server.context().sessions.IsConnected(anna.Id()));
    EXPECT_EQ(Outcome(anna, "ping"), "{}");
}

TEST_F(SocketTest, APeerThatNeverReadsIsDroppedAndHoldsNobodyUp) {
    const RawPeer peer(listener.address().port);
    peer.Write(
        "GET /ws HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
        "Sec-WebSocket-Key: AAAAAAAAAAAAAAAAAAAAAA==\r\nSec-WebSocket-Version: 13\r\n\r\n");
    PollUntil([&] { return peer.HasAnswer(); });
    peer.SendMessage(fmt::format(R"({{"op":"auth.signIn","args":{{"token":"{:064}","create":true}}}})", 7));
    // The peer does not read its own id from the answer, so it is looked up as the one player who
    // is not Anna.
    std::optional<std::string> id;
    PollUntil([&] {
        return (id = server.context().database.FindText("SELECT id FROM players WHERE id != ?", anna.Id())).has_value();
    });

    const Json bulk = std::string(500'000, 'x');
    int sent = 0;
    // SendEvent gives false once the peer has been dropped. The ping shows that Anna is still
    // served, and waiting for its answer turns the loop so that queued bytes can go out.
    for (; sent < 100 && server.context().sessions.SendEvent(*id, "bulk", bulk); ++sent) {
        EXPECT_EQ(Outcome(anna, "ping"), "{}");
    }
    // The lower bound shows that a slow reader is given some room: at least five events, about 2.5
    // MB, are accepted before the drop.
    EXPECT_GT(sent, 4);
    EXPECT_LT(sent, 100);
}

TEST_F(SocketTest, OneAddressHoldsOnlySoManyConnectionsAndClientsThatDoNotReadOnlySoMuch) {
    const wire::Listener limited(
        network, server,
        {.limits = {.perAddress = 3, .queuedKiBPerConnection = 4096, .queuedMiB = 2, .writeSeconds = 3}});
    const int port = limited.address().port;
    {
        std::list<RawPeer> peers;
        for (int i = 0; i < 3; ++i) peers.emplace_back(port);
        const RawPeer fourth(port);
        PollUntil([&] { return fourth.IsClosed(); });
        // Destroying the peer closes its socket, but the server learns of that only while the loop
        // is turning.
        peers.pop_front();
        // Once the server has seen one go, its place is free again.
        std::optional<RawPeer> another;
        // An attempt may come too early and be refused, so a closed one is replaced until one
        // stays. Its request makes the server say something, which tells an accepted connection
        // from one not yet looked at.
        PollUntil([&] {
            if (!another || another->IsClosed()) {
                another.emplace(port);
                another->Write("GET /static/game_config.json HTTP/1.1\r\nHost: x\r\n\r\n");
            }
            return another->HasAnswer() && !another->IsClosed();
        });
        EXPECT_FALSE(peers.back().IsClosed());
    }

    // Two that never read, each far below what one client may have waiting.
    const RawPeer first(port, 4096), second(port, 4096);
    for (const RawPeer* peer : {&first, &second}) {
        peer->Upgrade();
        PollUntil([&] { return peer->HasAnswer(); });
        peer->SignUp(peer == &first ? 1 : 2);
    }
    const auto players = [&] { return server.context().database.FindInteger("SELECT count(*) FROM players").value(); };
    PollUntil([&] { return players() == 3; });
    std::vector<std::string> ids;
    // With Anna left out two players remain, so the lowest and the highest id are one each. Which
    // peer has which id is unknown and does not matter below.
    for (const char* order : {"ASC", "DESC"}) {
        const auto query = fmt::format("SELECT id FROM players WHERE id != ? ORDER BY id {}", order);
        ids.push_back(server.context().database.FindText(query.c_str(), anna.Id()).value());
    }
    const Json bulk = std::string(500'000, 'x');
    int sent = 0;
    for (; sent < 40 && server.context().sessions.SendEvent(ids[sent % 2], "bulk", bulk); ++sent) {
        EXPECT_EQ(Outcome(anna, "ping"), "{}");
    }
    // Below 14 sends, taken in turns, each peer was offered at most 7 events or about 3.5 MB. That
    // is less than the 4096 KiB allowed per connection, so it was the shared limit of 2 MiB that
    // took effect.
    EXPECT_LT(sent, 14);
    const auto connected = [&](int peer) { return server.context().sessions.IsConnected(ids[peer]); };
    // Exactly one is gone: dropping it made enough room, and the other was left alone.
    EXPECT_NE(connected(0), connected(1));

    // The other one has the rest of its messages waiting, and reads none of them in time.
    RunFor(4);
    // The 4 seconds just run are past the writeSeconds of 3.
    PollUntil([&] { return !connected(0) && !connected(1); });
    EXPECT_EQ(Outcome(anna, "ping"), "{}");
}

TEST_F(SocketTest, ACrowdOfAddressesThatFillsThePortGivesWayToPlayersWhoSignIn) {
    const wire::Listener limited(network, server, {.limits = {.total = 3}});
    const std::string limitedUrl = limited.address().Url();
    Device& ben = AddPlayer(limitedUrl);

    // One connection from each address, none of which signs in: each new one takes the place of the oldest.
    std::list<RawPeer> crowd;
    std::vector<std::string> addresses;
    for (int i = 0; i < 8; ++i) addresses.push_back(fmt::format("127.0.1.{}", i + 1));
    for (int i = 0; i < 5; ++i) crowd.emplace_back(limited.address().port, 0, addresses[i].c_str());
    const auto closed = [&] { return std::ranges::count_if(crowd, &RawPeer::IsClosed); };
    // Ben holds one of the three places, which leaves two for the crowd, so three of its five
    // connections must go.
    PollUntil([&] { return closed() == 3; });
    EXPECT_FALSE(crowd.back().IsClosed());
    EXPECT_EQ(Outcome(ben, "ping"), "{}");

    // Players who come to sign in do the same, and keep their places once they have, from one another.
    Device& cara = AddPlayer(limitedUrl);
    Device& dan = AddPlayer(limitedUrl);
    // Cara and Dan take the last two places from the crowd. All three places now belong to players
    // from one address, and the pings below show that none pushed out another.
    PollUntil([&] { return closed() == 5; });
    for (Device* player : {&ben, &cara, &dan}) {
        EXPECT_EQ(Outcome(*player, "ping"), "{}");
        EXPECT_TRUE(server.context().sessions.IsConnected(player->Id()));
    }
}

// Every place is held by a player who has signed in, all from one address: whoever comes from elsewhere, new or
// known, takes the place of that address's oldest connection. Where each address holds one, nobody gives way.
TEST_F(SocketTest, APortFullOfPlayersFromOneAddressGivesWayToANewcomerAndAReturningPlayer) {
    const wire::Listener limited(network, server, {.limits = {.total = 4}});
    const int port = limited.address().port;
    // Finds the player through the hash of the token, as the tokens table holds no plain one.
    // False as well for a token that has never signed in.
    const auto connected = [&](int token) {
        const auto player = server.context().database.FindText("SELECT player FROM tokens WHERE hash = ?",
                                                               ToHex(Sha256(fmt::format("{:064}", token))));
        return player && server.context().sessions.IsConnected(*player);
    };
    std::list<RawPeer> peers;
    const auto signIn = [&](const char* from, int token) -> RawPeer& {
        RawPeer& peer = peers.emplace_back(port, 0, from);
        peer.Upgrade();
        PollUntil([&] { return peer.HasAnswer(); });
        peer.SignUp(token);
        PollUntil([&] { return connected(token); });
        return peer;
    };
    // A player who has been here before, and has gone.
    signIn("127.0.1.9", 99);
    peers.clear();
    // Waits until the server has noticed, so that the place is free and token 99 belongs to a
    // known player who is away.
    PollUntil([&] { return !connected(99); });

    for (int token = 1; token <= 4; ++token) signIn("127.0.1.1", token);
    signIn("127.0.1.9", 99);
    Device& newcomer = AddPlayer(limited.address().Url());
    EXPECT_EQ(Outcome(newcomer, "ping"), "{}");
    EXPECT_TRUE(connected(99));
    EXPECT_EQ(std::vector<bool>({connected(1), connected(2), connected(3), connected(4)}),
              std::vector<bool>({false, false, true, true}));

    // The crowd's address still holds two, and gives way once more; then each address holds one, and nobody does.
    signIn("127.0.1.8", 5);
    EXPECT_FALSE(connected(3));
    // Tokens 4, 5 and 99 and the newcomer now hold one place each from four addresses, so this
    // fifth address is turned away.
    const RawPeer late(port, 0, "127.0.1.7");
    PollUntil([&] { return late.IsClosed(); });
    EXPECT_TRUE(connected(4) && connected(5) && connected(99));
    EXPECT_TRUE(server.context().sessions.IsConnected(newcomer.Id()));
}

TEST(Address, ReadsServerUrlsIntoOneFormAndRefusesTheRest) {
    // wss becomes https, the host goes to lower case, the slash is dropped and the default port is
    // written out, so that equal addresses compare equal as text.
    EXPECT_EQ(wire::ParseServerUrl("WSS://Example.org/").Url(), "https://example.org:443");
    EXPECT_EQ(wire::ParseServerUrl("http://[::1]:7770").Url(), "http://[::1]:7770");
    // In order: nothing at all, no scheme, an unknown scheme, no host, a path, a user name, and a
    // port above 65535.
    for (const char* url : {"", "example.org:80", "ftp://a", "http://", "http://a/b", "http://u@a", "http://a:70000"}) {
        EXPECT_THROW(wire::ParseServerUrl(url), wire::NetworkError) << url;
    }
}

}  // namespace
}  // namespace vantor::test
