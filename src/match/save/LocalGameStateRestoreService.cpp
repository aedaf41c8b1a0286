/*
 * Turns a loaded save back into a running game, in two steps the caller takes in order. Validation
 * runs the checks of FindSaveDefect and reports the first defect as text; applying then fills the
 * model through the mapper and hands the cards to the table view. Applying dereferences the
 * optional parts of the save without looking, which is why validation has to come first. The log
 * lines at the end carry hashes and counts, so that a restore can be matched with a save.
 */
#include "match/save/LocalGameStateRestoreService.h"

#include <cstdint>

#include "base/Log.h"
#include "base/Text.h"
#include "match/save/LocalGameStateSaveMapper.h"
#include "match/save/SaveChecks.h"
#include "table/DeckView.h"

namespace vantor {
namespace {

using namespace LocalGameStateSaveMapper;

// Lets two logs be compared at a glance.
std::uint32_t HashOf(const std::vector<int>& values) {
    // The sum is unsigned, so overflow wraps and a negative value has a defined result. An empty
    // list gives 17; the list 1, 2 gives 17 * 31 + 1 = 528, then 528 * 31 + 2 = 16370, so order
    // matters too.
    std::uint32_t hash = 17;
    for (const int value : values) hash = hash * 31 + static_cast<std::uint32_t>(value);
    return hash;
}

std::uint32_t HashOf(const LocalPlayerStateSaveData& side) {
    return HashOf({side.hasNoTrick, side.isTrickOwner, side.isMyTurn, side.roundPoints, side.gamePoints,
                   side.playerLevel, side.elo, side.lastEloChange, side.wonLastTrick, side.wonLastRound,
                   side.breakRuleCounter, side.betGold});
}

}  // namespace

bool LocalGameStateRestoreService::TryValidateSave(const LocalGameStateSaveData& save, int selectedLevel,
                                                   std::string& validationError) const {
    const std::optional<std::string> defect = FindSaveDefect(save, selectedLevel);
    validationError = defect.value_or("Valid.");
    if (defect) return false;
    // Reached only without a defect, so the state number is within the enumeration and both sides
    // and all six zones are present to be dereferenced.
    log_.Info(
        "[LocalGameStateRestoreService] Save validation passed. Level={}, ProgressionState={}, PlayerTurn={}, "
        "OpponentTurn={}, PlayerTrickOwner={}, OpponentTrickOwner={}, PlayerHand={}, OpponentHand={}, TableCards={}, "
        "PlayerWonCards={}, OpponentWonCards={}, DrawPile={}",
        selectedLevel, ToString(static_cast<GameModel::GameProgessionState>(save.currentGameProgressionStateValue)),
        BoolText(save.player->isMyTurn), BoolText(save.opponent->isMyTurn), BoolText(save.player->isTrickOwner),
        BoolText(save.opponent->isTrickOwner), save.playerHand->size(), save.opponentHand->size(),
        save.tableCards->size(), save.playerWonCards->size(), save.opponentWonCards->size(), save.drawPile->size());
    return true;
}

void LocalGameStateRestoreService::ApplyToRuntime(GameModel& gm, DeckView& deckView,
                                                  const LocalGameStateSaveData& save) const {
    // The model has to be filled first: the fast-play comparison and several of the arguments for
    // the table below are read from it, not from the save.
    ReadModel(save, gm);
    // The table keeps a switch of its own; left behind, every later toggle would set the two opposite ways.
    if (deckView.IsFastPlay() != gm.FASTPLAY) deckView.ToggleFastPlay();
    // The played-card memory comes from the model because ReadModel has by now extended it to at
    // least kCardIdCount entries; the list in the save may be shorter.
    deckView.RestoreCardsFromSave({.deckSize = gm.deckSize,
                                   .playerHand = CardsOf(*save.playerHand),
                                   .opponentHand = CardsOf(*save.opponentHand),
                                   .tableCards = CardsOf(*save.tableCards),
                                   .playerWonCards = CardsOf(*save.playerWonCards),
                                   .opponentWonCards = CardsOf(*save.opponentWonCards),
                                   .drawPile = CardsOf(*save.drawPile),
                                   .cardsPlayedMemory = gm.CardsPlayedMemory,
                                   .playerComesNextRound = gm.PlayerComesNextRound,
                                   .indicatorsEnabled = gm.indicatorsEnabled,
                                   .debugMode = gm.DEBUG_MODE,
                                   .showOpponentCards = gm.showOpponentCards});
    log_.Info(
        "[LocalGameStateRestoreService] Runtime value state restored. PlayerHash={}, OpponentHash={}, StatsHash={}",
        HashOf(*save.player), HashOf(*save.opponent), HashOf(CountersOf(*save.statistics)));
    log_.Info("[LocalGameStateRestoreService] Restore applied. Level={}, {}, Table={}", save.selectedLevel,
              DescribeSave(save), save.tableCards->size());
}

// Needs both sides and both hands to be present. The active player is read from the player's side
// alone, which is enough because a valid save has exactly one side on turn.
std::string DescribeSave(const LocalGameStateSaveData& save) {
    return fmt::format("ActivePlayer={}, PlayerScore={}/{}, OpponentScore={}/{}, PlayerHand={}, OpponentHand={}",
                       save.player->isMyTurn ? "Player" : "Opponent", save.player->roundPoints, save.player->gamePoints,
                       save.opponent->roundPoints, save.opponent->gamePoints, save.playerHand->size(),
                       save.opponentHand->size());
}

}  // namespace vantor
