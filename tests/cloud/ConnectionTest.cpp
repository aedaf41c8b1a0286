#include <gtest/gtest.h>

#include <fmt/format.h>

#include "base/Json.h"
#include "server/core/ServiceContext.h"
#include "support/TestServer.h"
#include "wire/Limits.h"

namespace vantor::test {
namespace {

struct ConnectionTest : testing::Test, TestRuntime {
    Task<Json> Load() { return anna.services.cloudSave.LoadAllAsync(); }
    server::Sessions& sessions() { return server.Get().context().sessions; }

    TestServer server{*this};
    TestClient& anna = server.AddPlayer();
};

TEST_F(ConnectionTest, ACallThatIsCutOffFailsOnceAndTheNextReconnectsAsTheSamePlayer) {
    Await(anna.services.cloudSave.SaveAsync({{"level", 4}}));
    std::string notices;
    const auto down = anna.services.connection.onDisconnected.Connect([&](const auto&) { notices += "down "; });
    const auto up = anna.services.connection.onReconnected.Connect([&] { notices += "up "; });

    const auto lost = anna.services.cloudSave.SaveAsync({{"level", 9}});
    anna.link.Cut();
    EXPECT_EQ(RefusalOf(*this, lost), "Unreachable");
    RunFor(60);
    EXPECT_FALSE(sessions().IsConnected(anna.Id()));

    EXPECT_EQ(Await(Load()), Json({{"level", 4}}));
    EXPECT_EQ(anna.CountCalls("cloudSave.save"), 2);
    EXPECT_EQ(notices, "down up ");
}

TEST_F(ConnectionTest, ACallFailsWithinTenSecondsWhenTheServerIsSilentOrDown) {
    anna.link.conditions().silent = true;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const double start = clock.Now();
        EXPECT_EQ(RefusalOf(*this, Load()), "Timeout");
        EXPECT_LT(clock.Now() - start, 10);
    }
    anna.link.conditions().silent = false;
    EXPECT_EQ(RefusalOf(*this, Load()), "");

    server.Stop();
    EXPECT_EQ(RefusalOf(*this, Load()), "Unreachable");
    EXPECT_FALSE(Await(anna.services.http.Get("/static/game_config.json")).Succeeded());

    // This server has lost its data; it must not quietly make the running game somebody else.
    server.Start();
    EXPECT_EQ(RefusalOf(*this, Load()), "InvalidCredentials");
}

TEST_F(ConnectionTest, AnIdlePlayerStaysAndASilentOneIsGoneOnBothSidesWithinThirtySeconds) {
    std::vector<std::string> gone;
    const auto watch = sessions().onPlayerGone.Connect([&](const std::string& id) { gone.push_back(id); });
    RunFor(120);
    EXPECT_TRUE(gone.empty());

    anna.link.conditions().silent = true;
    RunFor(30);
    EXPECT_EQ(gone, std::vector{anna.Id()});
    EXPECT_FALSE(anna.services.connection.IsOpen());
}

TEST_F(ConnectionTest, EventsKeepTheirOrderWhenTheDelayShrinks) {
    std::vector<int> seen;
    const auto watch = anna.services.connection.OnEvent("tick", [&](const Json& n) { seen.push_back(n.get<int>()); });
    anna.link.conditions().delaySeconds = 1;
    sessions().SendEvent(anna.Id(), "tick", 1);
    anna.link.conditions().delaySeconds = 0;
    sessions().SendEvent(anna.Id(), "tick", 2);
    sessions().SendEvent(anna.Id(), "unheard", 3);
    RunFor(2);
    EXPECT_EQ(seen, (std::vector{1, 2}));
}

TEST_F(ConnectionTest, AnOversizedCallFailsAlone) {
    const auto other = Load();
    const Json huge = {{"history", std::string(wire::kMaxRequestBytes, 'x')}};
    EXPECT_EQ(RefusalOf(*this, anna.services.cloudSave.SaveAsync(huge)), "LimitExceeded");
    EXPECT_EQ(RefusalOf(*this, other), "");
}

// A hostile server's answers to a load. Each member costs the reader time, so a message may hold only so many, and
// none of its objects more than a request may; honest answers, such as a page of lobbies or a large cloud save, fit.
TEST_F(ConnectionTest, AnAnswerWithTooManyMembersIsRefusedAndLogged) {
    int members = 0;
    int perObject = 0;
    anna.link.conditions().intercept = [&](const std::string& request) -> std::optional<std::string> {
        const Json call = ParseJson(request);
        if (call["op"] != "cloudSave.load") return std::nullopt;
        std::string answer = fmt::format(R"({{"id":{},"result":{{"pages":[{{)", call["id"].get<std::int64_t>());
        for (int i = 0; i < members; ++i) answer += fmt::format(R"({}"k{}":0)", i % perObject ? "," : "},{", i);
        return answer + "}]}}";
    };
    const struct {
        int members, perObject;
        const char* refusal;
        const char* logged;
    } cases[] = {
        {3 * 1024, 3 * 1024, "Unreachable", "An object has more than 2048 members."},
        {40'000, 20, "Unreachable", "The JSON text has more than 33000 members."},
        {2'000, 2'000, "", nullptr},
        {15'000, 15, "", nullptr},
        // 2,000 keys of the game's records.
        {24'000, 12, "", nullptr},
    };
    for (const auto& c : cases) {
        members = c.members;
        perObject = c.perObject;
        EXPECT_EQ(RefusalOf(*this, Load()), c.refusal) << c.members;
        if (c.logged) EXPECT_TRUE(log.Has(c.logged)) << c.logged;
    }
    EXPECT_EQ(log.Count("[Services] Refused a message of "), 2);
}

// Each message is quick to read, but without pause they would hold up the game: a server that sends more than a
// minute's worth is cut off, and read again once the minute has passed.
TEST_F(ConnectionTest, AServerThatSendsMoreThanTheGameReadsInAMinuteIsCutOff) {
    const std::string page = std::string(wire::kMaxQueuedBytes - 64, 'x');
    anna.link.conditions().intercept = [&](const std::string& request) -> std::optional<std::string> {
        const Json call = ParseJson(request);
        if (call["op"] != "cloudSave.load") return std::nullopt;
        return fmt::format(R"({{"id":{},"result":{{"page":"{}"}}}})", call["id"].get<std::int64_t>(), page);
    };
    int read = 0;
    while (read < 100 && RefusalOf(*this, Load()).empty()) ++read;
    // A minute's worth at once is fine, as at start-up.
    EXPECT_EQ(read, 64);
    EXPECT_EQ(log.Count("[Services] The server sends more than the game reads in a minute"), 1);
    RunFor(60);
    EXPECT_EQ(RefusalOf(*this, Load()), "");
}

}  // namespace
}  // namespace vantor::test
