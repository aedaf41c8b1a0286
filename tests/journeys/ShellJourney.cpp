/*
 * Plays the game the way a player does: widgets are tapped and read by name, while a simulated
 * world supplies the clock, the server and the device. Each test builds its own World, adds one
 * player and brings her to the menu or straight to the message under test, so the tests share no
 * state. The two helpers read the table from the visible widgets, one to compare it across a
 * restart, the other to pick a losing card on purpose. Where the screen alone doesn't settle a
 * question, the tests look into the app's model, the log or the device.
 */
#include <gtest/gtest.h>

#include "base/Text.h"
#include "journeys/Steps.h"
#include "match/GameController.h"

namespace vantor::test {
namespace {

// Hidden places add nothing, so equal strings mean the same visible cards in the same order, not
// necessarily in the same places.
std::string Cards(Player& player) {
    std::string cards;
    for (const char* place : {"Hand0", "Hand1", "Hand2", "Hand3", "Trick0", "Trick1"}) {
        if (player->Visible(place)) cards += player->Text(place) + ", ";
    }
    return cards;
}

// A card of the hand that is neither a seven nor of the led value.
std::optional<std::string> CardThatDoesNotBeat(Player& player) {
    // The value is the last word of the card's text, so a text ending in " seven" gives "seven".
    const auto valueOf = [&](const char* place) { return Split(player->Text(place), ' ').back(); };
    for (const char* place : {"Hand0", "Hand1", "Hand2", "Hand3"}) {
        // Returns the place, ready to be tapped, and not the card. Trick0 is read without a
        // visibility check, so the answer means something only while a led card lies there.
        if (player->Visible(place) && valueOf(place) != "seven" && valueOf(place) != valueOf("Trick0")) return place;
    }
    return std::nullopt;
}

TEST(ShellJourney, ANewcomerTapsFromTheFirstLaunchThroughAWholeGameBackToTheMenu) {
    World world;
    Player& anna = world.AddPlayer();
    EXPECT_TRUE(anna->Visible("InfoLoadingFromServer"));
    anna->Until("InputBox");
    EXPECT_FALSE(anna->Visible("InfoLoadingFromServer"));
    EXPECT_FALSE(anna->Visible("btnCancel"));
    EXPECT_FALSE(anna->CanTap("MessageBox/onOkClick"));
    EXPECT_EQ(anna->Text("MessageBox/Title"), "Rules");
    ReachMenu(anna, "Anna_Banana");
    anna->Until("PlayerName", "Anna_Banana", 5);

    PlaceBet(anna, "Normal");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    EXPECT_EQ(anna->Text("OpponentELO"), "ELO: 1554");
    EXPECT_TRUE(anna->CanTap("btnHint"));
    EXPECT_FALSE(anna->Visible("btnStartGame"));
    EXPECT_FALSE(anna->Visible("btnExitGame"));
    PlayToTheEnd(world, anna);

    const GameModel& model = anna.app().model;
    // Either side may have won, so the higher score is tested, and as a lower bound because it may
    // pass seven.
    EXPECT_GE(std::max(model.Player.GamePoints, model.Opponent.GamePoints), 7);
    EXPECT_EQ(anna->Text("OponentGamepoints"), std::to_string(model.Opponent.GamePoints));
    EXPECT_EQ(anna->Text("PlayerELO"), "ELO: " + std::to_string(model.Player.ELO));
    EXPECT_TRUE(anna->Visible("btnStartGame"));
    EXPECT_EQ(anna.log.Text(LogLevel::Error), "");
}

TEST(ShellJourney, AGameLeftInMidTrickIsOfferedAgainAndGoesOnOnATurnedScreen) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    PlaceBet(anna, "Hard");
    while (AwaitMyMove(world, anna) && !anna->Visible("Trick1")) MakeMove(anna);
    // The loop normally stops on her move with a second trick card on the table, so this snapshot
    // holds the open trick as well as the hand.
    const std::string cards = Cards(anna);

    anna.Restart();
    anna->Resize({1280, 720});
    anna->Until("btnStartGame");
    EXPECT_FALSE(anna->Visible("InputBox"));
    ReachMenu(anna);
    anna->Tap("btnStartGame");
    // Only the level with the interrupted game carries a status label.
    EXPECT_TRUE(anna->Visible("ButtonLevel_Hard/statusLabel"));
    EXPECT_FALSE(anna->Visible("ButtonLevel_Normal/statusLabel"));
    anna->Tap("ButtonLevel_Hard");
    anna->Tap("BetWindow/DoBet");
    anna->Tap("OnResumeClicked");

    ASSERT_TRUE(AwaitMyMove(world, anna));
    EXPECT_EQ(Cards(anna), cards);
    EXPECT_TRUE(anna->Visible("btnHint"));
    anna->Wait(1);
    MakeMove(anna);
    anna->Until("InfoBox", "the trick", 5);
}

TEST(ShellJourney, AtExtremeATimeUpAndABadMoveEachLoseTheRound) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    PlaceBet(anna, "Extreme");
    ASSERT_TRUE(AwaitMyMove(world, anna));
    EXPECT_FALSE(anna->Visible("btnHint"));
    // A move at Extreme has seven seconds. After 6.1 of them 0.9 remain, shown rounded up as 1,
    // and the round is not lost yet.
    anna->Wait(6.1);
    EXPECT_EQ(anna->Text("FlyingText"), "1");
    EXPECT_EQ(anna->Text("InfoBox"), "Your Turn");
    anna->Until("InfoBox", "You lost by Time Up", 10);
    EXPECT_EQ(anna->Text("PlayerTimeUpFails"), "Time Ups 1");
    EXPECT_EQ(anna->Text("OponentGamepoints"), "1");

