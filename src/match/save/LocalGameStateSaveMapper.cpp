/*
 * Copies the game into a save record and back, using one set of pairings for both directions so
 * that they cannot drift apart. PairModel walks the fields and calls a copy function, which either
 * stores into the record or loads into the model. What does not fit that pattern is handled around
 * it: readable names, the turn summary and the cards on saving, the network flag and the trick
 * count on loading. The cards are not part of the model here; they are read from the table view
 * and go back to it through CardsOf.
 */
#include "match/save/LocalGameStateSaveMapper.h"

#include <algorithm>
#include <type_traits>

#include "match/MatchPorts.h"
#include "match/save/LocalGameStateSaveService.h"
#include "table/DeckView.h"

namespace vantor::LocalGameStateSaveMapper {
namespace {

// The Pair functions name each saved field with its place in the model, once, for either of these.
constexpr auto kStore = []<class Saved>(Saved& saved, const auto& live) { saved = static_cast<Saved>(live); };
// The cast turns a stored number back into the enumeration or flag of the model, as kStore does
// the other way. It does not check the range.
constexpr auto kLoad = []<class Live>(const auto& saved, Live& live) { live = static_cast<Live>(saved); };

// Untyped parameters let either side be const, depending on the direction. CountersOf also passes
// a copy function of its own that merely collects the saved values, so the order of these lines is
// the order of its list.
void PairStatistics(auto& saved, auto& stats, auto copy) {
    copy(saved.wonTricks, stats.WonTricks);
    copy(saved.lostTricks, stats.LostTricks);
    copy(saved.wonRounds, stats.WonRounds);
    copy(saved.lostRounds, stats.LostRounds);
    copy(saved.wonGames, stats.WonGames);
    copy(saved.lostGames, stats.LostGames);
    copy(saved.wonMatches, stats.WonMatches);
    copy(saved.lostMatches, stats.LostMatches);
    copy(saved.wonPoints, stats.WonPoints);
    copy(saved.lostPoints, stats.LostPoints);
    copy(saved.wonByPoints, stats.WonByPoints);
    copy(saved.lostByPoints, stats.LostByPoints);
    copy(saved.wonBy16er, stats.WonBy16er);
    copy(saved.lostBy16er, stats.LostBy16er);
    copy(saved.wonBy24er, stats.WonBy24er);
    copy(saved.lostBy24er, stats.LostBy24er);
    copy(saved.wonBy4AndLast, stats.WonBy4AndLast);
    copy(saved.lostBy4AndLast, stats.LostBy4AndLast);
    copy(saved.lostByBadMoves, stats.LostByBadMoves);
    copy(saved.wonByBadMovesOpponent, stats.WonByBadMovesOpponent);
    copy(saved.timeUpFails, stats.TimeUpFails);
    copy(saved.lostByTimeUpFails, stats.LostByTimeUpFails);
    copy(saved.badMoves, stats.BadMoves);
    copy(saved.badMovesOpponent, stats.BadMovesOpponent);
}

// Leaves out the key and the two result names, which have no place in the model to be loaded into;
// DescribeSide writes them.
void PairSide(auto& saved, auto& side, auto copy) {
    copy(saved.hasNoTrick, side.HasNoTrick);
    copy(saved.isTrickOwner, side.IsTrickOwner);
    copy(saved.isMyTurn, side.isMyTurn);
    copy(saved.roundPoints, side.RoundPoints);
    copy(saved.gamePoints, side.GamePoints);
    copy(saved.playerLevel, side.PlayerLevel);
    copy(saved.elo, side.ELO);
    copy(saved.lastEloChange, side.lastELOChange);
    copy(saved.wonLastTrick, side.WonLastTrick);
    copy(saved.wonLastRound, side.WonLastRound);
    copy(saved.breakRuleCounter, side.breakRuleCounter);
    copy(saved.betGold, side.BetGold);
}

// A field missing here is neither saved nor restored unless CreateSaveData and ReadModel treat it
// themselves, as they do with the network flag and the trick count.
void PairModel(auto& save, auto& gm, auto copy) {
    copy(save.dealerIsPlayer, gm.DealerIsPlayer);
    copy(save.playerComesNextRound, gm.PlayerComesNextRound);
    copy(save.useQai, gm.USE_QAI);
    copy(save.selfPlay, gm.SELFPLAY);
    copy(save.fastPlay, gm.FASTPLAY);
    copy(save.debugMode, gm.DEBUG_MODE);
    copy(save.indicatorsEnabled, gm.indicatorsEnabled);
    copy(save.hintsEnabled, gm.hintsEnabled);
    copy(save.showOpponentCards, gm.showOpponentCards);
    copy(save.exitRoundOnBadMove, gm.exitRoundOnBadMove);
    copy(save.deckSize, gm.deckSize);
    copy(save.playerCount, gm.PlayerCount);
    copy(save.shufflingSeed, gm.ShufflingSeed);
    copy(save.cardsPlayedInRoundCount, gm.cardsPlayedInRoundCount);
    copy(save.pointsInTrick, gm.PointsInTrick);
    copy(save.lastPlayedCardValue, gm.lastPlayedCardValue);
    copy(save.lastRoundResult, gm.LastRoundResult);
    copy(save.playerWonLastGame, gm.PlayerWonLastGame);
    copy(save.playerWonLastMatch, gm.PlayerWonLastMatch);
    copy(save.lastAiExplanation, gm.LastAI_Explanation);
    copy(save.cardsPlayedMemory, gm.CardsPlayedMemory);
    copy(save.settlementId, gm.SettlementId);
    // These three are dereferenced unchecked. On saving, CreateSaveData has just filled them; on
    // loading, CheckSides has refused a save without them.
    PairSide(*save.player, gm.Player, copy);
    PairSide(*save.opponent, gm.Opponent, copy);
    PairStatistics(*save.statistics, gm.Stats, copy);
}

// Sets just the texts. The numbers and flags keep their defaults until PairSide fills them in.
LocalPlayerStateSaveData DescribeSide(const char* playerKey, const GameModel::PlayerState& side) {
    return {.playerKey = playerKey,
            .wonLastTrickName = ToString(side.WonLastTrick),
            .wonLastRoundName = ToString(side.WonLastRound)};
}

// The values are given by position, so their order has to follow the fields of LocalCardSaveData;
// the two numbers and the three strings could otherwise be swapped unnoticed.
LocalCardSaveData CreateCardSaveData(Card card) {
    return {card.id,
            static_cast<int>(card.Color()),
            ToString(card.Color()),
            static_cast<int>(card.Value()),
            ToString(card.Value()),
            card.Name()};
}

void WriteCards(LocalGameStateSaveData& save, const DeckView& deckView) {
    // Appends the zone to cardZones and returns the same cards for the separate list. Since it
    // appends, it must run on a fresh record: a second pass would leave twelve zones instead of
    // six.
    const auto addZone = [&save](const char* zoneName, const CardObjects& objects) {
        SavedCards cards;
        for (const Card card : ToCards(objects)) cards.push_back(CreateCardSaveData(card));
        save.cardZones.push_back({zoneName, cards});
        return cards;
    };
    save.playerHand = addZone("PlayerHand", deckView.GetPlayerHandCardsSnapshot());
    save.opponentHand = addZone("OpponentHand", deckView.GetOpponentHandCardsSnapshot());
    save.tableCards = addZone("Table", deckView.GetTableCardsSnapshot());
    save.playerWonCards = addZone("PlayerWon", deckView.GetPlayerWonCardsSnapshot());
    save.opponentWonCards = addZone("OpponentWon", deckView.GetOpponentWonCardsSnapshot());
    save.drawPile = addZone("DrawPile", deckView.GetDrawPileCardsSnapshot());
}

}  // namespace

// The progression state is passed in by the caller, and the record gets both its number and its
// name from that argument.
LocalGameStateSaveData CreateSaveData(const GameModel& gm, const DeckView& deckView,
                                      GameModel::GameProgessionState state) {
    // Holds what PairModel does not cover. The selected level is the player's own level, which
    // PairModel also stores in the player's record, so the check that compares the two holds for a
    // save made here.
    LocalGameStateSaveData save{.schemaVersion = LocalGameStateSaveService::CurrentSchemaVersion,
                                .selectedLevel = gm.Player.PlayerLevel,
                                .currentGameProgressionState = ToString(state),
                                .currentGameProgressionStateValue = static_cast<int>(state),
                                .playerTurn = gm.Player.isMyTurn,
                                .activePlayer = gm.Player.isMyTurn ? "Player" : "Opponent",
                                .isNetworkGame = gm.isNetworkGame,
                                .cardsInTrickCount = gm.cardsInTrickCount,
                                .lastPlayedCardValueName = ToString(gm.lastPlayedCardValue),
                                .lastRoundResultName = ToString(gm.LastRoundResult),
                                .playerWonLastGameName = ToString(gm.PlayerWonLastGame),
                                .playerWonLastMatchName = ToString(gm.PlayerWonLastMatch),
                                .player = DescribeSide("Player", gm.Player),
                                .opponent = DescribeSide("Opponent", gm.Opponent),
                                .statistics = LocalStatisticsSaveData{}};
    // Has to follow the initialisation above, because it writes through the player, opponent and
    // statistics optionals, which must already hold a value.
    PairModel(save, gm, kStore);
    WriteCards(save, deckView);
    return save;
}

// Touches the camera fields and nothing else, so it can be applied to a record taken earlier
// without disturbing its cards or counters.
void WriteCameraZoom(LocalGameStateSaveData& save, const CameraZoom& zoom) {
    save.hasCameraZoomLevel = true;
    save.cameraZoomLevelValue = zoom.zoomLevelValue;
    save.cameraZoomLevelName = std::to_string(zoom.zoomLevelValue);
    // A field of view of 0 or less is still stored, but marked as absent.
    save.hasCameraFieldOfView = zoom.fieldOfView > 0;
    save.cameraFieldOfView = zoom.fieldOfView;
}

// Overwrites the paired fields first and then corrects what must not be taken from the file as it
// stands. The cards themselves are left to the table view.
void ReadModel(const LocalGameStateSaveData& save, GameModel& gm) {
    PairModel(save, gm, kLoad);
    gm.isNetworkGame = false;
    // Counted from the cards that will lie on the table, so the two agree even if the saved count
    // says otherwise: three table cards give 3.
    gm.cardsInTrickCount = static_cast<int>(save.tableCards->size());
    // Only ever grows the list. Added entries are 0, and a longer saved list keeps its length.
    gm.CardsPlayedMemory.resize(std::max<std::size_t>(gm.CardsPlayedMemory.size(), kCardIdCount));
}

// Keeps the order of the saved list, bottom card first. The ids are not checked here.
Cards CardsOf(const SavedCards& saved) {
    Cards cards;
    for (const LocalCardSaveData& card : saved) cards.push_back({card.id});
    return cards;
}

std::vector<int> CountersOf(const LocalStatisticsSaveData& statistics) {
    std::vector<int> counters;
    // Merely fills the second place of each pair; the collecting function ignores its values.
    const GameModel::Statistics unused;
    PairStatistics(statistics, unused, [&counters](int saved, int) { counters.push_back(saved); });
    return counters;
}

}  // namespace vantor::LocalGameStateSaveMapper
