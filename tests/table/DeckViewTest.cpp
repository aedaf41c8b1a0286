/*
 * Runs whole rounds on a table built in a test scene and checks where the cards end up, what they
 * show and how they react to clicks. The fixture waits for the view's tasks by running the scene's
 * frames, so animations finish in game time. Cards are identified by id, 0 to 51, and most checks
 * compare ids or the order of a snapshot. The `player` flag picks the hand: true is the player's,
 * false the opponent's.
 */
#include "table/DeckView.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/physics/BoxCollider.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameEvent.h"
#include "support/TestScene.h"
#include "table/BuildTable.h"
#include "table/CardModelBase.h"
#include "table/TableLayout.h"

namespace vantor {
namespace {

// A channel has to outlive the scene.
struct ClickChannel {
    GameEvent clicked;
};

// The order of the bases matters: `ClickChannel` comes before `TestScene`, so it is built first
// and destroyed last. Both are ready when the members below are initialised, and the constructor's
// body runs its frames with the table already built.
class DeckViewTest : public testing::Test, protected ClickChannel, protected test::TestScene {
protected:
    DeckViewTest() { RunFrames(); }

    // Leaves four cards in each hand and the rest in the shuffled pile, for a deck of 32 that is
    // 32 - 8 = 24. The fixed seed makes the hands repeatable.
    void ShuffleAndDeal(int deckSize, int seed = 42) {
        view.SetDeckSize(deckSize);
        Await(view.StartGame(seed));
        Await(view.Deal(true));
    }
    // The place must hold a card: the lookup throws for an empty place and can return null for -1,
    // which is dereferenced here.
    void Play(bool player, int index) { Await(view.PlayCard(*view.GetHandcardFromIndex(player, index))); }

    template <class Predicate>
    std::set<int> IdsWhere(Predicate holds) {
        std::set<int> ids;
        for (A_CardModelBase* card : view.UICards()) {
            if (holds(static_cast<CardModelBase&>(*card))) ids.insert(card->Id());
        }
        return ids;
    }
    std::set<int> Trumps() {
        return IdsWhere([](CardModelBase& card) { return card.TrumpIndikator2.IsActiveSelf(); });
    }
    // A card counts as revealed when its two materials share one texture. The predicate also
    // checks the markers of each card it visits, so a call verifies the whole deck and not just
    // the returned ids.
    std::set<int> Revealed() {
        return IdsWhere([](CardModelBase& card) {
            const bool faceOnBack = card.CardObject.GetMaterial(0).texture == card.CardObject.GetMaterial(1).texture;
            // A revealed face shows its markers too.
            for (const SceneObject* marker : {&card.TrumpIndikator2, &card.PointIndikator}) {
                EXPECT_EQ(marker->Children().front()->Get<MeshRenderer>()->IsEnabled(), faceOnBack) << card.Id();
            }
            EXPECT_EQ(card.LayedIndicator.object().Children().front()->IsActiveSelf(), faceOnBack) << card.Id();
            return faceOnBack;
        });
    }
    std::set<int> Counted(const std::string& text) {
        return IdsWhere([&](CardModelBase& card) { return card.LayedIndicator.Text() == text; });
    }

    // Cards are stacked by their index in the slot: the first lies one card thickness above it,
    // the third lies three above. Position has a small tolerance, rotation must match exactly.
    void ExpectEveryCardAtRest() {
        for (const A_CardModelBase* card : view.UICards()) {
            const CardSlot& slot = *card->ParentCardSlot();
            // Cards that a smaller deck leaves out stay in the spawn slot and are not held to the
            // stacking rule.
            if (&slot == &slots.initialSpawnSlot) continue;
            const Vec3 lift(0, kCardSize.z * static_cast<float>(slot.IndexOf(*card) + 1), 0);
            EXPECT_LT(glm::distance(card->object().LocalPosition(), slot.object().LocalPosition() + lift), 1e-3);
            EXPECT_EQ(card->object().LocalRotation(), slot.object().LocalRotation());
        }
    }

