/*
 * Decides whether a loaded save describes a game that can be resumed, and names the first
 * contradiction it finds. The checks run from the outside in: version and level, presence of the
 * parts, the deck, the size of each zone, and then the result and counters. Later checks
 * dereference and index what earlier ones have established, so their order is part of their
 * correctness. A save with an open round must also pass two stricter checks that recompute hand
 * sizes, turn, points and played cards from the cards themselves.
 */
#include "match/save/SaveChecks.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <bitset>

#include "base/Text.h"
#include "match/save/LocalGameStateSaveMapper.h"
#include "match/save/LocalGameStateSaveService.h"
#include "rules/Scoring.h"

namespace vantor {
namespace {

using Save = LocalGameStateSaveData;
using Defect = std::optional<std::string>;
using State = GameModel::GameProgessionState;
using LocalGameStateSaveMapper::CardsOf;

// Far above what any game reaches, and far enough below the int range for counting on.
constexpr int kLargestCounter = 1'000'000;
// What the server takes as a settlement's id.
constexpr std::size_t kLongestSettlementId = 64;

// Points at the optionals rather than the lists, so that a missing zone can be seen. The pointers
// are valid as long as the save is.
auto ZonesOf(const Save& save) {
    return std::array{&save.playerHand,     &save.opponentHand,     &save.tableCards,
                      &save.playerWonCards, &save.opponentWonCards, &save.drawPile};
}

// The zone must be present, so this may be used only after CheckDeck has passed.
int CountOf(const std::optional<SavedCards>& zone) {
    return static_cast<int>(zone->size());
}

Defect CheckHeader(const Save& save, int selectedLevel) {
    constexpr int kVersion = LocalGameStateSaveService::CurrentSchemaVersion;
    const int state = save.currentGameProgressionStateValue;
    if (save.schemaVersion != kVersion)
        return fmt::format("Unsupported schema version {}. Expected {}.", save.schemaVersion, kVersion);
    if (save.selectedLevel != selectedLevel) {
        return fmt::format("Save level {} does not match selected level {}.", save.selectedLevel, selectedLevel);
    }
    // wonMatch is taken as the last state. The number is later cast to the enumeration and
    // compared by order, which needs it to be in range.
    if (state < 0 || state > static_cast<int>(State::wonMatch))
        return fmt::format("Invalid progression state {}.", state);
    return {};
}

Defect CheckSides(const Save& save) {
    if (!save.player || !save.opponent || !save.statistics)
        return "Save is missing player, opponent, or statistics state.";
    // Equality catches both faults at once: two sides on turn, or none.
    if (save.player->isMyTurn == save.opponent->isMyTurn) {
        return fmt::format("Invalid turn ownership. PlayerTurn={}, OpponentTurn={}.", BoolText(save.player->isMyTurn),
                           BoolText(save.opponent->isMyTurn));
    }
    if (save.player->isTrickOwner && save.opponent->isTrickOwner) {
        return "Invalid trick ownership. Both player and opponent are marked as trick owner.";
    }
    return {};
}

Defect CheckDeck(const Save& save) {
    if (save.deckSize != Deck::SMALLDECK && save.deckSize != Deck::BIGDECK)
        return fmt::format("Unsupported deck size {}.", save.deckSize);
    // Must come before the ids are gathered, because GetAllCardIds skips a missing zone, and it is
    // what lets the later checks dereference the zones.
    if (!std::ranges::all_of(ZonesOf(save), [](const auto* zone) { return zone->has_value(); })) {
        return "Save is missing one or more card zones.";
    }
    const std::vector<int> ids = GetAllCardIds(save);
    // Together with the duplicate test below this means that each card of the save lies in exactly
    // one zone and none has been lost.
    if (std::ssize(ids) != save.deckSize)
        return fmt::format("Card count mismatch. Save has {} cards, expected {}.", ids.size(), save.deckSize);
    std::bitset<kCardIdCount> seen;
    for (const int id : ids) {
        // Comes first in the loop because the id is used as an index into the bitset, where a
        // value outside the range would be undefined behaviour.
        if (id < 0 || id >= kCardIdCount) return fmt::format("Card id {} is out of range.", id);
        if (!Deck::IsCardAllowedForDeck(id, save.deckSize))
            return fmt::format("Card id {} is not valid for deck size {}.", id, save.deckSize);
        if (seen[id]) return fmt::format("Duplicate card id {}.", id);
        seen[id] = true;
    }
    return {};
}

// Limits the zones whose size the rules bound. An empty table needs no trick owner; a single card
// on it does.
Defect CheckSlots(const Save& save) {
    const int table = CountOf(save.tableCards);
    if (table > kMaxTrickSize) return fmt::format("Too many table cards: {}.", table);
    if (table > 0 && !save.player->isTrickOwner && !save.opponent->isTrickOwner) {
        return fmt::format("Table has {} cards but no trick owner is set.", table);
    }
    if (CountOf(save.playerHand) > kHandSize || CountOf(save.opponentHand) > kHandSize) {
        return fmt::format("Too many hand cards. Player={}, Opponent={}.", CountOf(save.playerHand),
                           CountOf(save.opponentHand));
    }
    return {};
}

// A finished game is saved once, as its result is booked, with the id of its booking. It is resumed only to complete
// the booking, so its points must have ended the game the way the save says. A game in progress carries the same id
// from its start, or none when an earlier version saved it.
Defect CheckFinishedGame(const Save& save) {
    // Of the states after wonRound only wonGame can be resumed, and only with an id. A save in
    // state wonMatch is refused even if it has one.
    if (save.currentGameProgressionStateValue != static_cast<int>(State::wonGame) || save.settlementId.empty())
        return "The saved game is already over.";
    if (save.settlementId.size() > kLongestSettlementId) return "The settlement id is too long.";
    // A scratch model that carries just the two scores, so that the rule for the end of a game is
    // asked of isGameOn and not repeated here.
    GameModel points;
    points.Player.GamePoints = save.player->gamePoints;
    points.Opponent.GamePoints = save.opponent->gamePoints;
    const auto won = static_cast<GameModel::WonState>(save.playerWonLastGame);
    const bool playerAhead = points.Player.GamePoints > points.Opponent.GamePoints;
    // Once isGameOn says the game has ended, a player ahead by 7 to 3 must be stored as Won. Equal
    // points do not count as ahead and would have to be stored as Lost.
    if (isGameOn(points) || won != (playerAhead ? GameModel::WonState::Won : GameModel::WonState::Lost))
        return "The finished game's result contradicts its game points.";
    return {};
}

Defect CheckMatch(const Save& save) {
    // States up to and including wonRound belong to a game in progress. For these the settlement
    // id may be empty, and only its length is limited.
    if (save.currentGameProgressionStateValue > static_cast<int>(State::wonRound)) {
        if (Defect defect = CheckFinishedGame(save)) return defect;
    } else if (save.settlementId.size() > kLongestSettlementId) {
        return "The settlement id is too long.";
    }
    if (save.player->playerLevel != save.selectedLevel) {
        return fmt::format("Player level {} contradicts the save level {}.", save.player->playerLevel,
                           save.selectedLevel);
    }
    if (save.player->betGold < 0) return fmt::format("Invalid bet {}.", save.player->betGold);

    // Gathers the statistics, the played-card memory and three counters of each side into one
    // list, so that a single range test covers them all.
    std::vector<int> counters = LocalGameStateSaveMapper::CountersOf(*save.statistics);
    counters.insert(counters.end(), save.cardsPlayedMemory.begin(), save.cardsPlayedMemory.end());
    for (const auto* side : {&*save.player, &*save.opponent}) {
        counters.insert(counters.end(), {side->roundPoints, side->gamePoints, side->breakRuleCounter});
    }
    for (const int counter : counters) {
        // Both limits are accepted: 0 and 1,000,000 pass, -1 and 1,000,001 do not.
        if (counter < 0 || counter > kLargestCounter) return fmt::format("Counter value {} is out of range.", counter);
    }
    return {};
}

// A round that has been scored is never continued, and after a rule break its cards may lie in any way.
bool IsRoundOpen(const Save& save) {
    // Relies on the order of the enumeration: every state before wonRound counts as open.
    return save.currentGameProgressionStateValue < static_cast<int>(State::wonRound);
}

// Rebuilds the hands as they were at the start of the trick by giving the table cards back to the
// sides that played them. Both must then be equal and no larger than a full hand.
Defect CheckHands(const Save& save) {
    const bool playerLeads = save.playerComesNextRound;
    const int table = CountOf(save.tableCards);
    // What each side held when the trick began.
    const int leader = CountOf(playerLeads ? save.playerHand : save.opponentHand) + (table + 1) / 2;
    // The leader plays the first, third and further odd cards, hence the rounding up above and
    // down here. With three table cards the leader gets 2 back and the responder 1, so hands of 3
    // and 4 both come to 5.
    const int responder = CountOf(playerLeads ? save.opponentHand : save.playerHand) + table / 2;
    if (leader != responder || leader > kHandSize) {
        return fmt::format("Hand sizes contradict the table. Player={}, Opponent={}, Table={}.",
                           CountOf(save.playerHand), CountOf(save.opponentHand), table);
    }
    // An even table means that the leader plays next. If the player leads and three cards lie
    // there, the opponent must be on turn.
    if (save.player->isMyTurn != (playerLeads == (table % 2 == 0)))
        return fmt::format("The turn contradicts the {} table cards.", table);
    if (CountOf(save.drawPile) % 2 != 0)
        return fmt::format("A draw pile of {} cards cannot be dealt evenly.", CountOf(save.drawPile));
    return {};
}

// Recomputes the points and the played-card counts from the cards, so that a counter out of step
// with them is found before the game goes on.
Defect CheckRoundCounters(const Save& save) {
    // Starts with the open trick; the loop adds both won piles, which makes this every card played
    // in the round.
    Cards played = CardsOf(*save.tableCards);
    for (const auto& [side, zone] :
         {std::pair(&save.player, &save.playerWonCards), std::pair(&save.opponent, &save.opponentWonCards)}) {
        const Cards won = CardsOf(**zone);
        const int points = AIBase::getPointsInTrick(won);
        if ((*side)->roundPoints != points)
            return fmt::format("Round points {} contradict a won pile with {} points.", (*side)->roundPoints, points);
        played.insert(played.end(), won.begin(), won.end());
    }
    if (save.cardsPlayedInRoundCount != std::ssize(played)) {
        return fmt::format("Played-card count {} contradicts the {} cards played.", save.cardsPlayedInRoundCount,
                           played.size());
    }
    // Entry 0 is not compared, and a memory shorter than the number of values is compared only as
    // far as it reaches. An empty one passes.
    for (int value = 1; value <= kValuesPerSuit && value < std::ssize(save.cardsPlayedMemory); ++value) {
        if (save.cardsPlayedMemory[value] != std::ranges::count(played, static_cast<CardValue>(value), &Card::Value)) {
            return fmt::format("Played count of value {} contradicts the cards played.", value);
        }
    }
    return {};
}

}  // namespace

// Returns nothing for a save that can be resumed, otherwise the text of the first defect.
Defect FindSaveDefect(const Save& save, int selectedLevel) {
    // Each check relies on those before it.
    if (Defect defect = CheckHeader(save, selectedLevel)) return defect;
    for (const auto check : {CheckSides, CheckDeck, CheckSlots, CheckMatch}) {
        if (Defect defect = check(save)) return defect;
    }
    // The cards of a scored round are not compared with the hands and counters. The checks above
    // have still covered the deck, the zone sizes and the result.
    if (!IsRoundOpen(save)) return {};
    if (Defect defect = CheckHands(save)) return defect;
    return CheckRoundCounters(save);
}

// Goes through the zones from the player's hand to the draw pile and keeps duplicates, which
// CheckDeck needs to see. A missing zone adds nothing, so this may be called on a save that has
// not been checked.
std::vector<int> GetAllCardIds(const Save& save) {
    std::vector<int> ids;
    for (const auto* zone : ZonesOf(save)) {
        if (!*zone) continue;
        for (const LocalCardSaveData& card : **zone) ids.push_back(card.id);
    }
    return ids;
}

}  // namespace vantor
