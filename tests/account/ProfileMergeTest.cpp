#include "account/sync/ProfileMerge.h"

#include <gtest/gtest.h>

#include "base/Json.h"
#include "support/TestRuntime.h"

namespace vantor {
namespace {

using ProtectionLevels = ClientIdentityFieldMetadataAttribute::ProtectionLevels;

class ProfileMerge : public testing::Test {
protected:
    // Each side is the inside of a JSON object.
    static ClientIdentity Profile(const std::string& members) { return *ProfileFromJson("{" + members + "}"); }
    ClientIdentity Merge(const std::string& cloud, const std::string& local) {
        ClientIdentity merged = Profile(local);
        MergeProfiles(BuildClientIdentityFromCloudData(ParseJson("{" + cloud + "}"), log), merged, {}, log);
        return merged;
    }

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

TEST_F(ProfileMerge, EqualCopiesNeedNoUploadButAMissingKeyDoes) {
    ClientIdentity local = Profile(R"("ELO":900)");
    const EconomySnapshotFlags economy{true, true, true, true};
    Json items = CreateUploadDictionary(local, ProtectionLevels::Default, economy);
    MergeCloudDataInto(CreateUploadDictionary(local, ProtectionLevels::Public, economy), items, "Public", log);
    const auto differs = [&] {
        return MergeProfiles(BuildClientIdentityFromCloudData(items, log), local, economy, log).hasChanges;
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
