/*
 * Builds the ordered list of card ids for the chosen size and shuffles it in place, from the app's
 * random source or from a seed. Each rebuild clears the shuffled flag and each shuffle sets it.
 */
#include "rules/Deck.h"

#include "base/Log.h"
#include "base/Random.h"
#include "rules/Card.h"
#include "rules/SeededRandom.h"

namespace vantor {

Deck::Deck(Random& random, Log& log) : random_(random), log_(log) {
    CreateCleanDeck();
}

void Deck::SetDeckSize(int deckSize) {
    deckSize_ = deckSize;
    CreateCleanDeck();
}

void Deck::CreateCleanDeck() {
    cards_.clear();
    for (int id = 0; id < kCardIdCount; ++id) {
        if (IsCardAllowedForDeck(id, deckSize_)) cards_.push_back(id);
    }
    deckIsShuffled_ = false;
}

void Deck::Shuffle(bool InitNewDeck) {
    if (InitNewDeck) CreateCleanDeck();
    FisherYatesShuffle(cards_, [this](int n) { return random_.Range(0, n); });
    deckIsShuffled_ = true;
}

void Deck::Shuffle(int seed) {
    // Without the rebuild, the result would also depend on the order left by earlier shuffles.
    CreateCleanDeck();
    SeededRandom generator(seed);
    FisherYatesShuffle(cards_, [&generator](int n) { return generator.Next(n); });
    deckIsShuffled_ = true;
    log_.Info("[Deck] Shuffled with seed {}. Count={}", seed, cards_.size());
}

bool Deck::IsCardAllowedForDeck(int cardId, int deckSize) {
    // Id 4 is a six and stays out of the small deck; id 5 is a seven and belongs to it.
    return deckSize == BIGDECK || Card{cardId}.Value() >= CardValue::seven;
}

}  // namespace vantor
