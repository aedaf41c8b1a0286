/*
 * Pins the conversions between text and values: JSON, hashes, Base64, AES, numbers, times and
 * UTF-8. Accepted input stands beside refused input, and refusal takes two forms: the JSON and AES
 * calls throw, while the Base64, number and time parsers return an empty result. Inner and Outer,
 * registered with VANTOR_RECORD, carry the record tests, and the JSON reader is also compared with
 * the library's parser on the same texts.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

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
    // Declared before alpha so that a writer that sorted its keys would fail the order test.
    std::string zeta = "z";
    int alpha = 7;
    Kind kind = Kind::Large;
    // The inner braces make one default Inner, not an empty list.
    std::vector<Inner> list{{}};
    std::optional<int> maybe;
    std::map<std::string, bool> flags;
};
VANTOR_RECORD(Outer, zeta, alpha, kind, list, maybe, flags)

TEST(JsonTest, RecordsKeepTheirOrderAndTheirDefaults) {
    EXPECT_EQ(DumpJson(ToJson(Outer())),
              R"({"zeta":"z","alpha":7,"kind":1,"list":[{"rate":0.04}],"maybe":null,"flags":{}})");
    // A null leaves zeta at its default, as absence does for alpha. 3.0 passes as an integer
    // because it has no fraction, and the unknown key is skipped.
    const auto read = FromJson<Outer>(ParseJson(R"({"zeta":null,"maybe":3.0,"flags":{"a":true},"unknown":"[[["})", 2));
    EXPECT_EQ(read.zeta, "z");
    EXPECT_EQ(read.alpha, 7);
    EXPECT_EQ(read.maybe, 3);
    EXPECT_TRUE(read.flags.at("a"));
}

TEST(JsonTest, BadInputIsAJsonError) {
    // Some of these are valid JSON that does not fit the record: 3000000000 is above the int
    // maximum of 2147483647, and 1e99 fits a double but not a float.
    for (const std::string text : {"", "{", "[]", R"({"alpha":"7"})", R"({"alpha":3000000000})", R"({"alpha":1e300})",
                                   R"({"alpha":0.5})", R"({"list":[{"rate":1e99}]})", R"({"alpha":1e999})"}) {
        EXPECT_THROW(FromJson<Outer>(ParseJson(text)), JsonError) << text;
    }
    EXPECT_THROW(ParseJson(std::string(100000, '[') + std::string(100000, ']')), JsonError);
}

// Each value but the outermost is a member: an empty array or a zero costs more to read than its bytes say.
TEST(JsonTest, EveryElementCountsTowardTheMembers) {
    // In the fourth text the members are 0, the inner array, its 1 and 2, the object and its empty
    // array, which makes 6. In the last, both values of the repeated key count, though only one
    // can stay.
    const struct {
        const char* text;
        std::size_t members;
    } cases[] = {
        {"0", 0}, {"[]", 0}, {"[[],[]]", 2}, {R"([0,[1,2],{"a":[]}])", 6}, {R"({"a":1,"a":[2]})", 3},
    };
    for (const auto& [text, expected] : cases) {
        // Starts at a value no case expects, so a count that is never written fails even where 0
        // is right.
        std::size_t members = SIZE_MAX;
        ParseJson(text, JsonLimits{}, &members);
        EXPECT_EQ(members, expected) << text;
        EXPECT_NO_THROW(ParseJson(text, JsonLimits{.members = expected})) << text;
        // The limit is inclusive: the exact count passes and one less throws. For 0 the
        // subtraction would wrap round to the largest value.
        if (expected > 0) EXPECT_THROW(ParseJson(text, JsonLimits{.members = expected - 1}), JsonError) << text;
    }
}

// The reader is our own, for speed; the library's reads the same texts into the same values, or refuses them too.
TEST(JsonTest, ReadsWhatTheLibraryReads) {
    std::string wide = "{";
    for (int i = 0; i < 40; ++i) wide += fmt::format(R"("k{}":{},)", i, i);
    // Repeats an early and the last of the 40 keys: the later value must win, and the size must
    // stay 40.
    wide += R"("k3":"again","k39":[]})";
    const std::string texts[] = {
        R"( {"a" : [1, -2, 1.5, 0, -0, 1E2, 2e-3, 18446744073709551615, 18446744073709551616, -9223372036854775808,
             -9223372036854775809, 1e-400, -1e-400, 10e-330, 0.000001e-310], "b": {}, "c": [], "d": null} )",
        R"({"x":1,"y":{"z":true},"x":false})",
        wide,
        R"(["\u00e9\ud83d\ude00\n\"\\\/\b\f\r\t", "é日本😀", "\u0000"])",
        "true",
        // Refused by both.
        "",
        " ",
        R"({"a":1,})",
        "[1,]",
        "01",
        "1.",
        "-",
        ".5",
        "+1",
        "1e",
        "tru",
        "nul",
        "[1] x",
        R"({"a" 1})",
        R"({a:1})",
        R"(["\ud800"])",
        R"(["\udc00x"])",
        R"(["\ud800\u0041"])",
        R"(["\x"])",
        R"(["\u12G4"])",
        "[\"\xc0\xaf\"]",
        "[\"\xed\xa0\x80\"]",
        "[\"\xf4\x90\x80\x80\"]",
        "[\"\xe2\x82\"]",
        "[\"a\x01\"]",
        "[\"abc",
        "1e999",
        "[-1e999]",
    };
    const std::function<bool(const Json&, const Json&)> same = [&](const Json& a, const Json& b) {
        // The library calls 1 and 1.0 equal, so the types are compared too, and the recursion
        // repeats that check for nested values.
        if (a.type() != b.type() || a != b) return false;
        if (a.is_object()) {
            // Both iterators can advance together because the comparison above has already shown
            // the sizes to be equal.
            for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
                if (i.key() != j.key() || !same(i.value(), j.value())) return false;
            }
        }
        if (a.is_array()) {
            for (std::size_t i = 0; i < a.size(); ++i) {
                if (!same(a[i], b[i])) return false;
            }
        }
        return true;
    };
    for (const std::string& text : texts) {
        std::optional<Json> expected;
        try {
            expected = Json::parse(text);
        } catch (const Json::exception&) {
        }
        if (expected) {
            EXPECT_TRUE(same(ParseJson(text), *expected)) << text;
        } else {
            EXPECT_THROW(ParseJson(text), JsonError) << text;
        }
    }
    EXPECT_EQ(ParseJson(wide)["k3"], "again");
    EXPECT_EQ(ParseJson(wide).size(), 40U);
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
    // AES takes keys of 16, 24 or 32 bytes; this one has 5.
    EXPECT_THROW(AesEncrypt("secret", "short", iv), CryptoError);
}

TEST(NumbersTest, RoundsTiesToEvenAndParsesStrictly) {
    EXPECT_EQ(RoundToEven(772.5), 772);
    EXPECT_EQ(RoundToEven(773.5), 774);
    // Out of range values stop at the nearest int, where a plain cast would be undefined.
    EXPECT_EQ(RoundToEven(-1e30), INT32_MIN);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    for (const char* text : {"", "1x", "1.0", "+-1", "99999999999"}) EXPECT_FALSE(ParseInt(text)) << text;
    EXPECT_FALSE(ParseFloat("nan"));
}

TEST(TimeFormatTest, WritesAndReadsTheRoundTripForm) {
    // The fraction is counted in units of 100 nanoseconds, so 1234567 of them are 0.1234567
    // seconds.
    const UtcTime time = FromUnixSeconds(1738324800) + Ticks(1234567);
    EXPECT_EQ(FormatRoundTrip(time), "2025-01-31T12:00:00.1234567Z");
    EXPECT_EQ(FormatTime(time, "yyyyMMdd_HHmmss.fff"), "20250131_120000.123");
    // 13:30 at an offset of +01:30 is 12:00 UTC. Digits past the seventh are cut, not rounded, or
    // the last one would become 8.
    EXPECT_EQ(ParseIso8601("2025-01-31T13:30:00.123456789+01:30"), time);
    for (const char* text : {"", "2025-02-30", "2025-01-31T24:00", "2025-01-31T12:00:00Zx"}) {
        EXPECT_FALSE(ParseIso8601(text)) << text;
    }
}

TEST(TextTest, CountsCharactersAndSurvivesInvalidUtf8) {
    EXPECT_EQ(FirstCodePoints("ä♥😀x", 3), "ä♥😀");
    std::string repaired;
    // TakeCodePoint must shorten rest even on a bad byte, or this loop would not end. Each of the
    // four bad bytes becomes one U+FFFD, also the last two, which begin a sequence that is cut
    // short.
    for (std::string_view rest = "😀\xC0\x80\xE2\x99"; !rest.empty();) AppendCodePoint(repaired, TakeCodePoint(rest));
    EXPECT_EQ(repaired, "😀\uFFFD\uFFFD\uFFFD\uFFFD");
}

}  // namespace
}  // namespace vantor
