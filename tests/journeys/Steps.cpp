/*
 * Moves a player through the app by taps, and runs the world's virtual time between them until an
 * awaited state is reached. The match steps alternate between waiting for the player's move and
 * making it, and the waits close any interstitial that shows up. The last step also hooks the
 * player's file changes, to choose which state of the disk a killed game leaves behind.
 */
#include "journeys/Steps.h"

#include <gtest/gtest.h>

#include <map>

#include "match/GameController.h"

namespace vantor::test {

std::int64_t ServerGold(World& world, Player& player) {
    const auto task = player.app().services.economy.GetBalancesAsync();
    task.Observe();
    EXPECT_TRUE(world.RunUntil([&] { return task.IsDone(); }, 60));
    for (const auto& balance : task.Result()) {
        if (balance.currencyId == "GOLD") return balance.balance;
    }
    // Tells a missing GOLD entry from a balance of zero.
    return -1;
}

void ReachMenu(Player& player, const std::string& name) {
    player->Until("btnStartGame");
    // Each window is closed only if it shows, so the same step serves a first launch and a restart
    // that asks for no name.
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
    // Half a second more than the leaderboard's delay, so that it is open by the time it is looked
    // for.
    world.RunFor(3.5);
    for (const char* close : {"LeaderBoard/onOkClick", "Statistics/onOkClick"}) {
        if (player->Visible(close)) player->Tap(close);
    }
}

bool AwaitMyMove(World& world, Player& player) {
    const GameController& match = *player.app().game.gameController;
    const auto isMyMove = [&] { return match.AwaitedMove().value_or(DueMove{}).isPlayerTurn; };
    const auto showsAd = [&] { return player->Visible("Interstitial/Close"); };
    // Three things end the wait: the player's move, the end of the match, or an ad. An ad is
    // closed and the wait begins anew. A wait that runs out of time leaves the loop and throws, so
    // a stalled match is not mistaken for a finished one.
    while (world.RunUntil([&] { return isMyMove() || !match.IsMatchRunning() || showsAd(); })) {
        if (!showsAd()) return match.IsMatchRunning();
        player->Tap("Interstitial/Close");
    }
    throw DriverError("the player's move never came");
}

void MakeMove(Player& player) {
    // `value()` throws when no move is awaited, so call this only after AwaitMyMove has returned
    // true.
    if (player.app().game.gameController->AwaitedMove().value().mayEndTrick) return player->Tap("Trick1");
    for (const char* card : {"Hand0", "Hand1", "Hand2", "Hand3"}) {
        if (player->Visible(card)) return player->Tap(card);
    }
    throw DriverError("the hand is empty");
}

void PlayToTheEnd(World& world, Player& player) {
    while (AwaitMyMove(world, player)) MakeMove(player);
}

void AwaitTheEnd(World& world, Player& player) {
    const GameController& match = *player.app().game.gameController;
    const auto endsOrShowsAd = [&] { return !match.IsMatchRunning() || player->Visible("Interstitial/Close"); };
    while (world.RunUntil(endsOrShowsAd) && match.IsMatchRunning()) player->Tap("Interstitial/Close");
    // The loop taps only while the match runs, so an ad that shows at its end is still open here.
    if (player->Visible("Interstitial/Close")) player->Tap("Interstitial/Close");
}

Json CloudOf(World& world, Player& player) {
    const Task<Json> task = player.app().services.cloudSave.LoadAllAsync(cloud::AccessClass::Public);
    task.Observe();
    EXPECT_TRUE(world.RunUntil([&] { return task.IsDone(); }, 60));
    return task.Result();
}

void PlayByItself(Player& player, bool on) {
    const GameModel& model = player.app().model;
    // The switches are toggles, so each is tapped only where its state differs from `on`.
    if (model.SELFPLAY != on) player->Tap("chkSelfPlay");
    if (model.FASTPLAY != on) player->Tap("chkFastPlay");
}

void PlayAGameKilledAtItsEnd(World& world, Player& player, const std::string& level,
                             const std::optional<FileChange>& killAt, const std::optional<FileChange>& failAt,
                             const std::function<void()>& beforeTheKill) {
    const GameController& match = *player.app().game.gameController;
    std::map<std::string, int> seen;
    std::optional<std::map<std::string, std::string>> left;
    player.files.beforeChange = [&](const std::string& name) {
        // Counting starts with the won game and stops with the match, so saves made during play do
        // not shift `nth`. Once `left` is set, later changes pass uncounted.
        if (left || match.State() != GameModel::GameProgessionState::wonGame || !match.IsMatchRunning()) return;
        const int nth = ++seen[name];
        // Tested before the kill: if both name the same change, it fails and no snapshot is taken.
        if (failAt && name == failAt->name && nth == failAt->nth) {
            throw FileError("Cannot write " + player.files.PathOf(name) + ": No space left on device");
        }
        if (!killAt || name != killAt->name || nth != killAt->nth) return;
        // The app itself plays on after this snapshot. Silencing the link keeps the server from
        // hearing of it.
        left = player.files.contents;
        player.link().conditions().silent = true;
    };
    PlayByItself(player, true);
    PlaceBet(player, level);
    AwaitTheEnd(world, player);
    // The hook refers to locals of this function, so it goes before the check below can return
    // early.
    player.files.beforeChange = nullptr;
    if (!killAt) left = player.files.contents;
    ASSERT_TRUE(left) << killAt->name << " did not change " << killAt->nth << " times at the game's end";
    if (beforeTheKill) beforeTheKill();
    player.Kill();
    // Undoes whatever the app wrote after the snapshot, so the next launch finds the disk as the
    // kill left it.
    player.files.contents = *left;
    player.network = {};
}

}  // namespace vantor::test
