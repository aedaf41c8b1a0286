/*
 * Runs whole game starts on simulated phones against a test server, and checks the announced
 * steps, the profile saved on the phone and the keys in the cloud. `Launch` creates a run and
 * `Finish` drives its start to the end, so faults and replaced ports are put in between the two.
 * Most cases build on Anna, whose profile is on `phone` and in the cloud and whose games account
 * leads other phones to the same player. What they vary is which copy is newer, and which call
 * fails.
 */
#include "profile/ProfileFields.h"
#include "profile/SimpleEncryption.h"
#include "support/AccountFixture.h"

namespace vantor::test {
namespace {

using cloud::AccessClass;

// Reads the file on the phone and not the run's memory, so a value found here has really been
// saved. The file must exist and hold a valid profile.
ClientIdentity Saved(const Phone& phone) {
    return *ProfileFromJson(SimpleEncryption::Decrypt(phone.files.contents.at("client_identity.json")));
}

// Serves as a port that fails. Without a `co_await` or `co_return` this is a plain function, so it
// throws at the call, before there is a task to await.
Task<> Broken() {
    throw std::runtime_error("out of order");
}

class Startup : public AccountTest {
protected:
    // Anna has played on `phone`, which is tied to her games account.
    GameRun& EstablishAnna() {
        // The code has to be there before the launch, so that this start ties the new player to
        // the games account.
        phone.games.code = "code:anna";
        phone.device.facts.model = "Old";
        GameRun& run = Launch().Finish();
        run.Identity().ELO = 1234;
        run.Identity().GoldOwned = 5000;
        run.Identity().GrantPermanentAdsRemoval();
        run.profile.SetPlayerInfo("Anna_Berg", "");
        // Puts the changed name and the rating of 1234 in the cloud, where the tests with other
        // phones look for them.
        Await(run.authenticator.UploadIdentityAsync());
        RunFor(10);
        return run;
    }
    // The code is the same but nothing has been played here, so the start can find Anna only
    // through her games account. The other model name shows up when the profiles are merged.
    Phone& AnnasNewPhone() {
        Phone& fresh = NewPhone();
        fresh.games.code = "code:anna";
        fresh.device.facts.model = "New";
        return fresh;
    }
};

TEST_F(Startup, TheFirstStartAnnouncesEveryStepAndUploadsTheProfile) {
    phone.device.facts.locale = "de-AT";
    GameRun& run = Launch().Finish();

    const std::vector<std::string> expected = {"20% Initializing Player Services",
                                               "25% Player Services Initialized",
                                               "30% Starting Analytics",
                                               "40% SignIn Anonymously",
                                               "50% Fetch RemoteConfig",
                                               "60% Get PlayerName",
                                               "ℹ️ TryLinkGooglePlayGamesAsync",
                                               "SignInToGooglePlayGamesAsync",
                                               "ℹ️ TryLinkGooglePlayGamesAsync Finished",
                                               "70% ApplyAdsEntitlementToCoordinator",
                                               "80% EconomyManager Initialize",
                                               "85% Refresh Economy",
                                               "90% Sync Client Identity",
                                               "92% Register Push Notifications",
                                               "95% Init Lobby",
                                               "100% ServerStats Loaded success"};
    // Compares the full list, so a step that is added, missing or moved fails the test.
    EXPECT_EQ(run.progress, expected);
    EXPECT_EQ(run.end, kLoaded);
    EXPECT_EQ(log.Text(LogLevel::Error), "");
    // An empty cloud save is no profile to merge.
    EXPECT_TRUE(log.Has("ℹ️ No fields found in Cloud Save. Uploading local identity."));
    EXPECT_FALSE(log.Has("⚠️ Cloud Save missing"));
    EXPECT_EQ(run.uploads, 1);
    EXPECT_EQ(run.authenticator.ServicePlayerId(), run.client.Id());
    EXPECT_EQ(run.authenticator.ServicePlayerName(), run.Identity().playerName);
    EXPECT_TRUE(run.client.services.authentication.PlayerName().starts_with(run.Identity().playerName + "|loc=de-AT#"));

    // Pins the number of public keys; a change to the public profile fields has to change it too.
    EXPECT_EQ(run.Cloud(AccessClass::Public).size(), 106u);
    const Json privateKeys = run.Cloud(AccessClass::Default);
    EXPECT_EQ(privateKeys.at("guid"), run.Identity().guid);
    EXPECT_EQ(privateKeys.at("GoldOwned"), 777);
    EXPECT_FALSE(privateKeys.contains("email"));
    EXPECT_EQ(privateKeys.at("push_player_id"), run.client.Id());
    // The token belongs in the private keys, and must not be written to the log.
    EXPECT_FALSE(log.Has(privateKeys.at("push_token").get<std::string>()));
}

// Progress that never reached the cloud, as when the server was away at the end of a game, is sent at the next start.
TEST_F(Startup, LaterStartsCountUpAndUploadProgressThatNeverReachedTheCloud) {
    GameRun& first = EstablishAnna();
    first.Identity().ELO = 1300;
    first.Identity().StatsHardWonGames = 1;
    // Saves on the phone only; the cloud still has the rating of 1234.
    first.profile.SaveIdentity();

    Launch().Finish();
    GameRun& third = Launch().Finish();
    EXPECT_EQ(third.client.Id(), first.client.Id());
    EXPECT_EQ(third.uploads, 1);
    // One launch is from `EstablishAnna` and two are from this test.
    EXPECT_EQ(Saved(phone).LaunchesCount, 3);
    EXPECT_EQ(Saved(phone).ELO, 1300);
    EXPECT_EQ(Saved(phone).StatsHardWonGames, 1);
    EXPECT_EQ(third.Cloud(AccessClass::Public).at("ELO"), 1300);
    EXPECT_EQ(third.authenticator.ServicePlayerName(), "Anna_Berg");
    // The session is the third run's own, so that run has written the cloud even though it had no
    // new game to report.
    EXPECT_EQ(third.Cloud(AccessClass::Default).at("sessionID"), third.Identity().sessionID);
}

TEST_F(Startup, ANewDeviceBecomesThePlayerOfItsGamesAccount) {
    GameRun& old = EstablishAnna();
    Phone& fresh = AnnasNewPhone();
    GameRun& run = Launch(fresh).Finish();

    EXPECT_EQ(run.authenticator.ServicePlayerId(), old.client.Id());
    EXPECT_EQ(run.authenticator.ServicePlayerName(), "Anna_Berg");
    EXPECT_TRUE(run.adsRemoved);
    const ClientIdentity saved = Saved(fresh);
    EXPECT_EQ(saved.guid, old.Identity().guid);
    EXPECT_EQ(saved.playerName, "Anna_Berg");
    EXPECT_TRUE(saved.HasChangedPlayerName);
    EXPECT_TRUE(saved.GoogleConnected);
    EXPECT_EQ(saved.ELO, 1234);
    EXPECT_EQ(saved.installDate, old.Identity().installDate);
    // The merge joins the models of both devices instead of replacing the older one.
    EXPECT_EQ(saved.deviceModel, "Old | New");
    // Gold is not carried over with the profile: the first phone had set 5000.
    EXPECT_EQ(saved.GoldOwned, 777);
}

TEST_F(Startup, ANewDeviceWhoseDownloadFailedNeverOverwritesTheCloud) {
    EstablishAnna();
    GameRun& run = Launch(AnnasNewPhone());
    run.client.Fail("cloudSave.load", 2);
    run.Finish();

    // This phone has no earlier copy of the profile, so uploading before a successful download
    // would replace Anna's progress with a beginner's. The start and both attempts together make a
    // single upload, and 1234 on both sides shows that the cloud's profile was taken in first.
    for (int attempt = 0; attempt < 2; ++attempt) Await(run.authenticator.UploadIdentityAsync());
    EXPECT_EQ(run.uploads, 1);
    EXPECT_EQ(run.Cloud(AccessClass::Public).at("ELO"), 1234);
    EXPECT_EQ(run.Identity().ELO, 1234);
}

TEST_F(Startup, AKnownDeviceWhoseDownloadFailedStillUploadsItsProgress) {
    EstablishAnna();
    GameRun& run = Launch();
    run.client.Fail("cloudSave.load", 1);
    // Unlike a new phone, this one already holds Anna's profile, so one failed download does not
    // keep its progress back.
    run.Finish().Identity().ELO = 1300;

    Await(run.authenticator.UploadIdentityAsync());
    EXPECT_EQ(run.Cloud(AccessClass::Public).at("ELO"), 1300);
}

// Three devices of one player, two of them with a copy that the others' games have made stale: the second read the
// cloud before the first wrote, and the third's download failed. Every upload keeps the games of the others.
TEST_F(Startup, DevicesOfOnePlayerNeverUploadOverEachOthersGames) {
    GameRun& first = EstablishAnna();
    // The copied files make the phone a known device with the profile as it was before any of the
    // games below. The lambda returns a pointer because a plain `auto` return type would drop the
    // reference and copy the phone.
    const auto copyOfFirst = [&] {
        Phone& copy = AnnasNewPhone();
        copy.files.contents = phone.files.contents;
        return &copy;
    };
    GameRun& second = Launch(*copyOfFirst()).Finish();
    GameRun& third = Launch(*copyOfFirst());
    third.client.Fail("cloudSave.load", 1);
    third.Finish();

    // Plays one won game and uploads it. The member pointers choose the counter and the rating of
    // one difficulty, while `StatsWonGames` is raised by all three devices and so shows whether
    // their games are added up.
    const auto play = [&](GameRun& run, int ClientIdentity::* counter, int ClientIdentity::* rating) {
        run.Identity().StatsWonGames += 1;
        run.Identity().*counter += 1;
        run.Identity().*rating += 16;
        Await(run.authenticator.UploadIdentityAsync());
    };
    play(first, &ClientIdentity::StatsHardWonGames, &ClientIdentity::ELO_Hard);
    play(second, &ClientIdentity::StatsNormalWonGames, &ClientIdentity::ELO);
    play(third, &ClientIdentity::StatsVeryHardWonGames, &ClientIdentity::ELO_VeryHard);

    const Json cloud = third.Cloud(AccessClass::Public);
    for (const char* won : {"StatsHardWonGames", "StatsNormalWonGames", "StatsVeryHardWonGames", "StatsWonGames"}) {
        // Each difficulty was won once, giving 1 + 0 * 2 = 1, and the total is 1 + 1 * 2 = 3.
        // Taking the highest value of the three devices would leave the total at 1. The
        // `std::string` makes this a comparison of text, not of pointers.
        EXPECT_EQ(cloud.at(won), 1 + (won == std::string("StatsWonGames")) * 2) << won;
    }
    EXPECT_EQ(cloud.at("ELO_Hard"), 777 + 16);
    EXPECT_EQ(cloud.at("ELO"), 1234 + 16);
    EXPECT_EQ(cloud.at("ELO_VeryHard"), 777 + 16);
    EXPECT_FALSE(log.Has("❌ Cloud Save upload failed"));
    EXPECT_TRUE(log.Has("Another device has written the Cloud Save since it was read."));

    // The first device, which is behind the two others now, takes their games at its next upload.
    Await(first.authenticator.UploadIdentityAsync());
    EXPECT_EQ(first.Identity().StatsVeryHardWonGames, 1);
    EXPECT_EQ(first.Cloud(AccessClass::Public).at("StatsHardWonGames"), 1);
}

TEST_F(Startup, AFailureEndsOnItsChannelAndLeavesTheProfileWhole) {
    // Builds a fault that makes one call fail 100 times, so that repeated tries fail as well. The
    // returned lambda copies the pointer `call`, which stays valid because it points to a string
    // literal.
    const auto refuse = [](const char* call, int skip = 0) {
        return [=](GameRun& run) { run.client.Fail(call, 100, skip); };
    };
    const struct {
        std::function<void(GameRun&)> fault;
        std::string logged;
        std::string stopsAt;  // empty: the sequence goes on to its end
    } cases[] = {
        {[](GameRun& run) { run.client.link.conditions().offline = true; }, "❌ Authentication failed", "40% "},
        {[](GameRun& run) { run.client.link.conditions().silent = true; }, "❌ Authentication failed", "40% "},
        {refuse("remoteConfig.fetch"), "⚠️ Remote Config fetch failed, using defaults. "},
        {refuse("auth.getName"), "❌ Authentication failed", "60% "},
        {[](GameRun& run) { run.phone.games.code.reset(); }, "Exception=Google Play Games auth failed: Canceled"},
        {[](GameRun& run) { run.phone.games.code = " "; }, "Exception=Empty server auth code."},
        {[](GameRun& run) { run.phone.games.code = "forged"; }, "Falling back to anonymous session."},
        {[](GameRun& run) { run.authenticator.ports.SetAdsRemovedByIap = {}; }, "AdsCoordinator reference is missing"},
        {[](GameRun& run) { run.authenticator.ports.ApplyCurrentAdsEntitlement = Broken; }, "out of order", "70% "},
        {[](GameRun& run) { run.authenticator.ports.InitializeEconomyAsync = Broken; }, "⚠️ Economy refresh failed"},
        {refuse("cloudSave.load", 2), "❌ Cloud Save sync failed: "},
        {refuse("cloudSave.save", 1), "❌ Cloud Save upload failed: "},
        {refuse("push.register"), "[PushNotifications] Registration failed: "},
        {[](GameRun& run) { run.authenticator.ports.SignInAndJoinLobby = {}; }, "LobbyManager", "95% "},
    };
    // A copy, so the expected values stay fixed while later runs change theirs.
    const ClientIdentity anna = EstablishAnna().Identity();
    for (const auto& [fault, logged, stopsAt] : cases) {
        SCOPED_TRACE(logged);
        // Text left by the row before could otherwise satisfy the check of this one.
        log.lines.clear();
        // Three of the rows change or remove the code on this shared phone, so each row starts by
        // putting it back.
        phone.games.code = "code:anna";
        GameRun& run = Launch();
        fault(run);
        run.Finish();

        EXPECT_TRUE(log.Has(logged));
        if (stopsAt.empty()) {
            EXPECT_EQ(run.end, kLoaded);
        } else {
            // The last progress entry is the error text itself, so the step at which the start
            // stopped is the one before it.
            EXPECT_EQ(run.end, "error: " + run.progress.back());
            EXPECT_TRUE(run.progress.end()[-2].starts_with(stopsAt));
        }
        // Whatever failed, the file on the phone must still hold Anna's identity, name, rating and
        // gold.
        const ClientIdentity saved = Saved(phone);
        EXPECT_EQ(std::tie(saved.guid, saved.playerName, saved.ELO, saved.GoldOwned),
                  std::tie(anna.guid, anna.playerName, anna.ELO, anna.GoldOwned));
    }
}

TEST_F(Startup, BalancesThatTheEconomyHasNotConfirmedAreNotUploaded) {
    GameRun& run = Launch();
    run.authenticator.ports.RefreshEconomySnapshotAsync = Broken;
    // Only the hints are marked as confirmed while the refresh fails, so of the four balances only
    // `HintsOwned` may reach the cloud.
    run.economy.HasAuthoritativeHintsSnapshot = true;

    const Json keys = run.Finish().Cloud(AccessClass::Default);
    EXPECT_TRUE(keys.contains("HintsOwned"));
    for (const char* key : {"GoldOwned", "DiamondsOwned", "IndicatorShowsOwned"}) EXPECT_FALSE(keys.contains(key));
}

TEST_F(Startup, APlayerWhoIsAlreadySignedInSkipsTheSignInSteps) {
    GameRun& run = Launch();
    // Keeps the authenticator from going on with its own start while the test signs the player in.
    run.authenticator.SetEnabled(false);
    Await(run.client.services.authentication.SignInAnonymouslyAsync());
    run.authenticator.SetEnabled(true);
    run.Finish();

    // In a full start this step is at index 6. Here it follows the two initialization steps
    // directly, so the four from analytics to the player name are left out.
    EXPECT_EQ(run.progress.at(2), "ℹ️ TryLinkGooglePlayGamesAsync");
    EXPECT_TRUE(run.authenticator.IsInitialized());
    EXPECT_EQ(run.authenticator.ServicePlayerId(), run.client.Id());
    // The fetch of the remote config is among the steps left out, so its values were not applied.
    EXPECT_FALSE(run.remoteConfig.ads.IsReady);
}

TEST_F(Startup, AProfileThatCouldNotBeReadIsTriedOnceMore) {
    EstablishAnna();
    phone.files.failReads = true;
    GameRun& stuck = Launch().Finish();
    EXPECT_TRUE(stuck.end.starts_with("error: "));

    // Launched while reads still fail and finished when they work again: the first try fails and
    // the one made during the start succeeds. That second try announces the 10% and 15% steps,
    // which a normal start does not have.
    GameRun& run = Launch();
    phone.files.failReads = false;
    run.Finish();
    EXPECT_EQ(run.progress.at(0), "10% Creating or loading local identity");
    EXPECT_EQ(run.progress.at(1), "15% Identity is initiated: True");
    // Anna's rating shows that her profile came back and no new one took its place.
    EXPECT_EQ(run.Identity().ELO, 1234);
}

server::ServerOptions OddRemoteValues() {
    server::ServerOptions options;
    options.config.remoteConfig = {.ads_interstitial_show_on_game_end = false,
                                   .ads_interstitial_round_interval = 0,
                                   .ads_min_seconds_between_interstitials = -5,
                                   .ads_show_testbuttons = true,
                                   .lobby_available_check_interval_seconds = -1,
                                   .challenge_push_max_notifications_per_utc_day = -2};
    return options;
}

struct RemoteValues : AccountTest {
    // The fixture takes the server's options when it is constructed, so the values are fixed
    // before a test launches anything.
    RemoteValues() : AccountTest(OddRemoteValues()) {}
};

TEST_F(RemoteValues, AreAppliedAndClamped) {
    GameRun& run = Launch();
    const RemoteConfigManager& config = run.remoteConfig;
    // Starts at a value that the clamped limit cannot have, so the 0 expected below proves that
    // the handler ran. It is connected before `Finish` because the values are applied during the
    // start.
    int shownLimit = -1;
    const Connection limitLabel = run.remoteConfig.onChallengePushApplied.Connect(
        [&] { shownLimit = config.challengePush.MaxChallengePushNotificationsPerUtcDay; });
    run.Finish();

    EXPECT_TRUE(config.ads.IsReady);
    EXPECT_FALSE(config.ads.InterstitialOnGameEnd);
    // The interval of 0 becomes 1 and the -5 seconds become 0.
    EXPECT_TRUE(
        log.Has("[RemoteConfig] Ads: enabled=True, banner=True, interstitial=True, interval=1, minSec=0, "
                "showAdsTestButtons=True"));
    // A negative interval is replaced by 180 and not raised to the nearest allowed value.
    EXPECT_EQ(config.lobby.AvailableLobbyCheckIntervalSeconds, 180);
    EXPECT_EQ(shownLimit, 0);
}

}  // namespace
}  // namespace vantor::test
