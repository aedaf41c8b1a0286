/*
 * Tests signing in, player names and linked accounts through real client calls to a test server.
 * What makes a client the same player is the token in its stored files, so the tests restart a
 * player by adding a client with the same files and get a new player by adding one without. They
 * also look into the files, the log and the database to see where the token ends up.
 */
#include <gtest/gtest.h>

#include <regex>

#include "server/core/ServiceContext.h"
#include "support/TestServer.h"

namespace vantor::test {
namespace {

// The runtime is a base class, so it is ready before the server is built on it. The members keep
// their order because anna comes from the server and auth from anna.
struct AuthTest : testing::Test, TestRuntime {
    TestServer server{*this};
    TestClient& anna = server.AddPlayer();
    cloud::AuthenticationClient& auth = anna.services.authentication;
};

TEST_F(AuthTest, TheSameDeviceIsTheSamePlayerAndItsTokenStaysSecret) {
    // Asking with false only reads the name and leaves it empty, while true has one generated.
    EXPECT_EQ(Await(auth.GetPlayerNameAsync(false)), "");
    const std::string generated = Await(auth.GetPlayerNameAsync(true));
    ASSERT_TRUE(std::regex_match(generated, std::regex("[A-Za-z]+#[0-9]{4}"))) << generated;
    const std::string renamed = Await(auth.UpdatePlayerNameAsync("Anne--1_or_1|loc=de-AT"));
    // Renaming replaces what stands before the # and keeps the generated four digits.
    EXPECT_EQ(renamed, "Anne--1_or_1|loc=de-AT" + generated.substr(generated.find('#')));

    const TestClient& restarted = server.AddPlayer(&anna.ownFiles);
    EXPECT_EQ(restarted.Id(), anna.Id());
    EXPECT_EQ(restarted.services.authentication.PlayerName(), renamed);
    EXPECT_FALSE(anna.services.connection.IsOpen());
    EXPECT_NE(server.AddPlayer().Id(), anna.Id());

    // The token is the content of the first stored file. Looking it up as a hash finds no row, so
    // the table does not hold the token as the client has it.
    const std::string token = anna.ownFiles.contents.begin()->second;
    EXPECT_FALSE(log.Has(token));
    EXPECT_EQ(server.Get().context().database.FindInteger("SELECT count(*) FROM tokens WHERE hash = ?", token), 0);
}

// The server applies the game's own name rule to the name, and takes a locale after it.
TEST_F(AuthTest, ANameIsTakenOnlyWhenTheGamesRuleAllowsIt) {
    // The pairs mark the limits: a name of 24 characters passes and 25 fail, and the locale
    // zh-Hans-CN passes while two more characters fail.
    const std::string accepted[] = {"Anna_Berg", "Anna_Berg|loc=de-AT", std::string(24, 'a') + "|loc=zh-Hans-CN"};
    for (const std::string& name : accepted) {
        const std::string shown = Await(auth.UpdatePlayerNameAsync(name));
        EXPECT_EQ(shown.substr(0, shown.rfind('#')), name);
    }
    const std::string refused[] = {
        "two\nlines|loc=de-AT",
        "Anna\u202Ereb_Berg|loc=de-AT",                // a right-to-left override
        "\u200B\u200B\u200B\u200B\u200B\u200B\u200B",  // nothing that shows
        "       ",
        "Anna|loc=de-AT",
        std::string(25, 'a'),
        std::string(24, 'a') + "|loc=zh-Hans-CN-x",
        "Anna_Berg|loc=",
        "Anna_Berg|loc=de AT",
        "Anna_Berg|loc=de-AT|loc=fr",
        "Anna_Berg#1234",
        "Jörg_Berg",
    };
    // Read after the accepted names, so the last of them must survive all the refusals below.
    const std::string kept = Await(auth.GetPlayerNameAsync(false));
    for (const std::string& name : refused) {
        EXPECT_EQ(RefusalOf(*this, auth.UpdatePlayerNameAsync(name)), "BadRequest") << name;
    }
    EXPECT_EQ(Await(auth.GetPlayerNameAsync(false)), kept);
}

TEST_F(AuthTest, NoPlayerIsMadeWhomTheDeviceCouldNotFindAgain) {
    TestClient& ben = server.AddClient();
    ben.ownFiles.failWrites = true;
    EXPECT_THROW(Await(ben.services.authentication.SignInAnonymouslyAsync()), FileError);
    // No call went out, so the token is stored before the server is asked. In the other order a
    // failed write would leave a player on the server whom the device could not find again.
    EXPECT_TRUE(ben.calls.empty());

    ben.ownFiles.failWrites = false;
    const auto first = ben.services.authentication.SignInAnonymouslyAsync();
    // The second sign-in starts while the first is still under way and shares its single call, so
    // both finish together.
    Await(ben.services.authentication.SignInAnonymouslyAsync());
    EXPECT_TRUE(first.IsDone());
    EXPECT_EQ(ben.CountCalls("auth.signIn"), 1);
}

TEST_F(AuthTest, ADamagedTokenIsSetAsideAndAnotherServerNeverSeesThisOnes) {
    cloud::Services elsewhere({loop, clock, log, anna.ownFiles, random}, anna.link, "another server");
    // Taken before the other sign-in, which stores a token of its own for its server name and
    // could change which file comes first.
    const std::string file = anna.ownFiles.contents.begin()->first;
    Await(elsewhere.authentication.SignInAnonymouslyAsync());
    EXPECT_NE(elsewhere.authentication.PlayerId(), anna.Id());

    anna.ownFiles.contents[file] = "half a tok";
    EXPECT_NE(server.AddPlayer(&anna.ownFiles).Id(), anna.Id());
    // The unreadable content is kept under a new name, while the client signs in as a new player.
    EXPECT_EQ(anna.ownFiles.contents[file + ".damaged"], "half a tok");
}

TEST_F(AuthTest, AGamesAccountCarriesThePlayerToANewDevice) {
    Await(auth.LinkWithGooglePlayGamesAsync("code:anna"));
    // Linking the same account again succeeds, but a second account for the same player is a
    // conflict.
    Await(auth.LinkWithGooglePlayGamesAsync("code:anna"));
    EXPECT_EQ(RefusalOf(*this, auth.LinkWithGooglePlayGamesAsync("code:other")), "Conflict");

    TestClient& tablet = server.AddPlayer();
    EXPECT_EQ(RefusalOf(*this, tablet.services.authentication.LinkWithGooglePlayGamesAsync("code:anna")), "Conflict");
    Await(tablet.services.authentication.SignInWithGooglePlayGamesAsync("code:anna"));
    EXPECT_EQ(tablet.Id(), anna.Id());
    // Restarting from the tablet's files still gives Anna, so signing in replaced the token that
    // was stored there.
    EXPECT_EQ(server.AddPlayer(&tablet.ownFiles).Id(), anna.Id());
}

}  // namespace
}  // namespace vantor::test
