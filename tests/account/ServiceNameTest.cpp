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
    for (const auto& [encoded, clean, locale] : cases) {
        EXPECT_EQ(DecodeServicePlayerName(encoded), clean);
        EXPECT_EQ(ExtractLocaleFromServicePlayerName(encoded), locale);
    }
    EXPECT_EQ(EncodeServicePlayerName("Anna|loc=fr#12", " "), "Anna");
}

using NameUpdate = AccountTest;

// What the player typed is what everybody sees: only a locale that leaves no room for it is cut.
TEST_F(NameUpdate, SendsTheNameWholeBesideTheLocale) {
    const struct {
        std::string name, deviceLocale, clean, locale;
    } cases[] = {
        {"Anna_Berg", "de_AT", "Anna_Berg", "de-AT"},
        {"Tom_Jerry#Cat", "iv", "Tom_Jerry", "Unknown"},
        {std::string(24, 'a'), "zh-Hans-CN", std::string(24, 'a'), "zh-Hans-CN"},
        {std::string(38, 'a'), "de-AT", std::string(24, 'a'), "de-AT"},
        {"Anna_Berg", "en_US.UTF-8", "Anna_Berg", "en-USUTF-8"},
        {"Anna_Berg", std::string(36, 'x'), "Anna_Berg", std::string(26, 'x')},
    };
    GameRun& run = Launch().Finish();
    for (const auto& [name, deviceLocale, clean, locale] : cases) {
        phone.device.facts.locale = deviceLocale;
        run.authenticator.SetServicePlayerName(name);
        RunFor(1);

        EXPECT_EQ(StripServicePlayerNameDiscriminator(run.client.services.authentication.PlayerName()),
                  clean + "|loc=" + locale);
        EXPECT_EQ(run.authenticator.ServicePlayerName(), clean);
        EXPECT_EQ(run.Cloud(cloud::AccessClass::Public).at("playerName"), clean);
    }
}

TEST_F(NameUpdate, ThatCannotBeMadeKeepsTheOldName) {
    GameRun& run = Launch();
    run.authenticator.SetServicePlayerName("Early");
    EXPECT_TRUE(log.Has("❗ Cannot update player name: not signed in."));

    const std::string name = run.Finish().authenticator.ServicePlayerName();
    run.authenticator.SetServicePlayerName(" ");
    EXPECT_TRUE(log.Has("❗ Player name is empty."));

    for (const char* broken : {"Anna", "Jörg_Berg", "two\nlines"}) {
        run.authenticator.SetServicePlayerName(broken);
        RunFor(1);
        EXPECT_TRUE(log.Has("breaks the name rule (7 to 24 characters"));
        EXPECT_EQ(run.authenticator.ServicePlayerName(), name);
    }

    run.client.Fail("auth.updateName");
    run.authenticator.SetServicePlayerName("Refused");
    RunFor(1);
    EXPECT_TRUE(log.Has("❌ Failed to update player name: "));
    EXPECT_EQ(run.authenticator.ServicePlayerName(), name);
}

}  // namespace
}  // namespace vantor::test
