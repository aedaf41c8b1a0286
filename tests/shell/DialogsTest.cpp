/*
 * Plays through the dialogs as a player would: a driver taps and types into named widgets, then
 * the tests compare the text on show with the events raised and the profile stored. Replaced ports
 * and failing file writes supply the conditions. The fixture has already dismissed the rules box
 * once, so each test starts from the menu.
 */
#include "shell/ScreenFixture.h"
#include "shell/dialogs/BetWindowController.h"
#include "shell/dialogs/PlayerInputController.h"
#include "shell/dialogs/ProgressBarController.h"

namespace vantor {
namespace {

using DialogsTest = test::ScreenFixture;

// The largest bet is nine tenths of the balance, rounded down, and the window opens on half of
// that, raised to 7 where the maximum allows it. A balance of 12 gives a maximum of 10, whose
// half, 5, becomes 7; a balance of 7 gives 6 and opens on 3. The slider row lands midway between 7
// and 699, at 353.
TEST_F(DialogsTest, TheBetThatIsPlacedIsTheOneShown) {
    const struct {
        std::int64_t balance;
        const char* button;
        int bet;
    } cases[] = {
        {1000, nullptr, 450},
        {1000, "SetMaxAmount", 900},
        {1000, "SetMinAmount", 7},
        {12, nullptr, 7},
        {12, "SetMaxAmount", 10},
        {7, nullptr, 3},
        {5, "SetMinAmount", 0},
        {-1, nullptr, 0},
        {-500, "SetMaxAmount", 0},
        {777, "goldSLider", 353},
        {9'999'999, nullptr, 4'499'999},
    };
    const auto bets = Record<int>(betPlaced);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.balance);
        // Set before Open, so that the window opens on this row's balance.
        ui.ports.goldBalance = [&c] { return c.balance; };
        ui.screen.BetWindow->Open();
        if (c.button) player.Tap(c.button);
        EXPECT_EQ(player.Text("betGoldAmount"), std::to_string(c.bet));
        player.Tap("BetWindow/DoBet");
        EXPECT_EQ(bets->back(), c.bet);
        EXPECT_FALSE(player.Visible("BetWindow"));
    }
}

TEST_F(DialogsTest, ARefusedNameIsCleanedAndAnAcceptedOneStored) {
    const auto names = Record<std::string>(nameSet);
    ui.ShowUserInput();
    // Cleaning drops characters that are not allowed and cuts to 24. A name that cleaning changes
    // is refused even if the result would be valid, as with the eight characters of "Jrgb1234";
    // "sixsix" needs no cleaning and is merely one too short.
    const std::pair<std::string, std::string> refused[] = {{"my name", "myname"},
                                                           {"sixsix", "sixsix"},
                                                           {"Jörg<b>1234", "Jrgb1234"},
                                                           {std::string(25, 'a'), std::string(24, 'a')}};
    for (const auto& [typed, cleaned] : refused) {
        player.Type(typed);
        player.Tap("InputBox/onOkClick");
        EXPECT_EQ(player.Text("NameInput"), cleaned);
    }
    EXPECT_TRUE(names->empty());
    EXPECT_FALSE(profile.Identity().HasChangedPlayerName);

    EXPECT_EQ(player.Text("InputRules"), "7 to 24 characters: letters A to Z, digits, _ and -");
    const std::string longest(24, 'Z');
    player.Type(longest);
    player.Tap("InputBox/onOkClick");
    EXPECT_EQ(*names, std::vector{longest});
    EXPECT_EQ(profile.CurrentPlayerName(), longest);
    EXPECT_FALSE(player.Visible("InputBox"));
}

TEST_F(DialogsTest, AFullDiskDoesNotTrapThePlayerInTheNameDialog) {
    ui.ShowUserInput(true, false);
    files.failWrites = true;
    player.Type("Seven_77");
    player.Tap("InputBox/onOkClick");
    EXPECT_FALSE(player.Visible("InputBox"));
    EXPECT_TRUE(log.Has("The new name could not be saved"));
}

TEST_F(DialogsTest, TheProgressBarReadsPercentagesAndKeepsErrors) {
    ProgressBarController& bar = *ui.screen.DebugProgressBar;
    // The steps build on each other. A failure, a text without a number and an empty one leave the
    // progress alone; otherwise the first percentage counts, may go backwards and is capped at 1.
    const std::pair<std::string, float> steps[] = {{"55% Working", 0.55F}, {"90% FAILED <b>badly", 0.55F},
                                                   {"% nothing", 0.55F},   {"at 12.5% of 80%", 0.125F},
                                                   {"250% Done", 1},       {"", 1}};
    for (const auto& [text, progress] : steps) {
        bar.printDebugInfo(nullptr, text);
        EXPECT_FLOAT_EQ(bar.Progress(), progress) << text;
    }
    // The latest text stands first, while the failure stays below it with its markup shown
    // literally.
    EXPECT_EQ(scene.Find("messageTextBlock")->Get<ui::Label>()->PlainText(), "250% Done\n90% FAILED <b>badly");
}

TEST_F(DialogsTest, TheRulesTellTheGameThatIsPlayed) {
    player.Tap("btnRules");
    const std::string rules = player.Text("MessageBox/Message");
    for (const char* piece : {"Dealing & Draw:", "Leading a trick:", "Playing to the trick:", "How a trick is won:",
                              "Scoring:", "You are not obliged to follow suit – play any card you like.",
                              "Sevens are always trump", "(4aL)", "(16er)", "(24er)", "led value or a seven",
                              "tapping the cards on the table", "bad move", "7 game points and a lead of 2"}) {
        EXPECT_TRUE(Contains(rules, piece)) << piece;
    }
    EXPECT_FALSE(Contains(rules, "trick suit"));
    EXPECT_FALSE(Contains(rules, "<"));
}

}  // namespace
}  // namespace vantor
