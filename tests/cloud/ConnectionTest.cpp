#include <gtest/gtest.h>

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

}  // namespace
}  // namespace vantor::test
