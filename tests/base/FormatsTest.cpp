#include <gtest/gtest.h>

#include "base/Crypto.h"
#include "base/Json.h"
#include "base/Numbers.h"
#include "base/Text.h"
#include "base/TimeFormat.h"

namespace vantor {
namespace {

enum class Kind { Small, Large };
struct Inner {
    float rate = 0.04F;
};
VANTOR_RECORD(Inner, rate)
struct Outer {
    std::string zeta = "z";
    int alpha = 7;
    Kind kind = Kind::Large;
    std::vector<Inner> list{{}};
    std::optional<int> maybe;
    std::map<std::string, bool> flags;
};
VANTOR_RECORD(Outer, zeta, alpha, kind, list, maybe, flags)

TEST(JsonTest, RecordsKeepTheirOrderAndTheirDefaults) {
    EXPECT_EQ(DumpJson(ToJson(Outer())),
              R"({"zeta":"z","alpha":7,"kind":1,"list":[{"rate":0.04}],"maybe":null,"flags":{}})");
    const auto read = FromJson<Outer>(ParseJson(R"({"zeta":null,"maybe":3.0,"flags":{"a":true},"unknown":"[[["})", 2));
    EXPECT_EQ(read.zeta, "z");
    EXPECT_EQ(read.alpha, 7);
    EXPECT_EQ(read.maybe, 3);
    EXPECT_TRUE(read.flags.at("a"));
}

TEST(JsonTest, BadInputIsAJsonError) {
    for (const std::string text : {"", "{", "[]", R"({"alpha":"7"})", R"({"alpha":3000000000})", R"({"alpha":1e300})",
                                   R"({"alpha":0.5})", R"({"list":[{"rate":1e99}]})", R"({"alpha":1e999})"}) {
        EXPECT_THROW(FromJson<Outer>(ParseJson(text)), JsonError) << text;
    }
    EXPECT_THROW(ParseJson(std::string(100000, '[') + std::string(100000, ']')), JsonError);
}

TEST(CryptoTest, MatchesKnownValuesAndRejectsDamage) {
    EXPECT_EQ(ToHex(Sha1("abc")), "a9993e364706816aba3e25717850c26c9cd0d89d");
    EXPECT_EQ(ToBase64("any carnal pleas"), "YW55IGNhcm5hbCBwbGVhcw==");
    EXPECT_EQ(FromBase64("YW55IGNhcm5h\nbCBwbGVhcw=="), "any carnal pleas");
    for (const char* text : {"YW5", "Y=55", "YW5*", "====", "YW55----"}) EXPECT_FALSE(FromBase64(text)) << text;

    const std::string key(32, 'k'), iv(16, 'i');
    const std::string cipher = AesEncrypt("secret", key, iv);
    EXPECT_EQ(AesDecrypt(cipher, key, iv), "secret");
    EXPECT_THROW(AesDecrypt(cipher.substr(1), key, iv), CryptoError);
    EXPECT_THROW(AesEncrypt("secret", "short", iv), CryptoError);
}

TEST(NumbersTest, RoundsTiesToEvenAndParsesStrictly) {
    EXPECT_EQ(RoundToEven(772.5), 772);
    EXPECT_EQ(RoundToEven(773.5), 774);
    EXPECT_EQ(RoundToEven(-1e30), INT32_MIN);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "1.0", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(TimeFormatTest, WritesAndReadsTheRoundTripForm) {
    const UtcTime time = FromUnixSeconds(1738324800) + Ticks(1234567);
    EXPECT_EQ(FormatRoundTrip(time), "2025-01-31T12:00:00.1234567Z");
    EXPECT_EQ(FormatTime(time, "yyyyMMdd_HHmmss.fff"), "20250131_120000.123");
    EXPECT_EQ(ParseIso8601("2025-01-31T13:30:00.123456789+01:30"), time);
    for (const char* text : {"", "2025-02-30", "2025-01-31T24:00", "2025-01-31T12:00:00Zx"}) {
        EXPECT_FALSE(ParseIso8601(text)) << text;
    }
}

TEST(TextTest, CountsCharactersAndSurvivesInvalidUtf8) {
    EXPECT_EQ(FirstCodePoints("ä♥😀x", 3), "ä♥😀");
    std::string repaired;
    for (std::string_view rest = "😀\xC0\x80\xE2\x99"; !rest.empty();) AppendCodePoint(repaired, TakeCodePoint(rest));
    EXPECT_EQ(repaired, "😀\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace vantor
