/*
 * Gives one player, Anna, a save, a purchase, a lobby, a relay allocation and a pending challenge,
 * then has other devices send calls that the server must turn down or answer from the caller's own
 * data. A table pairs each call with the start of the text that Outcome must return for it. A
 * snapshot of what Anna can read, taken before the table runs and again after it, shows that none
 * of those calls changed it. The rows run in order against one server, so what one leaves behind
 * is there for the next.
 */
#include "wire/SocketFixture.h"

namespace vantor::test {
namespace {

using RefusalTest = ListeningFixture;

TEST_F(RefusalTest, NobodyReachesWhatIsNotTheirs) {
    Device& ben = AddPlayer(url);
    Device& mallory = AddPlayer(url);
    // AddDevice does not sign in, unlike AddPlayer, so the rows for this device reach the server
    // with no player behind them.
    Device& stranger = AddDevice(url);
    // Kept so that the loop below can search each answer for it.
    const std::string pushToken = Call(anna, "push.register");
    Finish(anna.services.cloudSave.SaveAsync({{"secret", 1}, {"push_token", pushToken}}));
    Finish(anna.services.economy.MakeVirtualPurchaseAsync("BUY_HINT_SMALLPACKAGE"));
    const std::string lobby = Call(anna, "lobby.create", {{"name", "Anna's"}, {"maxPlayers", 4}})["id"];
    Call(ben, "lobby.join", {{"lobbyId", lobby}});
    const std::string allocation = Call(anna, "relay.allocate", {{"maxGuests", 1}});
    const std::string joinCode = Call(anna, "relay.getJoinCode", {{"allocationId", allocation}});
    const auto push = [](const char* function, const Json& arguments) {
        return Json{{"module", "ChallengePushModule"}, {"function", function}, {"arguments", arguments}};
    };
    const std::string challenge =
        Call(ben, "functions.call", push("CreateChallengeRequest", {{"receiverPlayerId", anna.Id()}}))["challengeId"];
    // Read through Anna's own device, so this is her view. Outcome turns a failure into text as
    // well, so two reads that failed alike would compare equal.
    const auto annasThings = [&] {
        return Outcome(anna, "cloudSave.load") + Outcome(anna, "economy.balances") +
               Outcome(anna, "economy.inventory", {{"inventoryItemId", "HINTS"}}) +
               Outcome(anna, "lobby.get", {{"lobbyId", lobby}}) +
               Outcome(anna, "functions.call", push("GetPendingChallengeRequest", {{"challengeId", challenge}}));
    };
    const std::string before = annasThings();
    // Stops the test if Anna cannot read the challenge herself, since comparing the snapshots
    // would then prove nothing about it.
    ASSERT_PRED2(Contains, before, R"("success":true)");

    const Json claim = {{"status", "forged"}};
    // A refusal reads "Code: message" and a success is JSON, so one prefix serves for both.
    // "Forbidden" matches whatever message follows, while "{}" fits only an empty object, as an
    // answer with members starts with a brace and a quote. Mallory's load stands before her save,
    // or it would find the secret she stored for herself.
    const struct {
        Device& caller;
        const char* op;
        Json args;
        const char* outcome;
    } cases[] = {
        {stranger, "cloudSave.load", {{"playerId", anna.Id()}}, "NotSignedIn"},
        {stranger, "lobby.query", {}, "NotSignedIn"},
        {stranger, "functions.call", {{"function", "setCurrency"}}, "NotSignedIn"},
        {stranger, "auth.signIn", {{"token", anna.Id()}, {"create", true}}, "InvalidCredentials"},
        {stranger, "auth.signIn", {{"token", std::string(64, '0')}}, "InvalidCredentials"},
        {stranger, "auth.signInWithGames", {{"token", std::string(64, '0')}, {"code", "any"}}, "InvalidCredentials"},
        {mallory, "auth.linkWithGames", {{"code", "any"}}, "InvalidCredentials"},

        // A player id in the message counts for nothing: these reach Mallory's own data.
        {mallory, "cloudSave.load", {{"playerId", anna.Id()}}, "{}"},
        {mallory, "cloudSave.save", {{"playerId", anna.Id()}, {"items", {{"secret", 2}}}}, "{}"},
        {mallory, "cloudSave.delete", {{"playerId", anna.Id()}, {"keys", {"secret"}}}, "{}"},
        {mallory,
         "functions.call",
         {{"function", "setCurrency"}, {"arguments", {{"playerId", anna.Id()}, {"currencyId", "GOLD"}, {"value", 0}}}},
         R"({"currencyId")"},
        {mallory, "cloudSave.save", {{"access", 2}, {"items", claim}}, "Forbidden"},
        {mallory, "economy.deleteInstance", {{"instanceId", 1}}, "NotFound"},
        {mallory, "economy.redeem", {{"purchaseId", "BUY_GOLD_BIGPACKAGE"}, {"purchaseData", "{}"}}, "Forbidden"},

        {ben, "lobby.update", {{"lobbyId", lobby}, {"data", claim}}, "Forbidden"},
        {ben, "lobby.delete", {{"lobbyId", lobby}}, "Forbidden"},
        {ben, "lobby.updatePlayer", {{"lobbyId", lobby}, {"playerId", anna.Id()}, {"data", claim}}, "Forbidden"},
        {ben, "lobby.removePlayer", {{"lobbyId", lobby}, {"playerId", anna.Id()}}, "Forbidden"},
        {mallory, "relay.join", {{"joinCode", joinCode}}, "Forbidden"},
        {mallory, "relay.connect", {{"allocationId", allocation}}, "Forbidden"},
        {mallory, "relay.send", {{"allocationId", allocation}, {"data", "AA=="}}, "Forbidden"},
        {mallory, "functions.call", push("GetPendingChallengeRequest", {{"challengeId", challenge}}),
         R"({"success":false)"},
        {mallory, "functions.call", push("MarkChallengeConsumed", {{"challengeId", challenge}, {"status", "declined"}}),
         R"({"success":false)"},
        {mallory, "functions.call", push("GetPushAvailabilityForPlayers", {{"playerIds", {anna.Id()}}}),
         R"({"players")"},

        {mallory, "no.suchThing", {}, "UnknownOperation"},
        {mallory, "functions.call", {{"function", "dropTables"}}, "NotFound"},
        {mallory, "cloudSave.load", {1, 2}, "BadRequest"},
        {mallory, "cloudSave.load", {{"access", 3}}, "BadRequest"},
        {mallory, "auth.updateName", {{"name", "two\nlines"}}, "BadRequest"},
        {mallory, "auth.updateName", {{"name", std::string(81, 'n')}}, "BadRequest"},
        {mallory, "analytics.record", {{"name", std::string(3000, 'n')}}, "LimitExceeded"},
        {mallory, "leaderboards.addScore", {{"leaderboardId", "' OR 1=1 --"}}, "NotFound"},
        {mallory, "leaderboards.scores", {{"leaderboardId", "KorvelElo"}, {"offset", -1}}, "BadRequest"},
    };
    for (const auto& [caller, op, args, expected] : cases) {
        const std::string outcome = Outcome(caller, op, args);
        EXPECT_TRUE(outcome.starts_with(expected)) << op << " " << DumpJson(args) << " gave " << outcome;
        // Checked for successes as well as refusals: the push availability row asks about Anna and
        // does get an answer, which must not carry her token.
        EXPECT_FALSE(Contains(outcome, pushToken));
    }
    EXPECT_EQ(annasThings(), before);
}

}  // namespace
}  // namespace vantor::test
