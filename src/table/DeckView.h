// The card table as the game loop sees it: the only code that moves cards. BuildTable() makes one.
//
// Slot contents change when a move starts, and its task ends when the cards have arrived. One caller drives the table
// at a time. A bool that names a side is true for the player's. The 52 card objects are made in Start, on the scene's
// first tick.
#pragma once

#include "base/Signal.h"
#include "engine/scene/SceneObject.h"
#include "rules/Deck.h"
#include "table/CardMover.h"
#include "table/SavedTable.h"
#include "table/TableSlots.h"

namespace vantor {

class DeckView final : public Component {
public:
    DeckView(SceneObject& object, TableSlots slots, ObjectTemplate cardPrefab);

    // Shuffle and deal

    void SetDeckSize(int decksize);
    // The shuffle that opens a round; it ends with the whole deck in the draw pile. Seed 0 shuffles at random.
    Task<> StartGame(int seed);
    Task<> UIShuffle();
    // Shuffles the deck and gives card object i the id at position i.
    void InternalShuffle(int seed);
    // Refills both hands in turn, beginning with that side. Gives the number of passes that served both.
    Task<int> Deal(bool dealerIsPlayer, int seed = 0);

    // Play

    Task<> PlayCard(A_CardModelBase& card);
    Task<> MoveGameFieldCardsToOwnerWonSlot(bool playerWon);
    // Clears the table after a match without waiting. An operation still under way is stopped, and whoever awaits
    // it gets OperationCanceled; RestoreCardsFromSave does the same.
    void MoveCardsToBaseSlot();
    void RestoreCardsFromSave(const SavedTable& saveData);

    // Single movements

    Task<> MoveCardFromSlotToAnother(CardSlot& parentSlot, CardSlot& targetSlot, float animationDuration);
    Task<> MoveCardsAtTheSameTime(CardSlot& targetSlot, int firstCardInDeck, int count, float animationDuration);
    Task<> MoveCardsOneAfterOnother(CardSlot& targetSlot, int firstCardIndeck, int count, float animationDuration);
    Task<> PunchCard(A_CardModelBase& card, float animationDuration);
    void CompleteAllCardAnimations() { mover_.Complete(); }
    // Fast play makes every card movement a hundred times shorter.
    bool IsFastPlay() const { return mover_.IsFastPlay(); }
    void ToggleFastPlay() { mover_.ToggleFastPlay(); }

    // Markers and clicks

    void SetPointIndicatorForDeck(bool enable);
    // Marks the sevens and the cards of that value; `CardValue::undefined` marks the sevens alone.
    void SetTrumpIndicatorForDeck(CardValue cardValue);
    void SetLayedIndicatorForDeck(CardValue cardValue, int valueLayed);
    void showLayedIndicatorForDeck(bool isVisible);
    void ResetLayedIndicatorForDeck();
    void ResetShowOpponentCardsForDeck();
    void ShowCardsOpponent(bool show);
    void HidePlayedTrickCards();
    void SetTrickClickable(bool clickable);
    void SetPlayerHandcardsClickable(bool clickable);

    // Queries

    const TableSlots& Slots() const { return slots_; }
    const CardObjects& UICards() const { return _uiCards; }
    const CardSlots& GetPlayerSlots() const { return slots_.playerSlots; }
    const CardSlots& GetOponentSlots() const { return slots_.openentSlots; }
    const CardSlots& GetTrickSlots() const { return slots_.trickSlots; }

    // The top card of every slot that has one.
    static CardObjects GetCardsFromSlots(const CardSlots& slots);
    static CardObjects GetCardsSnapshotFromSlots(const CardSlots& slots);
    CardObjects GetTrickSlotsCards() const { return GetCardsFromSlots(slots_.trickSlots); }
    CardObjects GetPlayerHandCardsSnapshot() const { return GetCardsSnapshotFromSlots(slots_.playerSlots); }
    CardObjects GetOpponentHandCardsSnapshot() const { return GetCardsSnapshotFromSlots(slots_.openentSlots); }
    CardObjects GetTableCardsSnapshot() const { return GetCardsSnapshotFromSlots(slots_.trickSlots); }
    CardObjects GetPlayerWonCardsSnapshot() const { return slots_.playersWonCardsSlot.GetCardsSnapshot(); }
    CardObjects GetOpponentWonCardsSnapshot() const { return slots_.oponentWonCardsSlot.GetCardsSnapshot(); }
    CardObjects GetDrawPileCardsSnapshot() const { return slots_.shuffledSlot.GetCardsSnapshot(); }

    int GetCardCountInShuffledSlot() const { return slots_.shuffledSlot.GetCardCountInSlot(); }
    int GetCardCountInPlayerWonSlot(bool getPLayerSlot) const;
    int GetFilledPlayerSlots(bool isDealer) const;

    // -1 for a card in the trick; the hand's size for a card that is not in that hand.
    int GetHandcardIndex(bool playerSlot, const A_CardModelBase& card) const;
    // A negative index gives the led card, or null. Throws std::out_of_range for a place that is missing or empty.
    A_CardModelBase* GetHandcardFromIndex(bool playerSlot, int i) const;
    bool TryGetHandcardById(bool playerSlot, int cardId, A_CardModelBase*& card, int& handIndex) const;

    // A trick's first card is about to be laid down, by the player or not.
    Signal<bool> onTrickLed;

private:
    void Start() override { CreateUICards(slots_.initialSpawnSlot); }
    void CreateUICards(CardSlot& spawnSlot);
    std::span<A_CardModelBase* const> CardRun(int first, int count) const;
    Task<bool> Serve(bool player);
    void PlaceSavedCards(const SavedTable& saveData);
    void RestoreMarkers(const SavedTable& saveData);

    Deck _deck;
    ObjectTemplate cardPrefab;
    CardObjects _uiCards;
    TableSlots slots_;
    CardMover mover_;
    int _currentTrickSlot = 0;
};

}  // namespace vantor
