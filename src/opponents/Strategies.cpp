/*
 * Decides moves by ordered rules over the hand, the trick, the points and the cards already
 * played. Each `Execute` returns at the first rule that matches, so a rule can rely on those above
 * it having failed, and moving one changes the play. Leads are chosen from the hand grouped by
 * value. Answers weigh the best beating card against the pick of `SafePlayStrategy`, while
 * extending gives either a beating card or an empty one that closes the trick. No state is kept
 * between calls.
 */
#include "opponents/Strategies.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "base/Log.h"

namespace vantor {
namespace {

using enum CardValue;

constexpr int kEarlyRoundCards = 7;
constexpr int kLateRoundCards = 30;
constexpr int kSuitCount = 4;

bool IsSeven(std::optional<Card> card) {
    return card && card->Value() == seven;
}

bool IsPointCard(std::optional<Card> card) {
    return card && AIBase::isCardPoint(*card);
}

// A hand seen by value, for choosing a lead. Each value stands for its last card in the hand.
class HandByValue {
public:
    // Keeps a view of `played` and not a copy, so the counts must outlive this object.
    HandByValue(CardSpan hand, ValueCounts played) : played_(played) {
        for (const Card card : hand) {
            ++counts_[Index(card.Value())];
            last_[Index(card.Value())] = card;
        }
    }

    int Count(CardValue value) const { return counts_[Index(value)]; }

    // Among the held values that `accept` takes, the one with most cards held or played: the other side is least
    // likely to beat it. Ties keep the lower value, and sevens are never offered.
    template <class Accept>
    std::optional<Card> MostSeen(Accept accept) const {
        std::optional<Card> choice;
        int bestScore = 0;
        for (const std::optional<Card>& card : last_) {
            // Sevens are skipped before `accept` is asked, so the predicates need not exclude
            // them.
            if (!card || IsSeven(card) || !accept(card->Value())) continue;
            // A held value scores at least 1, so the first one accepted always replaces the
            // starting 0. Two Jacks held and one played score 3.
            const int score = Count(card->Value()) + CountOf(played_, card->Value());
            if (score <= bestScore) continue;
            choice = card;
            bestScore = score;
        }
        return choice;
    }

    std::optional<Card> BetterPointCard() const {
        const std::optional<Card> heldTen = last_[Index(ten)];
        const std::optional<Card> heldAce = last_[Index(Ace)];
        if (heldTen && heldAce) return AIBase::ChooseBetterCard(*heldTen, *heldAce, counts_, played_);
        return heldTen ? heldTen : heldAce;
    }

private:
    static std::size_t Index(CardValue value) { return static_cast<std::size_t>(value); }

