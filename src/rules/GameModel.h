// The state of the running match: level options, the two sides, progress and results.
//
// A match is one game, a game a series of rounds, a round one shuffled deck played out in tricks. "Player" is always
// the local human. `GameController` writes the model; the game channels carry it as `GameModel*`.
// The enumerators' spellings and numbers appear in saved games.
#pragma once

#include <string>
#include <vector>

#include "rules/Card.h"
#include "rules/Deck.h"

namespace vantor {

struct GameModel {
    enum class WonState { undefined, Won, Lost };
    enum class PlayerCounts { two = 2, three, four };
    enum class RoundWonResult { byPoints, by16er, by24er, by4andLast, byBadMove, byTimeUpFail, undefined };
    enum class GameProgessionState {
        undefined,
        initialized,
        rulesdefined,
        created,
        inititated,
        shuffled,
        faned,
        lastCardChosen,
        dealed,
        playing,
        wonRound,
        wonGame,
        wonMatch
    };

    struct PlayerState {
        bool HasNoTrick = false;    // has won no trick in this round
        bool IsTrickOwner = false;  // played the trick's last beating card
        bool isMyTurn = false;
        int RoundPoints = 0;
        int GamePoints = 0;
        std::string PlayerName;
        int PlayerLevel = 0;
        int ELO = 0;
        int lastELOChange = 0;
        WonState WonLastTrick = WonState::undefined;
        WonState WonLastRound = WonState::undefined;
        int breakRuleCounter = 0;  // bad moves and time-ups in this match
        int BetGold = 0;

        bool operator==(const PlayerState&) const = default;
    };

    // The counters of the current match, seen from the player's side.
    struct Statistics {
        int WonTricks = 0;
        int LostTricks = 0;
        int WonRounds = 0;
        int LostRounds = 0;
        int WonGames = 0;
        int LostGames = 0;
        int WonMatches = 0;
        int LostMatches = 0;
        int WonPoints = 0;
        int LostPoints = 0;
        int WonByPoints = 0;
        int LostByPoints = 0;
        int WonBy16er = 0;
        int LostBy16er = 0;
        int WonBy24er = 0;
        int LostBy24er = 0;
        int WonBy4AndLast = 0;
        int LostBy4AndLast = 0;
        int LostByBadMoves = 0;         // runs on across matches
        int WonByBadMovesOpponent = 0;  // runs on across matches
        int TimeUpFails = 0;
        int TimeUpFailsOpponent = 0;
        int LostByTimeUpFails = 0;
        int WonByTimeUpFailsOpponent = 0;
        int BadMoves = 0;
        int BadMovesOpponent = 0;

        bool operator==(const Statistics&) const = default;
    };

    PlayerCounts PlayerCount = PlayerCounts::two;
    Deck::DeckSizes deckSize = Deck::SMALLDECK;

    // Development switches.
    bool DEBUG_MODE = false;  // the opponent's hand lies face up
    bool SELFPLAY = false;    // the rule-based opponent chooses the player's moves
    bool FASTPLAY = false;
    bool USE_QAI = false;  // the learning opponent plays instead of the rule-based one

    Statistics Stats;

    // Options of the level.
    bool indicatorsEnabled = false;
    bool hintsEnabled = false;
    bool showOpponentCards = false;
    bool exitRoundOnBadMove = false;

    bool isNetworkGame = false;
    int ShufflingSeed = 0;  // of the next online round; 0 = none yet

    int cardsPlayedInRoundCount = 0;
    CardValue lastPlayedCardValue = CardValue::undefined;
    int cardsInTrickCount = 0;
    int PointsInTrick = 0;
    bool DealerIsPlayer = false;
    bool PlayerComesNextRound = false;  // the player leads the current trick
    RoundWonResult LastRoundResult = RoundWonResult::byPoints;

    PlayerState Player;
    PlayerState Opponent;

    WonState PlayerWonLastGame = WonState::undefined;
    WonState PlayerWonLastMatch = WonState::undefined;
    std::string LastAI_Explanation;
    // Names the finished game's booking from its end on: its bet reaches the server under it, and a profile that has
    // recorded it knows it. Empty while the game runs.
    std::string SettlementId;
    // How many cards of each value were played in this round, indexed by the `CardValue` number.
    std::vector<int> CardsPlayedMemory = std::vector<int>(kCardIdCount);

    Deck::DeckSizes DeckSize() const { return deckSize; }
    void SetDeckSize(Deck::DeckSizes size) { deckSize = size; }

    PlayerState& Side(bool player) { return player ? Player : Opponent; }
    const PlayerState& Side(bool player) const { return player ? Player : Opponent; }

    void GiveTurnTo(bool player) {
        Player.isMyTurn = player;
        Opponent.isMyTurn = !player;
    }
    void GiveTrickTo(bool player) {
        Player.IsTrickOwner = player;
        Opponent.IsTrickOwner = !player;
    }

    bool operator==(const GameModel&) const = default;
};

// The enumerator's name; the number itself for a value that has none.
std::string ToString(GameModel::WonState state);
std::string ToString(GameModel::RoundWonResult result);
std::string ToString(GameModel::GameProgessionState state);

}  // namespace vantor
