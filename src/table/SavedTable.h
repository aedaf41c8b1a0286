// What the table needs of a saved game to lay its cards out again.
#pragma once

#include <vector>

#include "rules/Card.h"

namespace vantor {

struct SavedTable {
    int deckSize = 0;
    // Hands and the trick in slot order, piles bottom first.
    Cards playerHand;
    Cards opponentHand;
    Cards tableCards;
    Cards playerWonCards;
    Cards opponentWonCards;
    Cards drawPile;
    std::vector<int> cardsPlayedMemory;  // indexed by the CardValue number
    bool playerComesNextRound = false;   // the player led the trick on the table
    bool indicatorsEnabled = false;
    bool debugMode = false;
    bool showOpponentCards = false;
};

}  // namespace vantor
