// The stretches that most journeys share, walked by taps as a player would.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "base/Json.h"
#include "journeys/World.h"

namespace vantor::test {

// The player's gold as the server holds it, and the public keys of the cloud save.
std::int64_t ServerGold(World& world, Player& player);
Json CloudOf(World& world, Player& player);

// From launch to the menu: gives the name if it is asked for and closes a "Server Error" and the rules.
void ReachMenu(Player& player, const std::string& name = "Anna_Banana");
// From the menu, or the windows of a finished game, through level and bet; `level` is "Learn", "Normal", "Hard" or
// "Extreme".
void PlaceBet(Player& player, const std::string& level);
// Closes what a finished game opens: its statistics at once, and its leaderboard three seconds later.
void CloseGameEndWindows(World& world, Player& player);
// Closes any ad on the way. False when the match ended instead.
bool AwaitMyMove(World& world, Player& player);
// Ends the trick where that is allowed, and else plays the leftmost card.
void MakeMove(Player& player);
void PlayToTheEnd(World& world, Player& player);
// The game and its ads run on until the match is over.
void AwaitTheEnd(World& world, Player& player);
// Sets the development switches with which the game plays itself, fast.
void PlayByItself(Player& player, bool on);

// The `nth` change of the file `name` from a game's result on.
struct FileChange {
    std::string name;
    int nth = 1;
};

// Plays a game at `level` by itself to its end. At `killAt` the game is killed: the files stay as they were before
// that change, and nothing sent from then on arrives; without it, the game is killed once the match is over.
// `failAt` fails as a full disk does, and the game goes on. `beforeTheKill` sees the game as it ended.
void PlayAGameKilledAtItsEnd(World& world, Player& player, const std::string& level,
                             const std::optional<FileChange>& killAt,
                             const std::optional<FileChange>& failAt = std::nullopt,
                             const std::function<void()>& beforeTheKill = {});

}  // namespace vantor::test
