/*
 * Checks how a service name of the form `name|loc=locale#discriminator` is taken apart, and how a
 * new name is fitted to it and sent. The first test calls the free functions directly. The others
 * set names through the authenticator of a launched game, run it for a while because the update is
 * asynchronous, and compare what the service, the authenticator and the public cloud keys then
 * hold.
 */
#include "account/ServiceName.h"

#include "support/AccountFixture.h"

namespace vantor::test {
namespace {

TEST(ServiceNameForm, IsTakenApartAtItsLastMarks) {
    const struct {
        const char *encoded, *clean, *locale;
    } cases[] = {
        {"Anna|loc=de-AT#1234", "Anna", "de-AT"},
        {"Anna#1234", "Anna", ""},
        {"Anna|loc=", "Anna", ""},
        {"Anna", "Anna", ""},
        {"A#B|loc=x|loc=fr#1", "A#B|loc=x", "fr"},
        {"  ", "  ", ""},
    };
    // Both marks are sought from the end: "A#B|loc=x|loc=fr#1" first loses "#1", then splits at
    // the second "|loc=", so earlier marks stay in the name.
    for (const auto& [encoded, clean, locale] : cases) {
        EXPECT_EQ(DecodeServicePlayerName(encoded), clean);
        EXPECT_EQ(ExtractLocaleFromServicePlayerName(encoded), locale);
    }
    // Encoding drops the suffix that the name already carries, and a blank locale adds no new one.
    EXPECT_EQ(EncodeServicePlayerName("Anna|loc=fr#12", " "), "Anna");
}

using NameUpdate = AccountTest;

// A name and a locale too long together lose the end of the name, and keep the locale; only a name that would
// then be shorter than the name rule allows stays at the shortest, beside as much of the locale as fits.
TEST_F(NameUpdate, CutsTheNameBesideALocaleThatLeavesNoRoomForIt) {
    const std::string longest(24, 'W');
    // The warnings name the length that the clean name and the locale are cut to; 0 for none.
    const struct {
        // The whole may have 40 characters and "|loc=" takes 5, which leaves 35. A name of 24
        // beside a locale of 14 is cut to 35 - 14 = 21; beside one of 30 it stops at 7, and the
        // locale gets the other 28. The cut from 38 to 24 gives no warning, as it comes from the
        // name rule and not from the locale.
        std::string name, deviceLocale, clean, locale;
        int nameCut, localeCut;
    } cases[] = {
        {"Anna_Berg", "de_AT", "Anna_Berg", "de-AT", 0, 0},
        {"Tom_Jerry#Cat", "iv", "Tom_Jerry", "Unknown", 0, 0},
        {longest, "zh-Hans-CN", longest, "zh-Hans-CN", 0, 0},
        {std::string(38, 'a'), "de-AT", std::string(24, 'a'), "de-AT", 0, 0},
        {"Anna_Berg", "en_US.UTF-8", "Anna_Berg", "en-USUTF-8", 0, 0},
        {longest, std::string(14, 'x'), std::string(21, 'W'), std::string(14, 'x'), 21, 0},
        {longest, std::string(28, 'y'), std::string(7, 'W'), std::string(28, 'y'), 7, 0},
        {longest, std::string(30, 'z'), std::string(7, 'W'), std::string(28, 'z'), 7, 28},
        {"Anna_Berg", std::string(36, 'x'), "Anna_Be", std::string(28, 'x'), 7, 28},
    };
    GameRun& run = Launch().Finish();
    for (const auto& [name, deviceLocale, clean, locale, nameCut, localeCut] : cases) {
        SCOPED_TRACE(name + " " + deviceLocale);
        // The log grows over all rows and the last two expect the same texts, so each row compares
        // counts before and after.
        const auto cuts = [&] {
            return std::pair(
                log.Count("❗ Player name is too long after adding locale suffix. Truncating clean name to " +
                          std::to_string(nameCut) + " chars."),
                log.Count("❗ The locale is too long beside the shortest player name. Cutting it to " +
                          std::to_string(localeCut) + " chars."));
        };
        const auto before = cuts();
        phone.device.facts.locale = deviceLocale;
        run.authenticator.SetServicePlayerName(name);
        RunFor(1);

        // The service appends its own discriminator, which is not part of the 40 characters.
        const std::string sent = StripServicePlayerNameDiscriminator(run.client.services.authentication.PlayerName());
        EXPECT_EQ(sent, clean + "|loc=" + locale);
        EXPECT_LE(sent.size(), 40u);
        EXPECT_EQ(run.authenticator.ServicePlayerName(), clean);
        EXPECT_EQ(run.Cloud(cloud::AccessClass::Public).at("playerName"), clean);
        EXPECT_EQ(cuts(), std::pair(before.first + (nameCut > 0), before.second + (localeCut > 0)));
    }
}

TEST_F(NameUpdate, ThatCannotBeMadeKeepsTheOldName) {
    GameRun& run = Launch();
    run.authenticator.SetServicePlayerName("Early");
    EXPECT_TRUE(log.Has("❗ Cannot update player name: not signed in."));

    const std::string name = run.Finish().authenticator.ServicePlayerName();
    run.authenticator.SetServicePlayerName(" ");
    EXPECT_TRUE(log.Has("❗ Player name is empty."));

    // The first is too short with 4 characters; the other two have a fitting length and fail for a
    // character in them.
    for (const char* broken : {"Anna", "Jörg_Berg", "two\nlines"}) {
        run.authenticator.SetServicePlayerName(broken);
        RunFor(1);
        EXPECT_TRUE(log.Has("breaks the name rule (7 to 24 characters"));
        EXPECT_EQ(run.authenticator.ServicePlayerName(), name);
    }

    run.client.Fail("auth.updateName");
    // Seven characters satisfy the name rule, so this name gets as far as the refused call.
    run.authenticator.SetServicePlayerName("Refused");
    RunFor(1);
    EXPECT_TRUE(log.Has("❌ Failed to update player name: "));
    EXPECT_EQ(run.authenticator.ServicePlayerName(), name);
}

}  // namespace
}  // namespace vantor::test
