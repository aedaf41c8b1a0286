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

// A hostile server's answer to a load: an ordered object reads each new member by searching all before it, so one wide
// object takes quadratic time, while the same members over small objects, as a page of lobbies has them, do not.
TEST_F(ConnectionTest, AnAnswerWithAnObjectTooWideToReadIsRefusedAndLogged) {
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
    } cases[] = {
        {3 * 1024, 3 * 1024, "Unreachable"},
        {60'000, 20, ""},
    };
    for (const auto& c : cases) {
        members = c.members;
        perObject = c.perObject;
        EXPECT_EQ(RefusalOf(*this, Load()), c.refusal) << c.members;
    }
    EXPECT_EQ(log.Count("[Services] Refused a message of "), 1);
    EXPECT_TRUE(log.Has("An object has more than 2048 members."));
}

}  // namespace
}  // namespace vantor::test
