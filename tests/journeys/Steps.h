// The stretches that most journeys share, walked by taps as a player would.
#pragma once

#include <string>

#include "journeys/World.h"

namespace vantor::test {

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

}  // namespace vantor::test