    // In the loop below, AwaitedMove is dereferenced only after AwaitMyMove has reported a move
    // due. The loop goes on until she may end the trick and also holds a card that doesn't beat,
    // since laying that card is the bad move wanted here.
    const GameController& match = *anna.app().game.gameController;
    while (AwaitMyMove(world, anna) && !(match.AwaitedMove()->mayEndTrick && CardThatDoesNotBeat(anna))) MakeMove(anna);
    anna->Tap(CardThatDoesNotBeat(anna).value());
    anna->Until("InfoBox", "You lost by Bad Move", 10);
    EXPECT_EQ(anna->Text("PlayerBadMoves"), "Bad Moves 1");
    EXPECT_TRUE(anna.log.Has("Flashing"));
    // The count runs from the start of the test, so both lost rounds together account for one
    // vibration.
    EXPECT_EQ(anna.device.vibrations, 1);
    EXPECT_FALSE(anna.log.Has("No Sounds for"));
}

TEST(ShellJourney, WithoutAServerThereIsAnErrorBoxAndAGameToPlay) {
    World world;
    // Stopped before the player is added, so her very first launch already finds no server.
    world.StopServer();
    Player& anna = world.AddPlayer();
    anna->Until("MessageBoxSmall/Title", "Server Error");
    // Games played now reach the server at a later start.
    EXPECT_TRUE(Contains(anna->Text("MessageBoxSmall/Message"),
                         "You can play: your progress is kept and sent to the server later."));
    EXPECT_FALSE(Contains(anna->Text("MessageBoxSmall/Message"), "not be saved"));
    EXPECT_FALSE(anna->Visible("InputBox"));
    anna->Tap("MessageBoxSmall/onOkClick");
    EXPECT_TRUE(anna->CanTap("MessageBox/onOkClick"));
    EXPECT_EQ(anna->Text("MessageBox/Title"), "Rules");
    ReachMenu(anna);
    PlaceBet(anna, "Learn");
    for (int move = 0; move < 4 && AwaitMyMove(world, anna); ++move) MakeMove(anna);
    EXPECT_GE(anna.app().model.cardsPlayedInRoundCount, 4);

    anna->Tap("btnExitGame");
    anna->Wait(5);
    EXPECT_EQ(anna->Text("InfoBox"), "Game exited.");
    EXPECT_TRUE(anna->CanTap("btnStartGame"));
    EXPECT_FALSE(anna->Visible("GameInfo"));
}

TEST(ShellJourney, ATooOldVersionQuitsAfterSevenSecondsWhateverThePlayerDoes) {
    server::ServerOptions options;
    options.config.gameConfig.android_min_version_required = "99.0.0";
    World world(1, options);
    Player& anna = world.AddPlayer();
    anna->Until("UpdateMessageBox/Message", "is below the minimum 99.0.0.");
    // Taken once the message is up. The tap that follows must neither shorten nor lengthen the
    // wait: a quit between 6.8 and 7.2 seconds after this moment passes.
    const double shownAt = world.host.clock.Now();
    anna->Tap("UpdateMessageBox/onOkClick");
    ASSERT_TRUE(world.RunUntil([&] { return anna.app().scene.IsQuitRequested(); }, 10));
    EXPECT_NEAR(world.host.clock.Now() - shownAt, 7, 0.2);
}

TEST(ShellJourney, TheSettingsAndTheOtherMenuButtonsDoWhatTheySay) {
    World world;
    Player& anna = world.AddPlayer();
    ReachMenu(anna);
    anna->Tap("btnDiscord");
    anna->Tap("MessageBoxSmall/onOkClick");
    EXPECT_TRUE(anna.device.openedUrls.empty());

    // Until here no address was set and the button only opened a message box. The restart lets the
    // app start with the new setting.
    anna.settings.communityUrl = "https://example.org/vantor";
    anna.Restart();
    ReachMenu(anna);
    anna->Tap("btnDiscord");
    // Comparing the whole list also catches an address opened twice.
    EXPECT_EQ(anna.device.openedUrls, std::vector{anna.settings.communityUrl});

    anna->Tap("btnSettings");
    EXPECT_TRUE(anna->Text("BuildDisplayer").starts_with("Build: " + anna.device.application.version + "."));
    anna->Tap("CopyPlayerIdToClipBoard");
    EXPECT_EQ(anna.device.clipboard, "ServerID: " + anna.app().services.authentication.PlayerId());
    anna->Tap("showSysInfo");
    anna->Until("MessageBox/Message", "Screen Width: 540px", 1);
    anna->Tap("MessageBox/onOkClick");
    anna->Tap("ShowUserInput");
    anna->Type("Another-Name");
    anna->Tap("btnCancel");
    EXPECT_EQ(anna.app().identity.CurrentPlayerName(), "Anna_Banana");
    anna->Tap("ShowUserInput");
    anna->Type("Another-Name");
    anna->Tap("InputBox/onOkClick");
    anna->Until("PlayerName", "Another-Name", 5);

    anna.Restart();
    anna->Until("btnStartGame");
    // Being tappable asks more than being visible: a window opened on top would block the button.
    EXPECT_TRUE(anna->CanTap("btnStartGame")) << "from the third launch on, nothing opens by itself";
}

}  // namespace
}  // namespace vantor::test
