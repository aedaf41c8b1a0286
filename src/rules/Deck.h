// The card ids of the current deck, 32 or 52 of them, and its two shuffles.
#pragma once

#include <utility>
#include <vector>

namespace vantor {

class Log;
class Random;

class Deck {
public:
    enum DeckSizes : int { SMALLDECK = 32, BIGDECK = 52 };

    Deck(Random& random, Log& log);

    int DeckSize() const { return deckSize_; }
    // Also rebuilds the clean deck. Any size but 52 gives the 32 cards seven to Ace.
    void SetDeckSize(int deckSize);
    bool DeckIsShuffled() const { return deckIsShuffled_; }
    const std::vector<int>& GetCards() const { return cards_; }

    void CreateCleanDeck();
    // Shuffles with the app's random source, by default on top of the order the last round left behind.
    void Shuffle(bool InitNewDeck);
    // Always starts from the clean deck, so the same seed gives the same order on every device.
    void Shuffle(int seed);

    static bool IsCardAllowedForDeck(int cardId, int deckSize);

    // `below(n)` draws an integer from 0 to n - 1.
    template <class T, class Below>
    static void FisherYatesShuffle(std::vector<T>& items, Below below) {
        for (int n = static_cast<int>(items.size()); n > 1; --n) std::swap(items[below(n)], items[n - 1]);
    }

private:
    Random& random_;
    Log& log_;
    int deckSize_ = BIGDECK;
    bool deckIsShuffled_ = false;
    std::vector<int> cards_;
};

}  // namespace vantor