    // `view` must be declared before `slots`, which is initialised from it.
    DeckView& view = BuildTable(scene.Root(), clicked);
    const TableSlots& slots = view.Slots();
};

Cards CardsFrom(int firstId, int count) {
    Cards cards;
    for (int i = 0; i < count; ++i) cards.push_back({firstId + i});
    return cards;
}

TEST_F(DeckViewTest, TheShuffleTakesItsTimeAndEndsInTheDrawPile) {
    struct Case {
        int deckSize;
        bool fast;
        double seconds;
    };
    // The fast case comes last because the toggle is not switched back. The table is not cleared
    // between cases, so each later shuffle also has to gather the cards of the one before.
    for (const auto [deckSize, fast, seconds] : {Case{32, false, 7.7}, Case{52, false, 9.7}, Case{32, true, 1.07}}) {
        view.SetDeckSize(deckSize);
        if (fast) view.ToggleFastPlay();
        const double start = loop.GameTime();
        Await(view.StartGame(0));
        // Accepts 0.02 seconds less to 0.22 more than the listed time, for 7.7 that is 7.68 to
        // 7.92.
        EXPECT_NEAR(loop.GameTime() - start, seconds + 0.1, 0.12);
        EXPECT_EQ(view.GetCardCountInShuffledSlot(), deckSize);
        EXPECT_EQ(slots.initialSpawnSlot.GetCardCountInSlot(), 52 - deckSize);
        ExpectEveryCardAtRest();
    }
}

TEST_F(DeckViewTest, DealsFromTheEndOfTheShuffledDeckInTurn) {
    // A separate deck with the same size and seed gives the expected order, so both must match
    // what is passed to the view.
    Deck deck(random, log);
    deck.SetDeckSize(32);
    deck.Shuffle(42);
    view.SetDeckSize(32);
    Await(view.StartGame(42));

    EXPECT_EQ(Await(view.Deal(false)), 4);
    for (int i = 0; i < 4; ++i) {
        // Cards are taken from the back, alternating and starting with the opponent: the opponent
        // gets positions 31, 29, 27 and 25, the player 30, 28, 26 and 24.
        EXPECT_EQ(view.GetHandcardFromIndex(false, i)->Id(), deck.GetCards()[31 - 2 * i]);
        EXPECT_EQ(view.GetHandcardFromIndex(true, i)->Id(), deck.GetCards()[30 - 2 * i]);
    }
    EXPECT_EQ(Await(view.Deal(false)), 0);

    // The player now has a gap but the opponent's hand is still full. As the opponent is served
    // first, the deal stops there and the gap stays.
    Play(true, 2);
    EXPECT_EQ(Await(view.Deal(false)), 0) << "a full first hand serves nobody";
    EXPECT_EQ(view.GetFilledPlayerSlots(true), 3);
}

TEST_F(DeckViewTest, ATrickLiesInItsPlayersRowsAndIsCollectedInPlayOrder) {
    ShuffleAndDeal(32);
    const std::string led = view.GetHandcardFromIndex(false, 1)->Name();
    Play(false, 1);
    // The shake is not awaited, so the play starts on a card that is still moving. The two seconds
    // below give a leftover movement time to pull the card off its place.
    view.GetHandcardFromIndex(true, 3)->Shake();
    Play(true, 3);
    Play(false, 0);
    RunFor(2);
    ExpectEveryCardAtRest();

    // Taken before the trick is collected, as the reference for the order of the won cards.
    const CardObjects trick = view.GetTableCardsSnapshot();
    EXPECT_EQ(scene.Find("Trick0")->Get<A_CardModelBase>()->DisplayText(), led);
    EXPECT_EQ(scene.Find("Hand3"), nullptr);
    EXPECT_GT(trick[0]->object().LocalPosition().z, 0);
    EXPECT_LT(trick[1]->object().LocalPosition().z, 0);
    EXPECT_GT(trick[2]->object().LocalPosition().z, 0);

    Await(view.MoveGameFieldCardsToOwnerWonSlot(true));
    EXPECT_EQ(view.GetPlayerWonCardsSnapshot(), trick);
    EXPECT_EQ(scene.Find("Trick0"), nullptr);
}

TEST_F(DeckViewTest, TheLedCardsFrameWaitsForItToLand) {
    ShuffleAndDeal(32);
    // Emits the signal before asking, so that a handler deciding the frame's visibility there has
    // run.
    const auto framed = [&] {
        scene.onBeforeDraw.Emit();
        return scene.Find("LeadFrame")->Get<MeshRenderer>()->IsEnabled();
    };
    EXPECT_FALSE(framed());
    // Holding the task instead of awaiting it allows a look at the frame 0.3 seconds into the
    // flight.
    const Task<> play = view.PlayCard(*view.GetHandcardFromIndex(false, 1));
    RunFor(0.3);
    EXPECT_FALSE(framed());
    Await(play);
    EXPECT_TRUE(framed());
    Await(view.MoveGameFieldCardsToOwnerWonSlot(false));
    EXPECT_FALSE(framed());
}

TEST_F(DeckViewTest, FindsHandCardsByPlaceAndId) {
    ShuffleAndDeal(32);
    EXPECT_EQ(view.GetHandcardFromIndex(true, -1), nullptr);
    A_CardModelBase* played = view.GetHandcardFromIndex(true, 0);
    A_CardModelBase* kept = view.GetHandcardFromIndex(true, 2);
    Play(true, 0);

    // Index -1 stands for the last card played from that hand, and is null while there is none.
    EXPECT_EQ(view.GetHandcardFromIndex(true, -1), played);
    EXPECT_EQ(view.GetHandcardIndex(true, *played), -1);
    // The two misses differ: a card already played gives -1, while one that is not in the hand
    // asked for gives 4, one past the last place.
    EXPECT_EQ(view.GetHandcardIndex(false, *kept), 4);
    EXPECT_THROW(view.GetHandcardFromIndex(true, 0), std::out_of_range);
    EXPECT_THROW(view.GetHandcardFromIndex(true, 4), std::out_of_range);

    A_CardModelBase* found = nullptr;
    int index = 0;
    EXPECT_TRUE(view.TryGetHandcardById(true, kept->Id(), found, index));
    // Hands do not close up: with place 0 empty, the kept card is still at place 2.
    EXPECT_EQ(std::pair(found, index), std::pair(kept, 2));
    EXPECT_FALSE(view.TryGetHandcardById(true, played->Id(), found, index));
    // A failed lookup overwrites both outputs, so values from an earlier success do not linger.
    EXPECT_TRUE(found == nullptr && index == -1);
}

TEST_F(DeckViewTest, ACardIsClickableByItsSlotAndRaisesTheChannel) {
    ShuffleAndDeal(32);
    A_CardModelBase& card = *view.GetHandcardFromIndex(true, 1);
    std::string heard;
    scene.Root().Add<GameEventListener>(clicked, [&](Component* sender, const EventData& data) {
        if (sender == &card) heard = std::any_cast<std::string>(data);
    });
    EXPECT_FALSE(card.Collider().IsEnabled());
    view.SetPlayerHandcardsClickable(true);
    EXPECT_TRUE(card.Collider().IsEnabled());

    card.Shake();
    RunFor(0.1);
    card.Collider().onPointerDown.Emit();
    EXPECT_EQ(heard, card.Name());
    // No frame runs between the click and this check, so the click itself has to leave the shaken
    // card at rest.
    ExpectEveryCardAtRest();

    Play(true, 1);
    EXPECT_FALSE(card.Collider().IsEnabled());
    EXPECT_THROW(Await(view.MoveCardFromSlotToAnother(slots.shuffledSlot, *slots.trickSlots[0], 1)), std::logic_error);
    EXPECT_EQ(view.GetCardCountInShuffledSlot(), 24);
}

TEST_F(DeckViewTest, MarksTrumpsPointsAndPlayedCounts) {
    view.SetTrumpIndicatorForDeck(CardValue::Ace);
    // Ids run through 13 values per suit, from two at 0 to Ace at 12, so Ace is 12, 25, 38 and 51.
    // The group starting at 5 is trump whatever value is chosen.
    EXPECT_EQ(Trumps(), (std::set{5, 18, 31, 44, 12, 25, 38, 51}));
    view.SetTrumpIndicatorForDeck(CardValue::undefined);
    EXPECT_EQ(Trumps(), (std::set{5, 18, 31, 44}));

    const auto isPoint = [](CardModelBase& card) { return card.PointIndikator.IsActiveSelf(); };
    view.SetPointIndicatorForDeck(true);
    EXPECT_EQ(IdsWhere(isPoint), (std::set{8, 21, 34, 47, 12, 25, 38, 51}));
    view.SetPointIndicatorForDeck(false);
    EXPECT_TRUE(IdsWhere(isPoint).empty());

    view.SetLayedIndicatorForDeck(CardValue::two, 3);
    EXPECT_EQ(Counted("OOO-"), (std::set{0, 13, 26, 39}));
    // Only four marks exist, so a count of five shows none instead of four.
    view.SetLayedIndicatorForDeck(CardValue::two, 5);
    EXPECT_EQ(Counted("----").size(), 52U);
}

TEST_F(DeckViewTest, ClearingTheTableStopsAShuffleForGood) {
    // Each moment falls inside the shuffle, which takes at least 7.7 seconds at normal speed. The
    // 20 seconds run afterwards outlast it, so a step that survived the cancelling would move a
    // card.
    for (const double seconds : {0.5, 3.0, 7.0}) {
        const Task<> shuffle = view.StartGame(0);
        RunFor(seconds);
        view.MoveCardsToBaseSlot();
        RunFor(20);
        EXPECT_THROW(shuffle.Result(), OperationCanceled);
        EXPECT_EQ(slots.baseSlot.GetCardCountInSlot(), 52);
        ExpectEveryCardAtRest();
    }
}

TEST_F(DeckViewTest, ABigSaveComesBackWholeAfterASmallRound) {
    // Sets up state that the restore must replace: a smaller deck, dealt hands and marks on the
    // kings.
    ShuffleAndDeal(32);
    view.ShowCardsOpponent(true);
    view.SetLayedIndicatorForDeck(CardValue::King, 2);
    // The lists split the ids 0 to 51 without gap or overlap: 3 + 4 + 1 + 4 + 2 + 38 = 52.
    const SavedTable save{.deckSize = 52,
                          .playerHand = CardsFrom(0, 3),
                          .opponentHand = CardsFrom(3, 4),
                          .tableCards = CardsFrom(7, 1),
                          .playerWonCards = CardsFrom(8, 4),
                          .opponentWonCards = CardsFrom(12, 2),
                          .drawPile = CardsFrom(14, 38),
                          .cardsPlayedMemory = {0, 2},
                          .playerComesNextRound = true,
                          .indicatorsEnabled = true,
                          .showOpponentCards = true};
    view.RestoreCardsFromSave(save);

    EXPECT_EQ(ToCards(view.GetPlayerHandCardsSnapshot()), save.playerHand);
    EXPECT_EQ(ToCards(view.GetOpponentHandCardsSnapshot()), save.opponentHand);
    EXPECT_EQ(ToCards(view.GetPlayerWonCardsSnapshot()), save.playerWonCards);
    EXPECT_EQ(ToCards(view.GetOpponentWonCardsSnapshot()), save.opponentWonCards);
    EXPECT_EQ(ToCards(view.GetDrawPileCardsSnapshot()), save.drawPile);
    // The table card 7 makes its value trump in all suits, 7, 20, 33 and 46, beside the fixed
    // group.
    EXPECT_EQ(Trumps(), (std::set{5, 18, 31, 44, 7, 20, 33, 46}));
    EXPECT_EQ(Counted("OO--"), (std::set{0, 13, 26, 39}));
    EXPECT_EQ(Revealed(), (std::set{3, 4, 5, 6}));
    ExpectEveryCardAtRest();

    Play(false, 0);
    // The restored table card stays first and the newly played one follows it.
    EXPECT_EQ(ToCards(view.GetTableCardsSnapshot()), (Cards{{7}, {3}}));
    EXPECT_EQ(log.Text(LogLevel::Warning), "");
}

}  // namespace
}  // namespace vantor
