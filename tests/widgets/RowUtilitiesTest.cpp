/*
 * Checks the helpers that fill a list row: platform icon, country flag and text. The row is built
 * once per test with its Elo label inside a hidden stack, and the helpers find their targets by
 * object name. Inputs that match nothing fall back to a neutral picture.
 */
#include <gtest/gtest.h>

#include "support/TestCanvas.h"
#include "widgets/Widgets.h"
#include "widgets/lists/CountryFlagDatabase.h"
#include "widgets/lists/CountryFlagUtility.h"
#include "widgets/lists/ListItemUtility.h"
#include "widgets/lists/PlatformIconUtility.h"

namespace vantor::widgets {
namespace {

struct RowUtilitiesTest : testing::Test, test::TestCanvas {
    ui::Block& row = ListRow({Flag(), PlatformIcons(), Stack({Label().Named("Elo")}).Hidden()}).Build(canvas.object());
};

TEST_F(RowUtilitiesTest, ShowsOnlyThePlatformsIcon) {
    PlatformIconSet icons;
    // Joins the names of all active icons, so a second visible icon or none at all fails the
    // comparison as well.
    const auto shownFor = [&](std::string_view platform) {
        PlatformIconUtility::SetPlatformIcon(&row, platform, icons);
        std::string shown;
        for (const auto& icon : row.object().Find("PlatformIcons")->Children())
            shown += icon->IsActiveSelf() ? icon->Name() : "";
        return shown;
    };
    // Renaming hides the icon from the lookup, which then falls back to the general one. The name
    // has to be restored before the table below, whose first case needs it.
    row.object().Find("PlatformIconAndroid")->SetName("Unused");
    EXPECT_EQ(shownFor("Android"), "PlatformIcon");
    row.object().Find("Unused")->SetName("PlatformIconAndroid");

    // Text that names two platforms has a fixed winner: "web on an iPad" gives the iOS icon, not
    // the web one.
    const std::pair<const char*, const char*> cases[] = {
        {"Android", "PlatformIconAndroid"},
        {"WebGLPlayer", "PlatformIconWeb"},
        {"IPhonePlayer", "PlatformIconIOs"},
        {"OSXPlayer", "PlatformIconMacOs"},
        {" WindowsPlayer ", "PlatformIconWindows"},
        {"web on an iPad", "PlatformIconIOs"},
        {"LinuxPlayer", "PlatformIcon"},
        {"", "PlatformIcon"},
    };
    for (const auto& [platform, icon] : cases) EXPECT_EQ(shownFor(platform), icon) << platform;
}

TEST_F(RowUtilitiesTest, ShowsTheLocalesFlagOrTheNeutralOne) {
    // Filled by the first call and passed back in by the later ones.
    ui::Block* flag = nullptr;
    const std::string neutral = CountryFlagUtility::kNeutralFlag;
    // Only a two-letter region picks a flag: "zh-Hans-CN" skips the script and gives cn, while
    // "sr-Latn", "es-419" and "de" have none. "xx-QQ" is well formed but has no image, and stands
    // twice for the load count below.
    const std::pair<const char*, std::string> cases[] = {
        {"pt_BR", "Flags/png/br.png"},
        {"de", neutral},
        {"pt-BR", "Flags/png/br.png"},
        {"sr-Latn", neutral},
        {"zh-Hans-CN", "Flags/png/cn.png"},
        {"es-419", neutral},
        {"xx-QQ", neutral},
        {"xx-QQ", neutral},
        {"a-..", neutral},
        {"", neutral},
    };
    for (const auto& [locale, image] : cases) {
        CountryFlagUtility::Of(scene).SetLocaleFlagInChildren(&row, flag, locale, "LobbyFlag");
        EXPECT_EQ(flag->Image(), image) << locale;
    }
    // A loaded flag is reused, so both spellings of pt-BR cost one load. A failed load is not
    // remembered and is tried again.
    EXPECT_EQ(log.Count("[LobbyFlag] Loading Flags/png/br"), 1);
    EXPECT_EQ(log.Count("[LobbyFlag] Loading Flags/png/qq"), 2);

    CountryFlagUtility::Of(scene).SetLocaleFlag(nullptr, "de-DE", "LobbyFlag");
    EXPECT_TRUE(log.Has("[LobbyFlag] Flag image is null."));
}

TEST_F(RowUtilitiesTest, FindsAHiddenTextAndOpensThePathToItOnRequest) {
    ui::Label* elo = nullptr;
    ListItemUtility::ResolveTextBlock(&row, elo, {"ELO", "Elo"});
    // A name that is not found leaves the label resolved before in place.
    ListItemUtility::ResolveTextBlock(&row, elo, {"Absent"});
    ASSERT_NE(elo, nullptr);

    ListItemUtility::SetText(&row, elo, "777", false);
    EXPECT_EQ(elo->Text(), "777");
    EXPECT_FALSE(elo->object().Parent()->IsActiveSelf());

    canvas.object().SetActive(false);
    // Opening the path activates the parents up to the row; the canvas above it stays as the
    // caller left it.
    ListItemUtility::SetText(&row, elo, "800", true);
    EXPECT_TRUE(elo->object().Parent()->IsActiveSelf());
    EXPECT_FALSE(canvas.object().IsActiveSelf());
}

TEST(CountryFlagDatabaseTest, TheLastUsableEntryOfACodeCounts) {
    CountryFlagDatabase database;
    // Codes ignore case and the later entry wins, but one without an image is skipped: "De" does
    // not erase "new".
    database.Flags = {{"de", "old"}, {"DE", "new"}, {"De", ""}, {" ", "blank"}};
    EXPECT_EQ(database.GetFlag("dE"), "new");
    EXPECT_FALSE(database.GetFlag(" "));
    // The first lookup has already fixed the table, so an entry added afterwards is not found.
    database.Flags.push_back({"fr", "late"});
    EXPECT_FALSE(database.GetFlag("fr"));
}

}  // namespace
}  // namespace vantor::widgets
