// The file of an unfinished local game. Field names and their order are the file format. Enumerations are stored as
// numbers; the names beside them, like `cardZones`, are for people who read the file and are never restored.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/Record.h"

namespace vantor {

// The checks and the restore use just the id, from which a Card is rebuilt. Colour, value and the
// names are derived from the card when saving, so editing them in a file changes nothing in the
// restored game.
struct LocalCardSaveData {
    int id = 0;
    int color = 0;
    std::string colorName;
    int value = 0;
    std::string valueName;
    std::string displayName;
};
VANTOR_RECORD(LocalCardSaveData, id, color, colorName, value, valueName, displayName)

// Bottom first.
using SavedCards = std::vector<LocalCardSaveData>;

// Repeats one of the six card lists under a readable name. WriteCards fills both from the same
// cards, but the restore takes the separate lists.
struct LocalCardZoneSaveData {
    std::string zoneName;
    SavedCards cards;
};
VANTOR_RECORD(LocalCardZoneSaveData, zoneName, cards)

struct LocalPlayerStateSaveData {
    // "Player" or "Opponent", set by DescribeSide. Loading goes by the field the side is stored
    // in, not by this key.
    std::string playerKey;
    bool hasNoTrick = false;
    // At most one side may own the trick. Neither may own it only while the table is empty.
    bool isTrickOwner = false;
    // Exactly one side must be on turn; both or none makes the save invalid.
    bool isMyTurn = false;
    // While the round is open this must equal the points of the cards in the side's won pile;
    // cards still on the table do not count.
    int roundPoints = 0;
    int gamePoints = 0;
    int playerLevel = 0;
    // The rating and its last change are left out of the counter range check, so a negative change
    // is accepted.
    int elo = 0;
    int lastEloChange = 0;
    int wonLastTrick = 0;
    std::string wonLastTrickName;
    int wonLastRound = 0;
    std::string wonLastRoundName;
    int breakRuleCounter = 0;
    int betGold = 0;
};
VANTOR_RECORD(LocalPlayerStateSaveData, playerKey, hasNoTrick, isTrickOwner, isMyTurn, roundPoints, gamePoints,
              playerLevel, elo, lastEloChange, wonLastTrick, wonLastTrickName, wonLastRound, wonLastRoundName,
              breakRuleCounter, betGold)

struct LocalStatisticsSaveData {
    // Every counter here must lie between 0 and 1,000,000, or the save is refused. A new one also
    // needs its line in PairStatistics, which storing, loading, the range check and the log hash
    // all go through.
    int wonTricks = 0;
    int lostTricks = 0;
    int wonRounds = 0;
    int lostRounds = 0;
    int wonGames = 0;
    int lostGames = 0;
    int wonMatches = 0;
    int lostMatches = 0;
    int wonPoints = 0;
    int lostPoints = 0;
    int wonByPoints = 0;
    int lostByPoints = 0;
    int wonBy16er = 0;
    int lostBy16er = 0;
    int wonBy24er = 0;
    int lostBy24er = 0;
    int wonBy4AndLast = 0;
    int lostBy4AndLast = 0;
    int lostByBadMoves = 0;
    int wonByBadMovesOpponent = 0;
    int timeUpFails = 0;
    int lostByTimeUpFails = 0;
    int badMoves = 0;
    int badMovesOpponent = 0;
};
VANTOR_RECORD(LocalStatisticsSaveData, wonTricks, lostTricks, wonRounds, lostRounds, wonGames, lostGames, wonMatches,
              lostMatches, wonPoints, lostPoints, wonByPoints, lostByPoints, wonBy16er, lostBy16er, wonBy24er,
              lostBy24er, wonBy4AndLast, lostBy4AndLast, lostByBadMoves, wonByBadMovesOpponent, timeUpFails,
              lostByTimeUpFails, badMoves, badMovesOpponent)

// The optional fields are the ones whose absence makes a save invalid. A card list is absent only when it is null.
struct LocalGameStateSaveData {
    // The default 0 differs from the current version 1, so a record whose version was not set is
    // refused.
    int schemaVersion = 0;
    std::string appVersion;
    // Names the file the record goes to, and must match both the level being resumed and the
    // player's own level.
    int selectedLevel = 0;
    std::string lastUpdatedUtc;
    std::string currentGameProgressionState;
    int currentGameProgressionStateValue = 0;
    // This and activePlayer are copies of the player's isMyTurn. The restore takes the turn from
    // the two side records.
    bool playerTurn = false;
    std::string activePlayer;
    bool dealerIsPlayer = false;
    bool playerComesNextRound = false;
    // Recorded on saving, but ReadModel sets the model to a local game whatever stands here.
    bool isNetworkGame = false;
    bool useQai = false;
    bool selfPlay = false;
    bool fastPlay = false;
    bool debugMode = false;
    bool indicatorsEnabled = false;
    bool hintsEnabled = false;
    bool showOpponentCards = false;
    bool exitRoundOnBadMove = false;
    int deckSize = 0;
    int playerCount = 0;
    int shufflingSeed = 0;
    // Cards on the table plus both won piles. With 2 on the table and piles of 4 and 6, an open
    // round must have 12 here.
    int cardsPlayedInRoundCount = 0;
    // Not used on loading, where the count is taken from the table cards.
    int cardsInTrickCount = 0;
    int pointsInTrick = 0;
    int lastPlayedCardValue = 0;
    std::string lastPlayedCardValueName;
    int lastRoundResult = 0;
    std::string lastRoundResultName;
    int playerWonLastGame = 0;
    std::string playerWonLastGameName;
    int playerWonLastMatch = 0;
    std::string playerWonLastMatchName;
    std::string lastAiExplanation;
    bool hasCameraZoomLevel = false;
    int cameraZoomLevelValue = 0;
    std::string cameraZoomLevelName;
    // True only for a field of view above 0, so a reader can tell a real value from the default.
    bool hasCameraFieldOfView = false;
    float cameraFieldOfView = 0;
    std::optional<LocalPlayerStateSaveData> player;
    std::optional<LocalPlayerStateSaveData> opponent;
    std::optional<LocalStatisticsSaveData> statistics;
    // Entry n, for n from 1 to kValuesPerSuit, counts the cards of value n played in this round.
    // The list may be shorter than the model's; loading fills the rest with zeros.
    std::vector<int> cardsPlayedMemory;
    // The six lists start out present but empty, so an empty zone is valid while a null in the
    // file leaves the optional without a value and fails CheckDeck.
    std::optional<SavedCards> playerHand{std::in_place};
    std::optional<SavedCards> opponentHand{std::in_place};
    std::optional<SavedCards> tableCards{std::in_place};
    std::optional<SavedCards> playerWonCards{std::in_place};
    std::optional<SavedCards> opponentWonCards{std::in_place};
    std::optional<SavedCards> drawPile{std::in_place};
    std::vector<LocalCardZoneSaveData> cardZones;
    // Set once the game is over and its result is being booked: the save then stands for that booking, and is
    // completed, never played, when it is resumed. Not written for a game in progress.
    std::string settlementId;
};
VANTOR_RECORD(LocalGameStateSaveData, schemaVersion, appVersion, selectedLevel, lastUpdatedUtc,
              currentGameProgressionState, currentGameProgressionStateValue, playerTurn, activePlayer, dealerIsPlayer,
              playerComesNextRound, isNetworkGame, useQai, selfPlay, fastPlay, debugMode, indicatorsEnabled,
              hintsEnabled, showOpponentCards, exitRoundOnBadMove, deckSize, playerCount, shufflingSeed,
              cardsPlayedInRoundCount, cardsInTrickCount, pointsInTrick, lastPlayedCardValue, lastPlayedCardValueName,
              lastRoundResult, lastRoundResultName, playerWonLastGame, playerWonLastGameName, playerWonLastMatch,
              playerWonLastMatchName, lastAiExplanation, hasCameraZoomLevel, cameraZoomLevelValue, cameraZoomLevelName,
              hasCameraFieldOfView, cameraFieldOfView, player, opponent, statistics, cardsPlayedMemory, playerHand,
              opponentHand, tableCards, playerWonCards, opponentWonCards, drawPile, cardZones, settlementId)

}  // namespace vantor
