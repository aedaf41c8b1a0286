#include "account/sync/ProfileMerge.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "profile/ClientIdentityManager.h"
#include "profile/ProfileStatistics.h"
#include "support/TestRuntime.h"
#include "wire/messages/PlayerData.h"

namespace vantor {
namespace {

using ProtectionLevels = ClientIdentityFieldMetadataAttribute::ProtectionLevels;

class ProfileMerge : public testing::Test {
protected:
    // Each side is the inside of a JSON object.
    static ClientIdentity Profile(const std::string& members) { return *ProfileFromJson("{" + members + "}"); }
    ClientIdentity Merge(const std::string& cloud, const std::string& local, const SyncedProfile* synced = nullptr) {
        ClientIdentity merged = Profile(local);
        outcome =
            MergeProfiles(BuildClientIdentityFromCloudData(ParseJson("{" + cloud + "}"), log), merged, synced, {}, log);
        return merged;
    }

    MergeOutcome outcome;

    test::RecordingLog log;
};

TEST_F(ProfileMerge, EachFieldFollowsItsRule) {
    // clang-format off
    const struct { const char *cloud, *local, *merged; } cases[] = {
        // The cloud wins unless a rule says otherwise, also with a worse value or one that is stored as text.
        {R"("ELO":700,"playerName":"A")",       R"("ELO":900,"playerName":"B")",    R"("ELO":700,"playerName":"A")"},
        {R"("ELO":"812","EmailVerified":"TRUE")", R"("ELO":900)",                   R"("ELO":812,"EmailVerified":true)"},
        // Facts of this device and balances stay.
        {R"("appVersion":"2.0","GoogleConnected":true)", R"("appVersion":"1.0")",   R"("appVersion":"1.0")"},
        {R"("GoldOwned":9000,"HintsOwned":9)",  R"("GoldOwned":5)",                 R"("GoldOwned":5)"},
        // What is missing or unusable in the cloud stays too.
        {R"("ELO_Hard":1)",                     R"("ELO":900,"playerName":"B")",    R"("ELO":900,"ELO_Hard":1,"playerName":"B")"},
        {R"("ELO":"high","ELO_Hard":3000000000)", R"("ELO":900,"ELO_Hard":800)",    R"("ELO":900,"ELO_Hard":800)"},
        {R"("guid":null,"EmailVerified":2)",    R"("guid":"g","EmailVerified":true)", R"("guid":"g","EmailVerified":true)"},

        {R"("deviceModel":"A")",                R"("deviceModel":"B")",             R"("deviceModel":"A | B")"},
        {R"("deviceModel":"A | B")",            R"("deviceModel":"A")",             R"("deviceModel":"A | B")"},
        {R"("LaunchesCount":1)",                R"("LaunchesCount":2)",             R"("LaunchesCount":2)"},
        {R"("LaunchesCount":40)",               R"("LaunchesCount":1)",             R"("LaunchesCount":40)"},
        {R"("createdAt":1767268803)",           R"("createdAt":1767268801)",        R"("createdAt":1767268801)"},
        {R"("installDate":"2025-02-01")",       R"("installDate":"2025-01-01")",    R"("installDate":"2025-01-01")"},
        {R"("installDate":"2025-01-01")",       R"("installDate":"2025-01-01T00:00:00Z")", R"("installDate":"2025-01-01")"},
        {R"("installDate":"soon","ELO":1)",     R"("installDate":"2025-01-01")",    R"("installDate":"2025-01-01","ELO":1)"},

        // A paid ad removal is never shortened.
        {R"("AdsRemovedUntilUtc":100)",         R"("AdsRemovedUntilUtc":200)",      R"("AdsRemovedUntilUtc":200)"},
        {R"("AdsRemovedUntilUtc":300)",         R"("AdsRemovedUntilUtc":200)",      R"("AdsRemovedUntilUtc":300)"},
        {R"("AdsRemovedUntilUtc":-1)",          R"("AdsRemovedUntilUtc":200)",      R"("AdsRemovedUntilUtc":200)"},
        {R"("AdsRemovedPermanent":false,"AdsRemovedUntilUtc":0)", R"("AdsRemovedPermanent":true,"AdsRemovedUntilUtc":-1)",
         R"("AdsRemovedPermanent":true,"AdsRemovedUntilUtc":-1)"},
        {R"("AdsRemovedPermanent":true,"AdsRemovedUntilUtc":-1)", R"("AdsRemovedUntilUtc":200)",
         R"("AdsRemovedPermanent":true,"AdsRemovedUntilUtc":-1)"},
    };
    // clang-format on
    for (const auto& [cloud, local, merged] : cases) {
        EXPECT_EQ(ProfileToJson(Merge(cloud, local)), ProfileToJson(Profile(merged))) << cloud << " with " << local;
    }
}

// The copy that this device last synced tells which side has played since: one side's games are kept whichever it
// is, and both sides' games all count, once.
TEST_F(ProfileMerge, WithTheLastSyncedCopyNoSideLosesItsProgress) {
    const char* const start = R"("ELO_Hard":777,"StatsHardWonGames":0,"StatsHardLostGames":0,"EloHistoryHard":"777")";
    const char* const wonHere =
        R"("ELO_Hard":793,"StatsHardWonGames":1,"StatsHardLostGames":0,"EloHistoryHard":"777,793")";
    const char* const lostThere =
        R"("ELO_Hard":761,"StatsHardWonGames":0,"StatsHardLostGames":1,"EloHistoryHard":"777,761")";
    // clang-format off
    const struct { const char *cloud, *local, *synced, *merged; } cases[] = {
        {start,     wonHere,   start,     wonHere},
        {lostThere, start,     start,     lostThere},
        // The history goes on from the cloud's by what this device's games did, and so ends at the merged rating.
        {lostThere, wonHere,   start,
         R"("ELO_Hard":777,"StatsHardWonGames":1,"StatsHardLostGames":1,"EloHistoryHard":"777,761,777")"},
        {wonHere,   wonHere,   start,
         R"("ELO_Hard":809,"StatsHardWonGames":2,"StatsHardLostGames":0,"EloHistoryHard":"777,793,809")"},
        // A counter that went down, or a history that does not go on from the synced one, was not played here.
        {R"("StatsWonGames":5)",          R"("StatsWonGames":2)",          R"("StatsWonGames":3)",  R"("StatsWonGames":5)"},
        {R"("EloHistoryHard":"777,761")", R"("EloHistoryHard":"800,812")", R"("EloHistoryHard":"777")",
         R"("EloHistoryHard":"777,761")"},
        // A name given here while the server was away, and the other side's facts.
        {R"("playerName":"Old","ELO":800)", R"("playerName":"Anna","ELO":777)", R"("playerName":"Old","ELO":777)",
         R"("playerName":"Anna","ELO":800)"},
        {R"("appVersion":"2.0")",         R"("appVersion":"1.0")",         R"("appVersion":"2.0")", R"("appVersion":"1.0")"},
    };
    // clang-format on
    for (const auto& [cloud, local, synced, merged] : cases) {
        const SyncedProfile copy{"player", Profile(synced)};
        EXPECT_EQ(ProfileToJson(Merge(cloud, local, &copy)), ProfileToJson(Profile(merged)))
            << cloud << " with " << local;
    }
    EXPECT_FALSE(outcome.tookCloudName);

    // A copy that was sent without an answer may have arrived; the games in it are not counted twice. Where the
    // server's record of arrived writes cannot tell, as for a file of an earlier version, equal values must.
    SyncedProfile unanswered{"player", Profile(R"("StatsWonGames":1)"), Profile(R"("StatsWonGames":2)")};
    EXPECT_EQ(Merge(R"("StatsWonGames":2)", R"("StatsWonGames":3)", &unanswered).StatsWonGames, 3);
    // The cloud holds more games than were sent: they are taken to include the copy, so the one game since counts on
    // top; fewer than were sent, and the copy cannot have arrived.
    EXPECT_EQ(Merge(R"("StatsWonGames":5)", R"("StatsWonGames":3)", &unanswered).StatsWonGames, 6);
    EXPECT_EQ(Merge(R"("StatsWonGames":0)", R"("StatsWonGames":3)", &unanswered).StatsWonGames, 2);
    // Sent over revision 4: the public keys arrived with revision 6, which the record tells. Else the cloud's equal
    // count is another device's game, unless the record cannot tell.
    unanswered.unconfirmedWriteId = "write-1";
    unanswered.unconfirmedRevision = 4;
    using Kind = WriteArrival::Kind;
    const std::pair<WriteArrival, int> outcomes[] = {
        {{Kind::Arrived, 6}, 3}, {{Kind::Arrived, 5}, 4}, {{Kind::Lost}, 4}, {{Kind::Unknown}, 3}};
    for (const auto& [arrival, count] : outcomes) {
        const SyncedProfile settled = Settled(unanswered, arrival);
        EXPECT_EQ(Merge(R"("StatsWonGames":2)", R"("StatsWonGames":3)", &settled).StatsWonGames, count);
    }
}

// The server keeps a writer's latest writes and the latest writers. A write missing from the record is lost only
// where the record still reaches back to it; a server without the record tells nothing.
TEST_F(ProfileMerge, TheRecordOfArrivedWritesTellsOnlyWhatItStillReachesBackTo) {
    using Kind = WriteArrival::Kind;
    const auto writes = [](std::int64_t first, std::size_t count) {
        Json record = Json::object();
        for (std::size_t index = 0; index < count; ++index) {
            record["w" + std::to_string(index)] = first + 2 * static_cast<std::int64_t>(index);
        }
        return record;
    };
    const auto fullOfOthers = [] {
        Json record = Json::object();
        for (std::size_t index = 0; index < wire::kWritersKept; ++index) record["other" + std::to_string(index)] = {};
        return record;
    };
    const std::pair<Json, Kind> cases[] = {
        {Json(), Kind::Unknown},
        {Json{{"me", {{"mine", 6}}}}, Kind::Arrived},
        {Json{{"other", {{"w", 6}}}}, Kind::Lost},
        {Json{{"me", writes(8, 3)}}, Kind::Lost},
        {Json{{"me", writes(2, wire::kWritesKeptPerWriter)}}, Kind::Lost},
        {Json{{"me", writes(8, wire::kWritesKeptPerWriter)}}, Kind::Unknown},
        {fullOfOthers(), Kind::Unknown},
    };
    for (const auto& [record, kind] : cases) {
        EXPECT_EQ(ArrivalOf(record, "me", "mine", 4).kind, kind) << record.dump();
    }
    EXPECT_EQ(ArrivalOf(Json{{"me", {{"mine", 6}}}}, "me", "mine", 4).produced, 6);
}

// A stale device's loss on top of the other's games: each history goes on from the cloud's and ends at the merged
// rating, the total at the mean of the merged ratings.
TEST_F(ProfileMerge, AMergedHistoryEndsAtTheMergedRating) {
    const std::string others = R"("ELO":777,"ELOPvP32A":777,"ELO_VeryHard":777,)";
    const auto profile = [&](const char* hard) { return others + hard; };
    const SyncedProfile synced{
        "player", Profile(profile(R"("ELO_Hard":819,"EloHistoryHard":"800,819","EloHistoryTotal":"788")"))};
    const ClientIdentity merged =
        Merge(profile(R"("ELO_Hard":863,"EloHistoryHard":"800,819,863","EloHistoryTotal":"788,798")"),
              profile(R"("ELO_Hard":817,"EloHistoryHard":"800,819,817","EloHistoryTotal":"788,787")"), &synced);
    EXPECT_EQ(merged.ELO_Hard, 861);
    EXPECT_EQ(merged.EloHistoryHard, "800,819,863,861");
    EXPECT_EQ(merged.EloHistoryTotal, "788,798,798");
}

TEST_F(ProfileMerge, AFullHistoryGoesOnFromTheSyncedOneThoughItLostItsOldestEntry) {
    std::string synced = "1";
    for (int entry = 2; entry <= 7000; ++entry) synced += "," + std::to_string(entry);
    const std::string local = AppendBoundedHistory(synced, 9001);
    const std::string cloud = AppendBoundedHistory(synced, 8001);
    const SyncedProfile copy{"player", Profile(R"("EloHistoryHard":")" + synced + R"(")")};

    const std::string merged =
        Merge(R"("EloHistoryHard":")" + cloud + R"(")", R"("EloHistoryHard":")" + local + R"(")", &copy).EloHistoryHard;
    EXPECT_TRUE(merged.starts_with("3,4,")) << merged.substr(0, 20);
    EXPECT_TRUE(merged.ends_with(",7000,8001,9001"));
}

TEST_F(ProfileMerge, EqualCopiesNeedNoUploadButAMissingKeyDoes) {
    ClientIdentity local = Profile(R"("ELO":900)");
    const EconomySnapshotFlags economy{true, true, true, true};
    Json items = CreateUploadDictionary(local, ProtectionLevels::Default, economy);
    MergeCloudDataInto(CreateUploadDictionary(local, ProtectionLevels::Public, economy), items, "Public", log);
    const auto differs = [&] {
        return MergeProfiles(BuildClientIdentityFromCloudData(items, log), local, nullptr, economy, log).hasChanges;
    };

    EXPECT_FALSE(differs());
    items.erase("ELO");
    EXPECT_TRUE(differs());
}

TEST_F(ProfileMerge, TheTokenIsNeverLogged) {
    EXPECT_EQ(Merge(R"("FaceBookToken":"hush-1")", R"("FaceBookToken":"hush-2")").FaceBookToken, "hush-1");
    EXPECT_FALSE(log.Has("hush"));
}

TEST_F(ProfileMerge, MetadataDecidesWhichKeyIsRead) {
    const ProfileField fields[] = {
        {"ELO", &ClientIdentity::ELO, {.NameInCloud = "rating", .FallbackFieldName = "oldRating"}},
        {"ELO_Hard", &ClientIdentity::ELO_Hard, {.Version = 2}},
        {"guid", &ClientIdentity::guid, {.IgnoreIfMissing = true}},
    };
    Json items = {{"ELO", 1}, {"oldRating", 2}, {"ELO_Hard", 3}};
    MergeCloudDataInto({{"oldRating", 4}}, items, "Public", log);

    EXPECT_EQ(BuildClientIdentityFromCloudData(items, log, fields), (CloudProfile{{"ELO", 4}}));
    EXPECT_EQ(log.Text(LogLevel::Warning),
              "⚠️ Duplicate Cloud Save key 'oldRating' encountered while merging Public data. Keeping later value.\n"
              "⏩ Skipping field 'ELO_Hard' (cloud version 2) because app only supports version 1.\n");
    EXPECT_EQ(DumpJson(CreateUploadDictionary({}, ProtectionLevels::Default, {}, fields)),
              R"({"rating":0,"ELO_Hard":0,"guid":""})");
}

}  // namespace
}  // namespace vantor
