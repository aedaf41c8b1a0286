/*
 * Checks what the server stores for a player and within which limits: cloud saves by access class,
 * analytics events, the rights of the database files and the configuration the server starts from.
 * The save tests write and read back through the client, and turn to SQL where rows have to be
 * counted. A revision and a record of recent writers, both in the protected class, let a device
 * write only over the state it has read. RefusalOf turns a refused call into the name of its
 * error, and a success into "".
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "base/DiskFiles.h"
#include "server/core/Database.h"
#include "server/services/AnalyticsService.h"
#include "server/services/CloudSaveService.h"
#include "support/TempFolder.h"
#include "support/TestServer.h"
#include "support/Umask.h"

namespace vantor::test {
namespace {

using cloud::AccessClass;

// TestRuntime is a base and not a member, so it exists before `server`, which is built from it,
// and outlives it. `anna` and `save` are taken from the server and must stay declared after it.
struct PlayerDataTest : testing::Test, TestRuntime {
    TestServer server{*this};
    TestClient& anna = server.AddPlayer();
    cloud::CloudSaveClient& save = anna.services.cloudSave;
};

TEST_F(PlayerDataTest, ValuesKeepTheirTypesAndStayInTheirClassAndWithTheirPlayer) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold: passed through one, it would come
    // back ending in 2. The text needs escapes and a character beyond ASCII.
    const Json items = {{"createdAt", 9007199254740993}, {"flag", true}, {"text", "a\"\nü"}};
    Await(save.SaveAsync({{"flag", false}}));
    Await(save.SaveAsync(items));
    Await(save.SaveAsync({{"text", "public"}}, AccessClass::Public));

    EXPECT_EQ(Await(save.LoadAllAsync()), items);
    EXPECT_EQ(Await(save.LoadAllAsync(AccessClass::Public)), Json({{"text", "public"}}));
    EXPECT_EQ(Await(save.LoadAllAsync(AccessClass::Protected)), Json::object());
    EXPECT_EQ(Await(server.AddPlayer().services.cloudSave.LoadAllAsync()), Json::object());
}

TEST_F(PlayerDataTest, AFullSaveRefusesTheWholeWriteButStillTakesReplacements) {
    const std::string chunk(server::CloudSaveService::kMaxBytes / 5, 'x');
    for (const char* key : {"a", "b", "c", "d"}) Await(save.SaveAsync({{key, chunk}}));
    EXPECT_EQ(RefusalOf(*this, save.SaveAsync({{"small", 1}, {"e", chunk}})), "LimitExceeded");
    // The new value takes the place of the old one in the sum. Four chunks fill four fifths of the
    // limit, so one byte more fits, whereas counting both the old and the new "a" would go over.
    EXPECT_EQ(RefusalOf(*this, save.SaveAsync({{"a", chunk + "y"}})), "");
    EXPECT_EQ(Await(save.LoadAllAsync()).size(), 4);
}

TEST_F(PlayerDataTest, ADeleteRemovesOnlyTheNamedKeysOfItsClass) {
    Await(save.SaveAsync({{"a", 1}, {"b", 2}}));
    Await(save.SaveAsync({{"a", 3}}, AccessClass::Public));
    EXPECT_EQ(RefusalOf(*this, save.DeleteAsync({"a", "absent"})), "");
    EXPECT_EQ(Await(save.LoadAllAsync()), Json({{"b", 2}}));
    EXPECT_EQ(Await(save.LoadAllAsync(AccessClass::Public)), Json({{"a", 3}}));
    EXPECT_EQ(RefusalOf(*this, save.DeleteAsync({"cloudSaveRevision"}, AccessClass::Protected)), "Forbidden");
    // One empty key refuses the list as a whole, so "b" must still be there afterwards.
    EXPECT_EQ(RefusalOf(*this, save.DeleteAsync({"b", ""})), "BadRequest");
    EXPECT_EQ(Await(save.LoadAllAsync()), Json({{"b", 2}}));
}

// A write or a delete names no more keys than a save holds, and the keys that the server keeps for itself in the
// protected class are no keys of the others.
TEST_F(PlayerDataTest, ListsHoldNoMoreKeysThanASaveAndTheServersOwnKeysStayInTheProtectedClass) {
    const auto refusal = [&](const Task<>& task) {
        try {
            Await(task);
            return std::string();
        } catch (const wire::ServiceError& error) {
            return fmt::format("{}: {}", ToString(error.code), error.what());
        }
    };
    std::vector<std::string> keys;
    Json items = Json::object();
    for (int i = 0; i < server::CloudSaveService::kMaxKeys; ++i) {
        keys.push_back(fmt::format("challenge_push_request_{}", i));
        items[keys.back()] = i;
    }
    Await(save.SaveAsync(items));
    // Makes 2,001 keys. The list is refused for its length before anything is deleted: all 2,000
    // rows remain, and the same list without the extra key then empties the save.
    keys.push_back("one more");
    EXPECT_EQ(refusal(save.DeleteAsync(keys)),
              "LimitExceeded: A delete names at most 2,000 keys, as many as a cloud save holds.");
    const auto stored = [&] {
        return server.Get().context().database.FindInteger("SELECT count(*) FROM saves WHERE player = ?", anna.Id());
    };
    EXPECT_EQ(stored(), 2000);
    keys.pop_back();
    EXPECT_EQ(refusal(save.DeleteAsync(keys)), "");
    EXPECT_EQ(stored(), 0);

    const struct {
        AccessClass access;
        const char* key;
    } kServersOwn[] = {{AccessClass::Default, "cloudSaveRevision"},
                       {AccessClass::Public, "cloudSaveRevision"},
                       {AccessClass::Default, "cloudSaveWriters"},
                       {AccessClass::Public, "cloudSaveWriters"}};
    for (const auto& [access, key] : kServersOwn) {
        // "ELO" alone would be accepted, yet it must not be stored either, as the empty classes at
        // the end show.
        EXPECT_EQ(refusal(save.SaveAsync({{"ELO", 1}, {key, 9}}, access)),
                  fmt::format("BadRequest: {} is the server's own key, in the protected class.", key));
        EXPECT_EQ(refusal(save.SaveAsync({{key, Json::object()}}, access, 0)).substr(0, 10), "BadRequest");
    }
    EXPECT_EQ(Await(save.LoadAllAsync()), Json::object());
    EXPECT_EQ(Await(save.LoadAllAsync(AccessClass::Public)), Json::object());
    EXPECT_EQ(Await(save.LoadAllAsync(AccessClass::Protected)), Json::object());
}

// Two devices that read revision 0 cannot both write over it; plain writes, as older clients send, still go through.
TEST_F(PlayerDataTest, AConditionalWriteHoldsOnlyOverTheRevisionItWasReadAt) {
    const auto revision = [&](cloud::CloudSaveClient& of) { return Await(of.LoadAllAsync(AccessClass::Protected)); };
    Await(save.SaveAsync({{"ELO", 800}}, AccessClass::Public));
    EXPECT_EQ(revision(save), Json::object());

    // The plain write left the save at revision 0. This write finds 0 and makes it 1, so the next
    // one, also naming 0, conflicts. The third names 1 and makes it 2 although it goes to another
    // class, since a player's classes share one revision.
    EXPECT_EQ(RefusalOf(*this, save.SaveAsync({{"ELO", 900}}, AccessClass::Public, 0)), "");
    EXPECT_EQ(RefusalOf(*this, save.SaveAsync({{"ELO", 700}}, AccessClass::Public, 0)), "Conflict");
    EXPECT_EQ(RefusalOf(*this, save.SaveAsync({{"guid", "g"}}, AccessClass::Default, 1)), "");
    EXPECT_EQ(Await(save.LoadAllAsync(AccessClass::Public)), Json({{"ELO", 900}}));
    EXPECT_EQ(revision(save), Json({{"cloudSaveRevision", 2}}));

    cloud::CloudSaveClient& ben = server.AddPlayer().services.cloudSave;
    EXPECT_EQ(RefusalOf(*this, ben.SaveAsync({{"ELO", 1}}, AccessClass::Public, 0)), "");
    EXPECT_EQ(revision(save), Json({{"cloudSaveRevision", 2}}));
}

// A device whose answer was lost finds its write in the record, however much others have written since; the record
// keeps a writer's latest writes and the latest writers.
TEST_F(PlayerDataTest, TheServerNotesTheRevisionThatEachWriteProduced) {
    const auto writers = [&] { return Await(save.LoadAllAsync(AccessClass::Protected)).at("cloudSaveWriters"); };
    std::int64_t revision = 0;
    const auto write = [&](const std::string& writer, const std::string& id) {
        return RefusalOf(*this, save.SaveAsync({{"ELO", 1}}, AccessClass::Public, revision, writer, id));
    };
    EXPECT_EQ(write("tablet", "t1"), "");
    // `revision` is still 0 here while the server is at 1, hence the conflict. The id of 65
    // characters is refused as a bad request before the same stale revision counts against it.
    EXPECT_EQ(write("tablet", "t2"), "Conflict");
    EXPECT_EQ(write("tablet", std::string(65, 'x')), "BadRequest");
    // Nine writes over revisions 1 to 9 produce 2 to 10. Eight are kept, so p0 with its 2 drops
    // out and p8 stands at 10.
    for (int phone = 0; phone < 9; ++phone) {
        ++revision;
        EXPECT_EQ(write("phone", "p" + std::to_string(phone)), "");
    }
    // Without ids the revision counts on, and nothing is noted.
    Await(save.SaveAsync({{"ELO", 0}}, AccessClass::Public, ++revision));
    EXPECT_EQ(writers().at("tablet"), Json({{"t1", 1}}));
    EXPECT_EQ(writers().at("phone").size(), 8u);
    EXPECT_FALSE(writers().at("phone").contains("p0"));
    EXPECT_EQ(writers().at("phone").at("p8"), 10);

    // Tablet, phone and 31 others make 33 writers for 32 places, and the tablet, whose last noted
    // write is the oldest, loses its place.
    for (int other = 0; other < 31; ++other) {
        ++revision;
        EXPECT_EQ(write("other" + std::to_string(other), "o"), "");
    }
    EXPECT_EQ(writers().size(), 32u);
    EXPECT_FALSE(writers().contains("tablet"));
}

TEST_F(PlayerDataTest, AnalyticsEventsWaitForSignInAndOnlyTheLatestAreKept) {
    auto& database = server.Get().context().database;
    cloud::Services& ben = server.AddClient().services;
    // Recorded before collection has started, so it is dropped; "early" comes after the start and
    // is held until the sign-in.
    ben.analytics.RecordEvent("unasked", Json::object());
    ben.analytics.StartDataCollection();
    ben.analytics.RecordEvent("early", {{"elo", 777}});
    Await(ben.authentication.SignInAnonymouslyAsync());
    RunFor(1);
    EXPECT_EQ(database.FindText("SELECT group_concat(player || name || parameters) FROM analytics"),
              ben.authentication.PlayerId() + R"(early{"elo":777})");

    for (int i = 0; i < server::AnalyticsService::kEventsKept; ++i) ben.analytics.RecordEvent("late", Json::object());
    RunFor(1);
    // "early" sorts before "late", so a minimum of "late" means that the first event made way for
    // the thousand that followed.
    EXPECT_EQ(database.FindText("SELECT min(name) || count(*) FROM analytics"), "late1000");
}

TEST(Storage, TheDatabaseAndItsLogsAreTheOwnersAloneWhateverTheUmask) {
    // A mask of 0 strips nothing from the mode that files are created with, while 0277 takes even
    // the owner's right to write and would turn 600 into 400. Neither may show in the result.
    for (const mode_t mask : {mode_t{0}, mode_t{0277}}) {
        const TempFolder folder;
        const std::string path = folder.Path() + "/server.db";
        const ScopedUmask umask(mask);
        server::Database database(path);
        database.Define("CREATE TABLE t (x)");
        // The write brings the -wal and -shm files into being. They are checked while the database
        // is still open, as SQLite may delete them on closing.
        database.Execute("INSERT INTO t VALUES (?)", 1);
        for (const char* file : {"", "-wal", "-shm"}) EXPECT_EQ(RightsOf(path + file), "600") << file << mask;
    }
}

TEST(Config, AFileOverlaysTheDefaultsAndReachesClients) {
    TestRuntime test;
    TestServer server(test, {.config = server::ParseServerConfig(R"({
        "remoteConfig": {"ads_enabled": false, "ads_interstitial_round_interval": 9},
        "gameConfig": {"android_latest_version": "2.0"},
        "economy": {"currencies": {"GOLD": 5}, "sandboxStore": false}})")});
    cloud::Services& anna = server.AddPlayer().services;

    test.Await(anna.remoteConfig.FetchConfigsAsync());
    EXPECT_FALSE(anna.remoteConfig.GetBool("ads_enabled", true));
    EXPECT_EQ(anna.remoteConfig.GetInt("ads_interstitial_round_interval", 0), 9);
    // The file above does not name this key, so the server's default of 180 arrives and not the
    // fallback of 0. In the next line the key exists but holds a boolean, which is not read as a
    // number, so the fallback is returned.
    EXPECT_EQ(anna.remoteConfig.GetInt("lobby_available_check_interval_seconds", 0), 180);
    EXPECT_EQ(anna.remoteConfig.GetInt("ads_enabled", -1), -1);

    const Json document = ParseJson(test.Await(anna.http.Get("/static/game_config.json")).body);
    EXPECT_EQ(document.size(), 14);
    EXPECT_EQ(document["android_latest_version"], "2.0");

    EXPECT_EQ(test.Await(anna.economy.GetBalancesAsync()).at(0).balance, 5);
    EXPECT_EQ(RefusalOf(test, anna.economy.BuyInSandboxStoreAsync("com.brightdeck.vantor.gold_big")), "Forbidden");
}

TEST(Config, TheDocumentedFileHoldsEveryDefault) {
    const std::string text = ReadFileAt(VANTOR_SOURCE_DIR "/docs/server-config.json").value();
    // nlohmann::json keeps the keys of an object sorted, so their order does not count, but a
    // default added or changed in the code must be changed in the documented file too.
    EXPECT_EQ(nlohmann::json::parse(text), nlohmann::json(ToJson(server::ServerConfig{})));
    EXPECT_NO_THROW(server::ParseServerConfig(text));
}

TEST(Config, ABadFileIsRefusedWithTheKeyNamed) {
    // Each case pairs a text with a fragment that the error must contain, such as the path to the
    // key at fault. "ads_enabeld" is misspelled on purpose: an unknown key is refused and not
    // ignored.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"remoteConfig": )", "Malformed JSON"},
        {R"([])", "expected an object"},
        {R"({"remoteConfig": {"ads_enabled": "yes"}})", "ads_enabled"},
        {R"({"remoteConfig": {"ads_enabeld": true}})", "remoteConfig.ads_enabeld"},
        {R"({"gameConfig": {"ios_store_url": " "}})", "gameConfig.ios_store_url"},
        {R"({"gameConfig": {"aes_iv_base64": "short"}})", "gameConfig.aes_iv_base64"},
        {R"({"economy": null})", "economy"},
        {R"({"economy": {"currencies": {"GOLD": -1}}})", "economy.currencies.GOLD"},
        {R"({"economy": {"virtualPurchases": {"X": {"cost": {}}}}})", "economy.virtualPurchases.X.cost"},
        {R"({"economy": {"virtualPurchases": {"X": {"costs": {"HINTS": 1}}}}})", "X.costs.HINTS"},
        {R"({"economy": {"realMoneyPurchases": {"X": {"productId": "p", "rewards": {"TIN": 1}}}}})", "X.rewards.TIN"},
        {R"({"limits": {"signInSeconds": -1}})", "limits.signInSeconds"},
        {R"({"limits": {"connections": {"queuedMiB": -5}}})", "limits.connections.queuedMiB"},
    };
    for (const auto& [text, named] : cases) {
        try {
            server::ParseServerConfig(text);
            ADD_FAILURE() << "accepted " << text;
        } catch (const server::ConfigError& error) {
            EXPECT_TRUE(Contains(error.what(), named)) << error.what();
        }
    }
}

}  // namespace
}  // namespace vantor::test
