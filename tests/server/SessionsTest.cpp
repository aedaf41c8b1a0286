/*
 * Checks how the server rations sign-ups and requests per connection, per address and in all, and
 * that it closes a connection which does not sign in. LowLimits sets the caps, From gives a client
 * its address, and SignUpFrom and Pings turn answers into error names that can be counted. Calls
 * and web requests draw on the same allowance of an address, which refills steadily as RunFor
 * moves the clock, so the counts hold only in the order in which each test spends and waits.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "server/core/ServiceContext.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

// Limits low enough to reach in a test; the defaults are far above what a player does.
server::ServerOptions LowLimits() {
    server::ServerOptions options;
    // Allowances come back bit by bit and not at the turn of a minute: 5 a minute give one every
    // 12 seconds, 12 a minute one every 5 seconds. The waits in the tests rest on these numbers.
    options.config.limits.requestsPerConnectionPerMinute = 100;
    options.config.limits.requestsPerAddressPerMinute = 250;
    options.config.limits.signUpsPerAddressPerMinute = 5;
    options.config.limits.signUpsPerMinute = 12;
    return options;
}

struct SessionsTest : testing::Test, TestRuntime {
    // With the files of another client, the device signs in as that client's player coming back
    // and not as a new one.
    TestClient& From(const std::string& address, Files* files = nullptr) {
        TestClient& device = server.AddClient(files);
        device.link.conditions().address = address;
        return device;
    }
    std::string SignUpFrom(const std::string& address) {
        return RefusalOf(*this, From(address).services.authentication.SignInAnonymouslyAsync());
    }
    // The refusals among so many pings, sent at once on a connection of their own.
    std::vector<std::string> Pings(TestClient& device, int count) {
        // A new connection has its full 100 to spend, whatever the device's services have used,
        // but still draws on the allowance of the device's address.
        cloud::ServiceConnection connection(loop, device.link);
        std::vector<Task<Json>> pings;
        for (int i = 0; i < count; ++i) pings.push_back(connection.Call("ping", Json::object()));
        std::vector<std::string> refusals;
        for (const auto& ping : pings) refusals.push_back(RefusalOf(*this, ping));
        std::erase(refusals, "");
        return refusals;
    }
    int Players() { return server.Get().context().database.FindInteger("SELECT count(*) FROM players").value(); }

    TestServer server{*this, LowLimits()};
};

TEST_F(SessionsTest, OneAddressMakesOnlySoManyPlayersAMinuteAndReturningPlayersPassFreely) {
    TestClient& anna = server.AddPlayer();
    std::vector<std::string> outcomes;
    for (int i = 0; i < 7; ++i) outcomes.push_back(SignUpFrom("192.0.2.7"));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"", "", "", "", "", "TooManyRequests", "TooManyRequests"}));
    EXPECT_EQ(Players(), 6);

    EXPECT_EQ(SignUpFrom("2001:db8::/64"), "");
    TestClient& annaAgain = From("192.0.2.7", &anna.ownFiles);
    EXPECT_EQ(RefusalOf(*this, annaAgain.services.authentication.SignInAnonymouslyAsync()), "");
    // Twelve seconds bring back one sign-up of the five. Anna's return added no player, so the
    // eight are Anna, the first five, the one from the other address and this one.
    RunFor(12);
    EXPECT_EQ(SignUpFrom("192.0.2.7"), "");
    EXPECT_EQ(Players(), 8);
}

TEST_F(SessionsTest, AConnectionAndAnAddressAreRefusedBeyondTheirShareUntilItComesBack) {
    TestClient& anna = server.AddPlayer();
    const std::vector<std::string> refused = Pings(anna, 130);
    ASSERT_EQ(refused.size(), 30u);
    EXPECT_EQ(refused.front(), "TooManyRequests");

    // Three connections from one address have more than one, but not three, connections' share.
    TestClient& ben = From("192.0.2.7");
    EXPECT_EQ(Pings(ben, 100).size(), 0u);
    EXPECT_EQ(Pings(ben, 100).size(), 0u);
    // 200 of the address's 250 are spent, so this connection, within its own 100, gets only 50
    // through.
    EXPECT_EQ(Pings(ben, 100).size(), 50u);
    EXPECT_EQ(Pings(From("192.0.2.8"), 100).size(), 0u);

    RunFor(60);
    EXPECT_EQ(Pings(anna, 100).size(), 0u);
    EXPECT_EQ(Pings(ben, 100).size(), 0u);
    EXPECT_EQ(log.Text(LogLevel::Warning), "");
}

TEST_F(SessionsTest, ACrowdOfAddressesMakesOnlySoManyPlayersAMinuteAndReturningPlayersPassFreely) {
    TestClient& anna = server.AddClient();
    anna.link.conditions().address = "198.51.100.1";
    EXPECT_EQ(RefusalOf(*this, anna.services.authentication.SignInAnonymouslyAsync()), "");
    std::vector<std::string> outcomes;
    for (int i = 0; i < 13; ++i) outcomes.push_back(SignUpFrom(fmt::format("192.0.2.{}", i)));
    // Anna's sign-up already took one of the twelve.
    EXPECT_EQ(std::ranges::count(outcomes, ""), 11);
    EXPECT_EQ(outcomes.back(), "TooManyRequests");
    EXPECT_EQ(Players(), 12);

    TestClient& annaAgain = From("203.0.113.9", &anna.ownFiles);
    EXPECT_EQ(RefusalOf(*this, annaAgain.services.authentication.SignInAnonymouslyAsync()), "");
    // A client that was given no address passes even now, with the cap on all addresses spent.
    EXPECT_EQ(RefusalOf(*this, server.AddClient().services.authentication.SignInAnonymouslyAsync()), "");
    // Ten seconds give back two of the twelve, and fresh addresses keep the cap of five per
    // address out of play.
    RunFor(10);
    EXPECT_EQ(SignUpFrom("192.0.2.200"), "");
    EXPECT_EQ(SignUpFrom("192.0.2.201"), "");
    EXPECT_EQ(SignUpFrom("192.0.2.202"), "TooManyRequests");
}

// A refusal by the cap on all addresses costs the address nothing of its own: once the cap has room again, the
// address makes as many players as it may.
TEST_F(SessionsTest, ASignUpRefusedByTheCapOnAllAddressesCostsTheAddressNothing) {
    for (int i = 0; i < 12; ++i) EXPECT_EQ(SignUpFrom(fmt::format("192.0.2.{}", i)), "");
    for (int i = 0; i < 5; ++i) EXPECT_EQ(SignUpFrom("198.51.100.1"), "TooManyRequests");
    // Twenty-five seconds restore five sign-ups to the shared cap. Had the five refusals been
    // charged to the address, it would have got back only two by now, and the third sign-up below
    // would fail.
    RunFor(25);
    std::vector<std::string> outcomes;
    for (int i = 0; i < 6; ++i) outcomes.push_back(SignUpFrom("198.51.100.1"));
    EXPECT_EQ(outcomes, (std::vector<std::string>{"", "", "", "", "", "TooManyRequests"}));
}

// A call that names many keys counts as the plain requests that it weighs, and the players of one address share
// what the address may ask.
TEST_F(SessionsTest, ACallCountsByItsWeightAndThePlayersOfOneAddressShareIt) {
    std::vector<std::string> keys;
    for (int i = 0; i < 640; ++i) keys.push_back(fmt::format("challenge_push_request_{}", i));
    const auto signedInFrom = [&](const std::string& address) -> TestClient& {
        TestClient& device = From(address);
        EXPECT_EQ(RefusalOf(*this, device.services.authentication.SignInAnonymouslyAsync()), "");
        return device;
    };
    std::vector<TestClient*> crowd;
    for (int i = 0; i < 4; ++i) crowd.push_back(&signedInFrom("192.0.2.7"));
    std::vector<std::string> outcomes;
    for (TestClient* device : crowd) outcomes.push_back(RefusalOf(*this, device->services.cloudSave.DeleteAsync(keys)));
    // Three deletes of 640 keys fit into the address's 250, so each weighs at most 83. The fourth
    // no longer fits, though it comes on a connection that has sent only its sign-in.
    EXPECT_EQ(outcomes, (std::vector<std::string>{"", "", "", "TooManyRequests"}));
    EXPECT_EQ(RefusalOf(*this, signedInFrom("192.0.2.8").services.cloudSave.DeleteAsync(keys)), "");
    // The refused delete was not charged: what is left of the address's allowance still admits a
    // ping.
    EXPECT_EQ(Pings(*crowd[3], 1).size(), 0u);
    RunFor(60);
    EXPECT_EQ(RefusalOf(*this, crowd[3]->services.cloudSave.DeleteAsync(keys)), "");
}

TEST_F(SessionsTest, WebRequestsCountAgainstTheAllowanceOfTheirAddress) {
    const auto get = [&](const std::string& from) {
        return server.Get().Serve({"GET", "/static/game_config.json", "", "", from}).status;
    };
    std::vector<int> statuses;
    for (int i = 0; i < 240; ++i) statuses.push_back(get("192.0.2.7"));
    EXPECT_EQ(std::ranges::count(statuses, 200), 240);
    // Web requests took 240 of the 250, so ten pings pass and ten do not.
    EXPECT_EQ(Pings(From("192.0.2.7"), 20).size(), 10u);
    EXPECT_EQ(get("192.0.2.7"), 429);
    EXPECT_EQ(server.Get()
                  .Serve({"POST", "/wp-json/brightdeck/v1/elo/explain", "application/json", "{}", "192.0.2.7"})
                  .status,
              429);
    EXPECT_EQ(get("192.0.2.8"), 200);
    EXPECT_EQ(get(""), 200);
    RunFor(60);
    EXPECT_EQ(get("192.0.2.7"), 200);
}

TEST_F(SessionsTest, AConnectionThatDoesNotSignInIsClosedOnTheServersClock) {
    TestClient& anna = server.AddPlayer();
    bool closed = false;
    const auto idle = anna.link.Connect();
    idle->Listen({[](const std::string&) {}, [&](const std::string&) { closed = true; }});
    // Traffic alone does not keep the connection open: without a sign-in it is closed between 9
    // and 11 seconds after it was made, while Anna's signed-in connection stays.
    idle->Send(R"({"id": 1, "op": "ping"})");
    RunFor(9);
    EXPECT_FALSE(closed);
    RunFor(2);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(server.Get().context().sessions.IsConnected(anna.Id()));
}

}  // namespace
}  // namespace vantor::test
