// The places of the card table. They are siblings of the card objects, so their local transforms compare.
#pragma once

#include "table/CardSlot.h"

namespace vantor {

struct TableSlots {
    CardSlot& initialSpawnSlot;  // out of sight; cards that the deck does not use wait here
    CardSlot& baseSlot;          // where the deck rests
    CardSlot& deckUpSlot;        // the three stations of a cut
    CardSlot& deckDevidedR;
    CardSlot& deckDevidedL;
    CardSlot& shuffledSlot;  // the draw pile
    CardSlot& playersWonCardsSlot;
    CardSlot& oponentWonCardsSlot;
    CardSlots trickSlots;  // in play order
    CardSlots playerSlots;
    CardSlots openentSlots;

    const CardSlots& Hand(bool player) const { return player ? playerSlots : openentSlots; }
    CardSlot& WonPile(bool player) const { return player ? playersWonCardsSlot : oponentWonCardsSlot; }
};

}  // namespace vantor
