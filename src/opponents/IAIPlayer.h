// What the match asks of a computer opponent. Opponents see plain card values and know nothing of the scene.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "rules/Card.h"
#include "rules/GameModel.h"
#include "rules/MoveRules.h"

namespace vantor {

// What the mover knows when a move is due.
struct MoveSituation {
    Cards myHandCards;  // in slot order
    GameModel::PlayerState myState;
    GameModel::PlayerState opponentState;
    ActionMode action = ActionMode::Coming;
    // Cards played in this round, per `CardValue` number and in all.
    std::vector<int> cardsPlayedMemory = std::vector<int>(kCardIdCount);
    int cardsPlayedCount = 0;
    Cards trickCards;  // in the order they were played
};

// Hints and the learning opponent's first guesses use the full strategies, whatever level is being played.
inline constexpr int kAdviceLevel = 7;

class IAIPlayer {
public:
    using ActionMode = vantor::ActionMode;

    virtual ~IAIPlayer() = default;

    // Why the last move was chosen.
    virtual const std::string& AIExplanation() const = 0;
    // One of the hand's cards, or none to close the trick. `playerLevel` selects the style of play.
    virtual std::optional<Card> DoResponse(const MoveSituation& situation, int playerLevel) = 0;
};

// An opponent that also learns from how its moves turn out. It always plays the model's `Opponent` side.
class ILearningOpponent : public IAIPlayer {
public:
    // Called after an exchange and after a trick, with the opponent's hand and the trick as they are now.
    virtual void ApplyTrainingStep(const GameModel& gm, CardSpan handCards, CardSpan trickCards) = 0;
    // Called after every round. `stats` counts from the human player's side.
    virtual void LogRoundStats(int ELO, const GameModel::Statistics& stats) = 0;
};

}  // namespace vantor
