// Lays a saved game out on the table, without animation.
#include <algorithm>

#include "base/Log.h"
#include "table/DeckView.h"

namespace vantor {

void DeckView::RestoreCardsFromSave(const SavedTable& saveData) {
    if (_uiCards.empty()) return log().Warning("[DeckView] Restore skipped because UI cards are not initialized.");
    StopTasks();
    mover_.Complete();
    SetDeckSize(saveData.deckSize);

    // A round with the small deck leaves some ids doubled and others missing, so every card object gets its own back.
    for (int id = 0; id < kCardIdCount; ++id) {
        _uiCards[id]->SetId(id);
        mover_.Place(*_uiCards[id], slots_.initialSpawnSlot);
    }
    if (!saveData.tableCards.empty()) onTrickLed.Emit(saveData.playerComesNextRound);
    PlaceSavedCards(saveData);
    _currentTrickSlot = static_cast<int>(saveData.tableCards.size());
    RestoreMarkers(saveData);
}

void DeckView::PlaceSavedCards(const SavedTable& saveData) {
    const auto place = [this](Card card, CardSlot& slot) {
        if (card.id >= 0 && card.id < kCardIdCount) return mover_.Place(*_uiCards[card.id], slot);
        log().Warning("[DeckView] Restore skipped missing card id {}.", card.id);
    };
    const auto spread = [&](const Cards& cards, const CardSlots& slots) {
        for (std::size_t i = 0; i < std::min(cards.size(), slots.size()); ++i) place(cards[i], *slots[i]);
    };
    spread(saveData.playerHand, slots_.playerSlots);
    spread(saveData.opponentHand, slots_.openentSlots);
    spread(saveData.tableCards, slots_.trickSlots);
    for (const Card card : saveData.playerWonCards) place(card, slots_.playersWonCardsSlot);
    for (const Card card : saveData.opponentWonCards) place(card, slots_.oponentWonCardsSlot);
    for (const Card card : saveData.drawPile) place(card, slots_.shuffledSlot);
}

void DeckView::RestoreMarkers(const SavedTable& saveData) {
    // What an earlier game left on the card objects says nothing about this one.
    ResetLayedIndicatorForDeck();
    ResetShowOpponentCardsForDeck();

    SetPointIndicatorForDeck(saveData.indicatorsEnabled);
    const bool marksLedValue = saveData.indicatorsEnabled && !saveData.tableCards.empty();
    SetTrumpIndicatorForDeck(marksLedValue ? saveData.tableCards.front().Value() : CardValue::undefined);
    for (int value = 0; value < std::ssize(saveData.cardsPlayedMemory); ++value) {
        const int count = saveData.cardsPlayedMemory[value];
        if (count > 0) SetLayedIndicatorForDeck(static_cast<CardValue>(value), count);
    }
    ShowCardsOpponent(saveData.debugMode || saveData.showOpponentCards);
}

}  // namespace vantor
