// The table's markers, clicks and queries: everything that moves no card.
#include <algorithm>

#include "base/Log.h"
#include "table/DeckView.h"

namespace vantor {

// Passing false clears the mark on every card, tens and aces included.
void DeckView::SetPointIndicatorForDeck(bool enable) {
    for (A_CardModelBase* card : _uiCards) {
        card->setCardIsPoint(enable && (card->Value() == CardValue::ten || card->Value() == CardValue::Ace));
    }
}

void DeckView::SetTrumpIndicatorForDeck(CardValue cardValue) {
    for (A_CardModelBase* card : _uiCards) {
        // Every card is set either way, so marks from an earlier trump value vanish without a
        // reset.
        card->setCardIsTrump(card->Value() == cardValue || card->Value() == CardValue::seven);
    }
}

void DeckView::SetLayedIndicatorForDeck(CardValue cardValue, int valueLayed) {
    for (A_CardModelBase* card : _uiCards) {
        // Cards of other values keep their tally, so counts for several values build up over calls
        // until ResetLayedIndicatorForDeck.
        if (card->Value() == cardValue) card->setCardLayedCardsIndicator(valueLayed);
    }
}

void DeckView::showLayedIndicatorForDeck(bool isVisible) {
    for (A_CardModelBase* card : _uiCards) card->showCardLayedCardsIndicator(isVisible);
}

void DeckView::ResetLayedIndicatorForDeck() {
    for (A_CardModelBase* card : _uiCards) card->setCardLayedCardsIndicator(0);
}

// Covers the whole deck, because a card opened in the opponent's hand stays open after it has left
// that hand.
void DeckView::ResetShowOpponentCardsForDeck() {
    for (A_CardModelBase* card : _uiCards) card->showCardFront(false);
}

void DeckView::ShowCardsOpponent(bool show) {
    log().Info("ShowCardsOpponent: {}", show ? "True" : "False");
    // Reaches only the cards in the hand at this moment. Cards dealt later keep their own state
    // until the next call.
    for (A_CardModelBase* card : GetCardsFromSlots(slots_.openentSlots)) card->showCardFront(show);
}

void DeckView::HidePlayedTrickCards() {
    for (A_CardModelBase* card : GetTrickSlotsCards()) card->showCardFront(false);
}

void DeckView::SetTrickClickable(bool clickable) {
    // The slots remember the setting, so it also holds for cards that are laid there afterwards.
    for (CardSlot* slot : slots_.trickSlots) slot->SetCardsAreClickable(clickable);
}

void DeckView::SetPlayerHandcardsClickable(bool clickable) {
    for (CardSlot* slot : slots_.playerSlots) slot->SetCardsAreClickable(clickable);
}

// Empty slots leave no gap, so a position in the result is not a hand index. For a hand with cards
// in places 0 and 2, the second card is at 1 here, while GetHandcardIndex gives 2.
CardObjects DeckView::GetCardsFromSlots(const CardSlots& slots) {
    CardObjects cards;
    for (const CardSlot* slot : slots) {
        if (slot->TopCard()) cards.push_back(slot->TopCard());
    }
    return cards;
}

// Unlike GetCardsFromSlots, this takes whole stacks, slot by slot and each from the bottom up.
CardObjects DeckView::GetCardsSnapshotFromSlots(const CardSlots& slots) {
    CardObjects cards;
    for (const CardSlot* slot : slots) std::ranges::copy(slot->GetCardsSnapshot(), std::back_inserter(cards));
    return cards;
}

int DeckView::GetCardCountInPlayerWonSlot(bool getPLayerSlot) const {
    return slots_.WonPile(getPLayerSlot).GetCardCountInSlot();
}

int DeckView::GetFilledPlayerSlots(bool isDealer) const {
    return static_cast<int>(GetCardsFromSlots(slots_.Hand(isDealer)).size());
}

// The trick is checked first, so a led card gives -1 for either side. A card of the other hand
// matches no place and gives the hand's size, which has to be ruled out before it is used as an
// index.
int DeckView::GetHandcardIndex(bool playerSlot, const A_CardModelBase& card) const {
    if (card.IsInTrick()) return -1;
    const CardSlots& hand = slots_.Hand(playerSlot);
    return static_cast<int>(std::ranges::find(hand, &card, &CardSlot::TopCard) - hand.begin());
}

A_CardModelBase* DeckView::GetHandcardFromIndex(bool playerSlot, int i) const {
    // This is the counterpart of the -1 from GetHandcardIndex, but it always means the first trick
    // place, even if the card that gave -1 lay in a later one.
    if (i < 0) return slots_.trickSlots.front()->TopCard();
    log().Info("HandcardIndex to search for is {}", i);
    const CardSlots& hand = slots_.Hand(playerSlot);
    // An index past the end and an empty place both become null here and share the throw below.
    A_CardModelBase* card = i < std::ssize(hand) ? hand[i]->TopCard() : nullptr;
    if (!card) throw std::out_of_range(fmt::format("The hand has no card at position {}.", i));
    log().Info("Returncard is {}", card->Name());
    return card;
}

// A miss sets the card to null and the index to -1. Since -1 stands for a trick card elsewhere,
// callers should go by the returned bool.
bool DeckView::TryGetHandcardById(bool playerSlot, int cardId, A_CardModelBase*& card, int& handIndex) const {
    const CardObjects hand = GetCardsFromSlots(slots_.Hand(playerSlot));
    const auto match = std::ranges::find(hand, cardId, &A_CardModelBase::Id);
    card = match != hand.end() ? *match : nullptr;
    // The index is looked up again from the slots, because `hand` has closed the gaps left by
    // empty places.
    handIndex = card ? GetHandcardIndex(playerSlot, *card) : -1;
    return card != nullptr;
}

}  // namespace vantor
