// The server program killed at random moments while a player's balance is being written. Set VANTOR_KILLS for more
// rounds than the few that every run has.
#include <cstdlib>

#include "support/ServerProcess.h"
#include "wire/SocketFixture.h"

namespace vantor::test {
namespace {

using ServerKillTest = SocketFixture;

constexpr int kCallsInFlight = 8;

int Rounds() {
    const char* rounds = std::getenv("VANTOR_KILLS");
    return rounds ? std::atoi(rounds) : 3;
}

// Adds 1 GOLD again and again, with several calls on their way, and keeps the highest balance acknowledged.
struct Writer {
    void Send() {
        ++sent;
        Task<Json> call = device.services.connection.Call(
            "functions.call",
            {{"module", ""}, {"function", "adjustCurrency"}, {"arguments", {{"currencyId", "GOLD"}, {"amount", 1}}}});
        call.Observe();
        calls.push_back(std::move(call));
    }
    // Gives false once a call has failed.
    bool Collect() {
        bool allWell = true;
        std::erase_if(calls, [&](const Task<Json>& call) {
            if (!call.IsDone()) return false;
            try {
                acknowledged = std::max(acknowledged, call.Result()["newBalance"].get<std::int64_t>());
            } catch (const wire::ServiceError&) {
                allWell = false;
            }
            return true;
        });
        return allWell;
    }

    SocketFixture::Device& device;
    std::vector<Task<Json>> calls;
    std::int64_t acknowledged = 0;
    int sent = 0;
};

TEST_F(ServerKillTest, NoAcknowledgedBalanceIsLostWhenTheServerIsKilledDuringWrites) {
    const std::vector<std::string> options{"--data-dir", folder.Path(), "--listen", "127.0.0.1:0"};
    auto server = std::make_unique<ServerProcess>(options);
    const std::string url = server->Url();
    Device& anna = AddPlayer(url);
    Writer writer{anna};
    const std::int64_t start = Finish(anna.services.economy.GetBalancesAsync()).at(1).balance;
    writer.acknowledged = start;

    for (int round = 0; round < Rounds(); ++round) {
        SCOPED_TRACE(round);
        // Somewhere between a few and a few hundred writes.
        const SystemClock clock;
        for (double end = clock.Now() + 0.005 + 0.3 * random.Value(); clock.Now() < end;) {
            while (writer.calls.size() < kCallsInFlight) writer.Send();
            loop.Tick();
            network.Wait(0.001);
            writer.Collect();
        }
        server->End(SIGKILL);
        PollUntil([&] {
            writer.Collect();
            return writer.calls.empty();
        });

        server = std::make_unique<ServerProcess>(
            std::vector<std::string>{"--data-dir", folder.Path(), "--listen", wire::ParseServerUrl(url).Authority()});
        ASSERT_EQ(server->Url(), url);
        const std::int64_t balance = Finish(anna.services.economy.GetBalancesAsync()).at(1).balance;
        EXPECT_GE(balance, writer.acknowledged);
        EXPECT_LE(balance, start + writer.sent);
        writer.acknowledged = balance;
    }
    RecordProperty("writes", writer.sent);
    RecordProperty("balance", std::to_string(writer.acknowledged - start));
    EXPECT_EQ(server->End(SIGTERM), 0);
}

}  // namespace
}  // namespace vantor::test
