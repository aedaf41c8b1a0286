#include "journeys/Steps.h"

#include "match/GameController.h"

namespace vantor::test {

void ReachMenu(Player& player, const std::string& name) {
    player->Until("btnStartGame");
    if (player->Visible("InputBox")) {
        player->Type(name);
        player->Tap("InputBox/onOkClick");
    }
    if (player->Visible("MessageBoxSmall")) player->Tap("MessageBoxSmall/onOkClick");
    if (player->Visible("MessageBox")) player->Tap("MessageBox/onOkClick");
}

void PlaceBet(Player& player, const std::string& level) {
    // A finished game leaves its statistics open, and its leaderboard a little later.
    for (const char* close : {"LeaderBoard/onOkClick", "Statistics/onOkClick"}) {
        if (player->Visible(close)) player->Tap(close);
    }
    player->Tap("btnStartGame");
    player->Tap("ButtonLevel_" + level);
    player->Tap("BetWindow/DoBet");
}

void CloseGameEndWindows(World& world, Player& player) {
    world.RunFor(3.5);
    for (const char* close : {"LeaderBoard/onOkClick", "Statistics/onOkClick"}) {
        if (player->Visible(close)) player->Tap(close);
    }
}

bool AwaitMyMove(World& world, Player& player) {
    const GameController& match = *player.app().game.gameController;
    const auto isMyMove = [&] { return match.AwaitedMove().value_or(DueMove{}).isPlayerTurn; };
    const auto showsAd = [&] { return player->Visible("Interstitial/Close"); };
    while (world.RunUntil([&] { return isMyMove() || !match.IsMatchRunning() || showsAd(); })) {
        if (!showsAd()) return match.IsMatchRunning();
        player->Tap("Interstitial/Close");
    }
    throw DriverError("the player's move never came");
}

void MakeMove(Player& player) {
    if (player.app().game.gameController->AwaitedMove().value().mayEndTrick) return player->Tap("Trick1");
    for (const char* card : {"Hand0", "Hand1", "Hand2", "Hand3"}) {
        if (player->Visible(card)) return player->Tap(card);
    }
    throw DriverError("the hand is empty");
}

void PlayToTheEnd(World& world, Player& player) {
    while (AwaitMyMove(world, player)) MakeMove(player);
}

}  // namespace vantor::test
