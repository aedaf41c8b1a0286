/*
 * Tests how a player's profile is encrypted, stored, read back and replaced when it cannot be
 * read. Launch builds a new manager over the same files and device, so two calls stand for two
 * starts of the app, and File gives access to what is stored between them. Tests plant content
 * there, launch, and compare the identity and often the file written back. An ELO of 777 marks a
 * newly created player and so tells a replaced profile from one that was read.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <regex>

#include "base/Crypto.h"
#include "base/Json.h"
#include "engine/device/Device.h"
#include "profile/ClientIdentityManager.h"
#include "profile/ProfileFields.h"
#include "profile/SimpleEncryption.h"
#include "support/TempFolder.h"
#include "support/TestRuntime.h"

namespace vantor {
namespace {

using SimpleEncryption::Decrypt;
using SimpleEncryption::Encrypt;

class ProfileFile : public testing::Test, public test::TestRuntime {
protected:
    ClientIdentity Launch() { return ClientIdentityManager(runtime, device).Identity(); }
    std::string& File() { return files.contents["client_identity.json"]; }

    HeadlessDevice device;
};

TEST(Encryption, RoundTripsAndRejectsWhatItDidNotWrite) {
    EXPECT_EQ(Decrypt(Encrypt("Grüße 🂡")), "Grüße 🂡");
    // The text is padded to whole blocks of 16 bytes: 10 become 16, which is 24 characters of
    // base64, and 4 more for the prefix make 28. A full block gets another one as padding, so 16
    // become 32, then 44 and 48.
    EXPECT_EQ(Encrypt(std::string(10, 'x')).size(), 28u);
    EXPECT_EQ(Encrypt(std::string(16, 'x')).size(), 48u);

    EXPECT_THROW(Encrypt(""), std::invalid_argument);
    EXPECT_THROW(Decrypt(""), std::invalid_argument);
    // The prefix is matched with its case, and text without it is refused before any decryption.
    EXPECT_THROW(Decrypt("enc:" + Encrypt("text").substr(4)), std::logic_error);
    EXPECT_THROW(Decrypt("ENC:not base64!"), CryptoError);
    // This is valid base64 but decodes to 3 bytes, which is no whole block.
    EXPECT_THROW(Decrypt("ENC:AAAA"), CryptoError);
}

TEST_F(ProfileFile, TheFirstLaunchWritesANewPlayer) {
    Launch();

    Json stored = ParseJson(Decrypt(File()));
    // A new player's cloud save can only have changed where that player has played elsewhere.
    const Json synced = stored["lastSynced"];
    // Taken out so that the rest can be compared with the copy inside it, and so that it is not
    // among the keys counted below.
    stored.erase("lastSynced");
    EXPECT_EQ(synced["playerId"], "");
    EXPECT_EQ(synced["identity"], stored);

    std::vector<std::string> keys;
    for (const auto& item : stored.items()) keys.push_back(item.key());
    ASSERT_EQ(keys.size(), 136u);
    const std::pair<int, const char*> landmarks[] = {{1, "guid"},
                                                     {24, "ELO"},
                                                     {35, "StatsWonMatches"},
                                                     {49, "StatsNormalWonTricks"},
                                                     {67, "StatsPvP32AWonTricks"},
                                                     {120, "StatsVeryHardTimeUpFails"},
                                                     {126, "GoldOwned"},
                                                     {136, "AdsRemovedUntilUtc"}};
    // Places count from 1. A key that is added, removed or moved ahead of a landmark shifts it, so
    // the order of the file is checked along with the number of keys.
    for (const auto& [place, key] : landmarks) EXPECT_EQ(keys[place - 1], key);

    for (const char* key : {"ELO", "ELOPvP32A", "ELO_Hard", "ELO_VeryHard", "GoldOwned"}) EXPECT_EQ(stored[key], 777);
    EXPECT_EQ(stored["EloHistoryTotal"], "777");
    EXPECT_EQ(stored["playerLevel"], 4);
    EXPECT_EQ(stored["LaunchesCount"], 1);
    EXPECT_EQ(stored["isFirstLaunch"], false);
    EXPECT_EQ(stored["installDate"], "2026-01-01T12:00:00.0000000Z");
    EXPECT_TRUE(std::regex_match(stored["playerName"].get<std::string>(), std::regex("([A-Z][a-z]+){2}_\\d{5}")));
    EXPECT_EQ(log.Text(LogLevel::Warning), "");
}

TEST_F(ProfileFile, OpenSslReadsTheFileWithTheKeyAndIvOfTheBuild) {
    const ClientIdentity written = Launch();
    const test::TempFolder folder;
    const std::string cipher = folder.Path() + "/cipher.txt";
    // The stream is a temporary and is closed at the end of this statement, so the text is on disk
    // before openssl reads it. The prefix is not base64 and has to go.
    std::ofstream(cipher) << File().substr(SimpleEncryption::Prefix.size());

    // An outside tool shows that the file is standard AES-256-CBC; a round trip through Encrypt
    // and Decrypt would also pass with a mistake common to both.
    const std::string command = fmt::format("openssl enc -d -aes-256-cbc -a -A -K {} -iv {} -in '{}'",
                                            ToHex(VANTOR_PROFILE_KEY), ToHex(VANTOR_PROFILE_IV), cipher);
    std::string plain;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // c is an int because EOF lies outside the range of a byte; stored in a char, a byte could be
    // mistaken for it.
    for (int c; (c = std::fgetc(pipe)) != EOF;) plain += static_cast<char>(c);
    EXPECT_EQ(pclose(pipe), 0);
    EXPECT_EQ(ProfileFromJson(plain), written);
}

TEST_F(ProfileFile, ALaterLaunchKeepsThePlayerAndNotesWhatChanged) {
    ClientIdentityManager first(runtime, device);
    first.SetPlayerInfo("Anna", "");

    device.application.version = "9.9";
    const ClientIdentity second = Launch();
    EXPECT_EQ(second.guid, first.CurrentGUID());
    EXPECT_NE(second.sessionID, first.CurrentSessionID());
    EXPECT_EQ(second.playerName, "Anna");
    EXPECT_TRUE(second.HasChangedPlayerName);
    EXPECT_EQ(second.LaunchesCount, 2);
    EXPECT_TRUE(second.hasNewAppVersion);
    EXPECT_FALSE(second.hasNewBuildGuid);
    // The flag compares with the launch before, so a further launch on 9.9 clears it.
    EXPECT_FALSE(Launch().hasNewAppVersion);
}

TEST_F(ProfileFile, MissingKeysAreZeroAndABlankNameIsReplaced) {
    // A key missing from an existing file gives 0, not the 777 of a new player, and an unknown key
    // does no harm.
    File() = Encrypt(R"({"ELO":900,"playerName":"  ","FromALaterVersion":1})");
    const ClientIdentity identity = Launch();
    EXPECT_EQ(identity.ELO, 900);
    EXPECT_EQ(identity.ELO_Hard, 0);
    EXPECT_FALSE(IsBlank(identity.playerName));
}

TEST_F(ProfileFile, ANameFromBeforeTheLimitIsKeptAsWhatOthersSeeOfIt) {
    // The 50 characters are cut to 24, and the short form is also written back to the file.
    File() = Encrypt(R"({"playerName":"AbcdefghijAbcdefghijAbcdefghijAbcdefghijAbcdefghij"})");
    EXPECT_EQ(Launch().playerName, "AbcdefghijAbcdefghijAbcd");
    EXPECT_EQ(ProfileFromJson(Decrypt(File()))->playerName, "AbcdefghijAbcdefghijAbcd");
}

TEST_F(ProfileFile, EveryUnreadableFileIsKeptBeforeItIsReplaced) {
    // Cutting off 8 characters of base64 leaves no whole number of blocks, so decryption itself
    // fails. The other encrypted cases do decrypt, but what they hold is no profile.
    const std::string whole = Encrypt(R"({"ELO":1500,"playerName":"Anna"})");
    const std::string plain = R"({"ELO":1500})";
    // An empty kept means that the backup equals the content. The unencrypted profile is the
    // exception, as its backup is encrypted.
    const struct {
        std::string content, warning, kept;
    } cases[] = {
        {whole.substr(0, whole.size() - 8), "❗ Decryption failed: "},
        {Encrypt(R"({"ELO":"high"})"), "❗ Decryption failed: "},
        {Encrypt("[]"), "❗ Decryption failed: "},
        {Encrypt("null"), "❗ Decrypted JSON but failed to deserialize identity."},
        {plain, "⚠️ Old unencrypted identity detected.", Encrypt(plain)},
    };
    int number = 0;
    for (const auto& [content, warning, kept] : cases) {
        SCOPED_TRACE(content);
        // Three cases expect the same warning, so a line left over from one could satisfy the
        // check of the next.
        log.lines.clear();
        File() = content;

        EXPECT_EQ(Launch().ELO, 777);
        EXPECT_TRUE(log.Has(warning));
        EXPECT_EQ(ProfileFromJson(Decrypt(File()))->ELO, 777);
        EXPECT_EQ(files.Read(fmt::format("client_identity.unreadable-{}.bak", ++number)),
                  kept.empty() ? content : kept);
    }
}

TEST_F(ProfileFile, AFileThatTheDiskWithholdsIsNeverOverwritten) {
    const std::string original = File() = Encrypt(R"({"ELO":1500})");
    // A failed read says nothing about the content, which may be intact. The manager therefore
    // goes on with a temporary player and reports no identity.
    files.failReads = true;
    ClientIdentityManager manager(runtime, device);
    EXPECT_FALSE(manager.HasIdentity());
    EXPECT_EQ(manager.Identity().ELO, 777);
    EXPECT_EQ(manager.CurrentGUID(), "unknown");

    // This call normally saves the profile, so it is the one that could overwrite the file.
    manager.SetPlayerInfo("Anna", "");
    EXPECT_EQ(File(), original);

    files.failReads = false;
    EXPECT_EQ(manager.LoadOrCreateIdentity().ELO, 1500);
}

TEST_F(ProfileFile, TheLastSyncedCopyTravelsWithTheProfileAndIsNeverTakenFromAnotherOne) {
    // As an earlier version wrote it.
    File() = Encrypt(R"({"guid":"g","ELO":900})");
    {
        ClientIdentityManager manager(runtime, device);
        EXPECT_FALSE(manager.LastSynced());
        // The change is made to a copy, so the profile stays at 900 while the write that was sent
        // with 950 is kept beside it as unconfirmed.
        ClientIdentity sent = manager.Identity();
        sent.ELO = 950;
        manager.SetLastSynced({"player-1", manager.Identity(), sent, "write-1", 4, "tablet"});
    }
    {
        const ClientIdentityManager manager(runtime, device);
        ASSERT_TRUE(manager.LastSynced());
        EXPECT_EQ(manager.LastSynced()->playerId, "player-1");
        EXPECT_EQ(manager.LastSynced()->identity.ELO, 900);
        EXPECT_EQ(manager.LastSynced()->unconfirmed.value().ELO, 950);
        EXPECT_EQ(manager.LastSynced()->unconfirmedWriteId, "write-1");
        EXPECT_EQ(manager.LastSynced()->unconfirmedRevision, 4);
        EXPECT_EQ(manager.LastSynced()->writerId, "tablet");
        EXPECT_EQ(manager.Identity().ELO, 900);
    }

    Json damaged = ParseJson(Decrypt(File()));
    // Damages the copy inside an otherwise sound profile. The copy then counts as absent, and a
    // warning says so.
    damaged["lastSynced"]["identity"] = "lost";
    File() = Encrypt(DumpJson(damaged));
    EXPECT_FALSE(ClientIdentityManager(runtime, device).LastSynced());
    EXPECT_TRUE(log.Has("⚠️ The identity's last synced copy cannot be read: "));

    // A profile that replaces an unreadable one starts from itself, not from the copy of the one it replaces.
    damaged["lastSynced"] = {{"playerId", "player-1"}, {"identity", {{"ELO", 900}}}};
    // 40 characters are the prefix and 36 of base64, or 27 bytes, which is no whole number of
    // blocks. The file is unreadable although the copy in it was valid.
    File() = Encrypt(DumpJson(damaged)).substr(0, 40);
    const ClientIdentityManager fresh(runtime, device);
    EXPECT_EQ(fresh.LastSynced()->playerId, "");
    EXPECT_EQ(fresh.LastSynced()->identity, fresh.Identity());
}

TEST_F(ProfileFile, TimedAdRemovalsStackAndEndOnTheSecond) {
    constexpr int kDay = 86'400;
    ClientIdentity identity;
    identity.GrantTimedAdsRemovalDays(0, clock);
    EXPECT_EQ(identity.AdsRemovedUntilUtc, 0);

    identity.GrantTimedAdsRemovalDays(7, clock);
    clock.Advance(kDay);
    // The first grant ends on day 7. This one, made on day 1, is added to that end and not to the
    // present, which gives day 14 instead of day 8.
    identity.GrantTimedAdsRemovalDays(7, clock);
    clock.Advance(13 * kDay - 1);
    EXPECT_TRUE(identity.HasAdsRemovedEntitlement(clock));
    // Exactly at the end the entitlement is already over; one second earlier it still held.
    clock.Advance(1);
    EXPECT_FALSE(identity.HasAdsRemovedEntitlement(clock));

    identity.GrantPermanentAdsRemoval();
    EXPECT_TRUE(identity.HasAdsRemovedEntitlement(clock));
}

}  // namespace
}  // namespace vantor
