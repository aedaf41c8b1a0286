/*
 * Runs the server as a separate process and judges it by its answers, its first line of output and
 * its exit code. One test kills it after a series of acknowledged calls, starts another on the
 * same data folder and address, and lets the same client go on. The other starts it with various
 * arguments and expects it either to listen or to name the problem and exit.
 */
#include <fstream>

#include "support/ServerProcess.h"
#include "wire/SocketFixture.h"

namespace vantor::test {
namespace {

using ServerProgramTest = SocketFixture;

TEST_F(ServerProgramTest, WhatWasAcknowledgedSurvivesAKillAndTheClientCarriesOn) {
    ServerProcess first({"--data-dir", folder.Path(), "--listen", "127.0.0.1:0"});
    Device& anna = AddPlayer(first.Url());
    cloud::Services& services = anna.services;
    const auto receipt = Finish(services.economy.BuyInSandboxStoreAsync("com.brightdeck.vantor.gold_big"));
    const std::string lobby = Call(anna, "lobby.create", {{"name", "Anna's"}, {"maxPlayers", 2}})["id"];
    const std::string name = Finish(services.authentication.UpdatePlayerNameAsync("Anna_Berg"));
    Finish(services.leaderboards.AddPlayerScoreAsync("KorvelElo", 812));
    Finish(services.cloudSave.SaveAsync({{"ELO", 812}}));
    Finish(services.economy.MakeVirtualPurchaseAsync("BUY_HINT_SMALLPACKAGE"));
    // SIGKILL cannot be caught, so nothing is saved on the way out: what the second server knows
    // was stored before this.
    first.End(SIGKILL);
    EXPECT_PRED2(Contains, Outcome(anna, "cloudSave.load"), "Unreachable");

    // Port 0 let the system choose for the first server. The second must take that very port,
    // because the client keeps the URL it was made with.
    ServerProcess second({"--data-dir", folder.Path(), "--listen", wire::ParseServerUrl(first.Url()).Authority()});
    ASSERT_EQ(second.Url(), first.Url());
    EXPECT_EQ(Outcome(anna, "cloudSave.load"), R"({"ELO":812})");
    EXPECT_EQ(Finish(services.leaderboards.GetPlayerScoreAsync("KorvelElo")).playerName, name);
    EXPECT_EQ(Finish(services.economy.GetInventoryAsync("HINTS", 20)).items.size(), 4);
    Finish(services.economy.RedeemStorePurchaseAsync({"BUY_GOLD_BIGPACKAGE", receipt.purchaseData, receipt.signature}));
    // The hint package bought before the kill stays paid for, and the receipt from before it can
    // still be redeemed: 777 - 20 + 4000 = 4757.
    EXPECT_EQ(Finish(services.economy.GetBalancesAsync()).at(1).balance, 777 - 20 + 4000);
    EXPECT_PRED2(Contains, Outcome(anna, "lobby.get", {{"lobbyId", lobby}}), "NotFound");
    EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST_F(ServerProgramTest, StartsOnlyWithASoundSetUpAndOtherwiseSaysWhatIsWrong) {
    const std::string own = MakeCertificate("own");
    const std::string other = MakeCertificate("other");
    const std::string config = folder.Path() + "/config.json";
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // server reads it.
    std::ofstream(config) << R"({"economy": {"currencies": {"GOLD": "plenty"}}})";
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"0.0.0.0:0"}, "needs --cert and --key, or --allow-plaintext"},
        {{"0.0.0.0:0", "--allow-plaintext"}, "listening on http://0.0.0.0:"},
        {{"0.0.0.0:0", "--cert", own + ".pem", "--key", own + ".key"}, "listening on https://0.0.0.0:"},
        {{"127.0.0.1:0", "--cert", own + ".pem", "--key", other + ".key"}, "other.key"},
        {{"127.0.0.1:0", "--config", config}, "GOLD"},
        {{"127.0.0.1:0", "--config", config + "x"}, "no such file"},
        {{"127.0.0.1"}, "HOST:PORT"},
    };
    for (auto [arguments, said] : cases) {
        // Each case begins with the value for --listen, so these go in front of it. The loop takes
        // a copy of each case because of this insertion.
        arguments.insert(arguments.begin(), {"--data-dir", folder.Path() + "/data", "--listen"});
        ServerProcess process(arguments);
        EXPECT_PRED2(Contains, process.FirstLine(), said);
        const bool starts = Contains(said, "listening");
        // A server that listens runs until SIGINT and then exits with 0; one that refuses its
        // set-up must exit with 1 without being told to.
        EXPECT_EQ(process.End(starts ? SIGINT : 0), starts ? 0 : 1) << said;
    }
}

}  // namespace
}  // namespace vantor::test
