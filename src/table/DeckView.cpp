// The table's movements. Markers and queries are in DeckViewQueries.cpp, the restore in DeckViewRestore.cpp.
#include "table/DeckView.h"

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"

namespace vantor {
namespace {

constexpr double kPauseBeforeShuffle = 1;
constexpr float kPacketSeconds = 0.5F;
constexpr float kRiffleSeconds = 0.1F;
constexpr float kCardSeconds = 0.2F;

}  // namespace

DeckView::DeckView(SceneObject& object, TableSlots slots, ObjectTemplate cardPrefab)
    : Component(object),
      _deck(runtime().random, log()),
      cardPrefab(std::move(cardPrefab)),
      slots_(std::move(slots)),
      mover_(scene()) {}

// The order of _uiCards is fixed here and serves as the deck position in all later runs. Ids
// change with a shuffle; the objects keep their places in this list.
void DeckView::CreateUICards(CardSlot& spawnSlot) {
    for (int id = 0; id < kCardIdCount; ++id) {
        SceneObject& copy = scene().Instantiate(cardPrefab, object());
        A_CardModelBase& card = *copy.Get<A_CardModelBase>();
        const float thickness = card.Collider().size.z;
        mover_.SetCardHeight(thickness);
        card.SetId(id);
        card.setCardIsTrump(false);
        card.setCardIsPoint(false);
        copy.Translate(spawnSlot.object().LocalPosition());
        copy.Rotate(spawnSlot.object().LocalEulerAngles());
        // Each copy is shifted by one card thickness more than the one before, so id 3 lies three
        // thicknesses away from id 0.
        copy.Translate({0, 0, -thickness * static_cast<float>(id)});
        _uiCards.push_back(&card);
        spawnSlot.AddCard(&card);
    }
}

void DeckView::SetDeckSize(int decksize) {
    if (decksize != _deck.DeckSize()) _deck.SetDeckSize(decksize);
}

// The ids are dealt out only after UIShuffle has gathered the deck in the base slot. The closing
// move stacks object 0 at the bottom, and Serve takes from the top, so in a deck of 32 object 31
// is dealt first.
Task<> DeckView::StartGame(int seed) {
    co_await loop().Delay(kPauseBeforeShuffle);
    co_await loop().NextFrame();
    _currentTrickSlot = 0;
    co_await UIShuffle();
    InternalShuffle(seed);
    co_await MoveCardsAtTheSameTime(slots_.shuffledSlot, 0, _deck.DeckSize(), kPacketSeconds);
}

// With 32 cards, 16 to 31 are lifted and laid to the right, then 0 to 15 to the left, before all
// join again. An odd size puts the extra card in the right packet.
Task<> DeckView::UIShuffle() {
    const int size = _deck.DeckSize();
    const int half = size / 2;
    mover_.Complete();
    // All card objects return here, not just the deck's, so those beyond the deck size stay in
    // this slot.
    co_await MoveCardsAtTheSameTime(slots_.initialSpawnSlot, 0, kCardIdCount, kPacketSeconds);
    co_await MoveCardsOneAfterOnother(slots_.baseSlot, 0, size, kRiffleSeconds);
    co_await MoveCardsAtTheSameTime(slots_.deckUpSlot, half, size - half, kPacketSeconds);
    co_await MoveCardsAtTheSameTime(slots_.deckDevidedR, half, size - half, kPacketSeconds);
    co_await MoveCardsAtTheSameTime(slots_.deckUpSlot, 0, half, kPacketSeconds);
    co_await MoveCardsAtTheSameTime(slots_.deckDevidedL, 0, half, kPacketSeconds);
    co_await MoveCardsAtTheSameTime(slots_.baseSlot, 0, size, kPacketSeconds);
}

void DeckView::InternalShuffle(int seed) {
    seed != 0 ? _deck.Shuffle(seed) : _deck.Shuffle(false);
    const std::vector<int>& ids = _deck.GetCards();
    // Objects beyond the deck size keep the id they had.
    for (std::size_t i = 0; i < ids.size(); ++i) _uiCards.at(i)->SetId(ids[i]);
}

// If both hands lack two cards and the pile has enough, two passes serve both sides, the third
// finds no free place and the result is 2. With a single card left, the first side gets it and the
// result is 0.
Task<int> DeckView::Deal(bool dealerIsPlayer, int /*seed*/) {
    int dealt = 0;
    _currentTrickSlot = 0;
    for (int pass = 0; pass < kHandSize; ++pass) {
        if (!co_await Serve(dealerIsPlayer)) break;
        if (co_await Serve(!dealerIsPlayer)) ++dealt;
    }
    co_return dealt;
}

// Fills the first empty place of the hand. It gives false and moves nothing when the hand is full
// or the pile is empty.
Task<bool> DeckView::Serve(bool player) {
    const CardSlots& hand = slots_.Hand(player);
    const auto free = std::ranges::find(hand, nullptr, &CardSlot::TopCard);
    if (free == hand.end() || GetCardCountInShuffledSlot() == 0) co_return false;
    co_await MoveCardFromSlotToAnother(slots_.shuffledSlot, **free, kCardSeconds);
    co_return true;
}

// The card must lie in a slot and be its top card, because the move takes whatever is on top.
Task<> DeckView::PlayCard(A_CardModelBase& card) {
    mover_.Complete();
    co_await PunchCard(card, kCardSeconds);
    CardSlot& from = *card.ParentCardSlot();
    // Listeners hear this while the card is still in its hand, and only for the first card of a
    // trick.
    if (_currentTrickSlot == 0) onTrickLed.Emit(std::ranges::count(slots_.playerSlots, &from) > 0);
    co_await MoveCardFromSlotToAnother(from, *slots_.trickSlots.at(_currentTrickSlot), kCardSeconds);
    // The count rises only once the card has arrived. Deal sets it back to 0 even when there is
    // nothing to deal, so it belongs between two tricks.
    ++_currentTrickSlot;
}

Task<> DeckView::MoveGameFieldCardsToOwnerWonSlot(bool playerWon) {
    mover_.Complete();
    for (CardSlot* slot : slots_.trickSlots) {
        // Trick places are filled from the front, so the first empty one ends the trick.
        if (!slot->TopCard()) break;
        co_await MoveCardFromSlotToAnother(*slot, slots_.WonPile(playerWon), kCardSeconds);
    }
}

void DeckView::MoveCardsToBaseSlot() {
    if (_uiCards.empty()) {
        return log().Warning("[DeckView] MoveCardsToBaseSlot skipped because UI cards are not initialized.");
    }
    // Operations are stopped before the animation is completed; otherwise one waiting for that
    // animation could go on to its next move.
    StopTasks();
    mover_.Complete();
    MoveCardsOneAfterOnother(slots_.baseSlot, 0, kCardIdCount, kRiffleSeconds);
}

Task<> DeckView::MoveCardFromSlotToAnother(CardSlot& parentSlot, CardSlot& targetSlot, float animationDuration) {
    mover_.Complete();
    A_CardModelBase* const card = parentSlot.TopCard();
    // An empty source slot is no error: the task ends without a move.
    if (card) co_await mover_.Move({&card, 1}, targetSlot, animationDuration, CardMover::Timing::AtTheSameTime);
}

Task<> DeckView::MoveCardsAtTheSameTime(CardSlot& targetSlot, int firstCardInDeck, int count, float animationDuration) {
    co_await mover_.Move(CardRun(firstCardInDeck, count), targetSlot, animationDuration,
                         CardMover::Timing::AtTheSameTime);
}

Task<> DeckView::MoveCardsOneAfterOnother(CardSlot& targetSlot, int firstCardIndeck, int count,
                                          float animationDuration) {
    co_await mover_.Move(CardRun(firstCardIndeck, count), targetSlot, animationDuration,
                         CardMover::Timing::OneAfterAnother);
}

Task<> DeckView::PunchCard(A_CardModelBase& card, float animationDuration) {
    co_await mover_.Punch(card, animationDuration);
}

// A count of zero or less gives an empty run, whatever `first` is. Of 52 cards, first 26 with
// count 26 is accepted, and first 27 with count 26 throws. Before Start has made the cards, every
// positive count throws.
std::span<A_CardModelBase* const> DeckView::CardRun(int first, int count) const {
    if (count <= 0) return {};
    if (first < 0 || first + count > std::ssize(_uiCards)) throw std::out_of_range("The table has no such cards.");
    return std::span(_uiCards).subspan(first, count);
}

}  // namespace vantor