    ValueCounts played_;
    // One slot more than a suit has values, because the `CardValue` number is used as the index
    // without an offset.
    std::array<int, kValuesPerSuit + 1> counts_{};
    std::array<std::optional<Card>, kValuesPerSuit + 1> last_{};
};

// Empty when no card is accepted. The sort is stable, so among equal play counts the card nearest
// the front of the hand wins.
template <class Accept>
std::optional<Card> MostPlayed(CardSpan hand, ValueCounts memory, Accept accept) {
    Cards candidates;
    std::ranges::copy_if(hand, std::back_inserter(candidates), accept, &Card::Value);
    AIBase::SortByPlayCount(candidates, memory);
    return candidates.empty() ? std::nullopt : std::optional(candidates.front());
}

}  // namespace

Decision SearchBestCardStrategy::Execute(CardSpan handCards, ValueCounts cardsPlayed, int cardsPlayedCount, Log& log) {
    const HandByValue hand(handCards, cardsPlayed);
    const int sevens = hand.Count(seven);
    // `MostSeen` passes over sevens, so two sevens do not count as a pair here.
    const auto pair = hand.MostSeen([&](CardValue value) { return hand.Count(value) >= 2; });
    const auto pointCard = hand.BetterPointCard();
    const auto worthless = hand.MostSeen([](CardValue value) { return !AIBase::isCardValuePoint(value); });
    const auto any = hand.MostSeen([](CardValue) { return true; });

    if (pair) return {pair, "Am häufigsten gefallenes Paar"};
    if (pointCard && sevens >= 1 && cardsPlayedCount <= kEarlyRoundCards) {
        return {pointCard, "Frühe Runde: 7 und Dicken → Dicken schmeißen"};
    }
    if (pointCard && sevens >= 2) return {pointCard, "Siebenen als Rückendeckung für Dicken"};
    // Sevens held and sevens played adding up to four, such as one held and three played, means
    // that the other side cannot answer with one.
    if (any && sevens + CountOf(cardsPlayed, seven) == kSuitCount)
        return {any, "Alle 7 gefallen → Teuerste Karte schmeißen"};
    if (worthless) return {worthless, "Keine Paare → Häufigste Karte ohne Punkte"};
    // Only single point cards are left besides sevens: a pair or a worthless card would have
    // decided above.
    if (any) return {any, "Letzter Fallback: Teuerste Karte inkl. Punkte"};
    // The hand is empty or holds nothing but sevens.
    log.Warning("SearchBestCard result is NULL. Likely only trump cards playable.");
    return {};
}

Decision SafePlayStrategy::Execute(CardSpan handCards, ValueCounts cardsPlayedMemory, CardValue trumpValue, Log& log) {
    const auto isWorthless = [trumpValue](CardValue value) {
        return value != seven && value != trumpValue && !AIBase::isCardValuePoint(value);
    };
    if (const auto card = MostPlayed(handCards, cardsPlayedMemory, isWorthless)) {
        return {card, "Wir schmeißen eine Lusche, die nach Möglichkeit schon häufig gefallen ist."};
    }
    // The led value is no longer shut out, so this pick can be a point card or even one that beats
    // the trick.
    if (const auto card = MostPlayed(handCards, cardsPlayedMemory, [](CardValue value) { return value != seven; })) {
        return {card,
                "Wir haben keine Lusche also schmeißen wir die Karte ab, die am häufigsten gefallen ist. Aber nicht 7"};
    }
    // Any card other than a seven has been taken by now, so this finds the last seven of the hand.
    if (const auto card = AIBase::isCanPlayTrump(handCards, trumpValue).bestTrumpCard) {
        return {card, "Wir können nichts abschmeissen, also stechen"};
    }
    // Only an empty hand comes this far, so there is nothing to draw from.
    log.Error("No Card found for Defense Play. Playing Random Card");
    return {};
}

Decision ResponseStrategy::Execute(const MoveSituation& situation, Random& random, Log& log) {
    const CardValue trumpValue = AIBase::getTrumpFromTrick(situation.trickCards);
    const auto safe =
        SafePlayStrategy::Execute(situation.myHandCards, situation.cardsPlayedMemory, trumpValue, log).card;
    const auto [best, trumpCount, sevenCount] = AIBase::isCanPlayTrump(situation.myHandCards, trumpValue);
    const int myPoints = situation.myState.RoundPoints;
    const int opponentPoints = situation.opponentState.RoundPoints;
    const int pointsInTrick = AIBase::getPointsInTrick(situation.trickCards);
    const int opponentPointsWithTrick = opponentPoints + pointsInTrick;
    const bool lateInRound = situation.cardsPlayedCount > kLateRoundCards;
    // True when the one way to beat the trick costs a point card.
    const bool onlyTrumpIsPoint = IsPointCard(best) && trumpCount == 1;

    if (!best) return {safe, "Question 10"};
    if (opponentPoints >= 5 && situation.myState.HasNoTrick) {
        if (!IsSeven(best)) return {best, "16er verhindern?"};
        // `best` is a seven here, so a count other than 1 means at least two, and one can be
        // spent. A single seven is spent only late in the round.
        if (lateInRound || sevenCount != 1) return {best, "Einfach stechen?"};
        return {safe, "Sieben behalten für 4&L"};
    }
    // Their 3 points and 2 in the trick make 5, so the trick is beaten with whatever can beat it,
    // even a lone seven.
    if (opponentPointsWithTrick >= 5) return {best, "sonst verloren über Punkte"};
    // Throwing the safe card away would add its points to the 4 that the other side would then
    // have.
    if (opponentPointsWithTrick == 4 && IsPointCard(safe)) return {best, "Question 1"};
    // The total is 3 or 4 here, since 5 and more has returned above.
    if (opponentPointsWithTrick >= 3 && onlyTrumpIsPoint) return {safe, "Question 2"};
    if (opponentPoints == 4 && IsPointCard(safe)) return {best, "Question 3"};
    // With 4 points of our own, a single seven in hand means throwing away until more than 30
    // cards have been played; after that the next rule beats.
    if (myPoints == 4 && sevenCount == 1 && !lateInRound) return {safe, "Question 4"};
    if (myPoints == 4 && sevenCount == 1) return {best, "Question 5"};
    if (pointsInTrick >= 2) return {best, "Question 6"};
    if (onlyTrumpIsPoint) return {safe, "Question 7"};
    // The limit covers one or two sevens against another led value, but just one when a seven was
    // led, as each then counts twice: two sevens give 4 and go on to the rules below.
    if (IsSeven(best) && trumpCount <= 2) return {safe, "Question 9"};
    // From here on the decisions set `Bluff`. These cases beat without a draw from `random`, and
    // the flag becomes false.
    if (AIBase::isCardValuePoint(trumpValue) || CountOf(situation.cardsPlayedMemory, best->Value()) > 2 ||
        IsPointCard(safe)) {
        return {best, "Question 8", false};
    }
    // A bluff throws the safe card away although a beating card is in the hand.
    if (AIBase::PaarBluff(opponentPoints, myPoints, random)) return {safe, "Bluff? True", true};
    return {best, "Bluff? False", false};
}

Decision ExtendStrategy::Execute(const MoveSituation& situation) {
    const Cards& trick = situation.trickCards;
    const auto [best, trumpCount, sevenCount] =
        AIBase::isCanPlayTrump(situation.myHandCards, AIBase::getTrumpFromTrick(trick));
    const int myPoints = situation.myState.RoundPoints;
    const int pointsInTrick = AIBase::getPointsInTrick(trick);
    const bool opponenthasNoTrick = situation.opponentState.HasNoTrick;
    // The last card is the answer to ours; if it does not beat, the trick is still ours. The check
    // for an empty trick must come first, because `back()` needs a card.
    const bool iamTrickOwner = !trick.empty() && !AIBase::isCardTrump(trick, trick.back());
    constexpr std::optional<Card> kClose;

    if (pointsInTrick >= 1 && iamTrickOwner) return {kClose, "Question 11"};
    // Applies even to a trick that is already ours, unlike the rules just below. A `trumpCount` of
    // 2 or more also guarantees that `best` holds a card.
    if (myPoints == 4 && trumpCount >= 2 && sevenCount >= 1 && opponenthasNoTrick) return {best, "Question 12"};
    if (myPoints >= 3 && sevenCount >= 3 && opponenthasNoTrick && !iamTrickOwner) return {best, "Question 13"};
    if (myPoints >= 5 && trumpCount >= 1 && !iamTrickOwner) return {best, "Question 14"};
    if (myPoints == 4 && sevenCount == 1 && !iamTrickOwner) return {kClose, "Give up the trick - 15"};
    if (situation.cardsPlayedCount == 0 && situation.opponentState.RoundPoints + pointsInTrick <= 4 &&
        sevenCount == 1) {
        return {kClose, "Give up the trick - 16"};
    }
    if (!best) return {kClose, "Question 20"};
    // A trick with points that we own was closed by the first rule, so these points would go to
    // the other side, and a seven is spent on them.
    if (IsSeven(best) && pointsInTrick >= 1) return {best, "Question 18"};
    if (IsSeven(best)) return {kClose, "Question 19"};
    // `best` is of the led value here, so extending costs no seven.
    return {best, "Question 17"};
}

}  // namespace vantor
