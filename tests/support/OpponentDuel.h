// Rounds between the learning opponent and another one, without a table and so at thousands a second.
// The learner is asked and trained at the same points as in a match. An illegal move throws.
#pragma once

#include <algorithm>
#include <array>
#include <stdexcept>

#include "base/Runtime.h"
#include "opponents/IAIPlayer.h"
#include "rules/Scoring.h"

namespace vantor::test {

class OpponentDuel {
public:
    OpponentDuel(const Runtime& runtime, IAIPlayer& player, ILearningOpponent& learner)
        : deck_(runtime.random, runtime.log), player_(player), learner_(learner) {
        deck_.SetDeckSize(gm.deckSize);
    }

    void PlayRound() {
        ResetRound(gm);
        gm.PlayerComesNextRound = gm.DealerIsPlayer = !gm.DealerIsPlayer;
        deck_.Shuffle(true);
        pile_ = deck_.GetCards();
        wonCards_ = {};
        while (isRoundOn(gm, false)) PlayTrick();
        if (!BookRound(gm, BreakeRuleOrigin::NoRuleBreak, wonCards_[true], wonCards_[false])) {
            throw std::logic_error("The round has no winner.");
        }
        learner_.LogRoundStats(gm.Opponent.ELO, gm.Stats);
    }

    GameModel gm;

private:
    void PlayTrick() {
        const bool leader = gm.PlayerComesNextRound;
        for (; !pile_.empty() && hands_[!leader].size() < kHandSize; pile_.resize(pile_.size() - 2)) {
            hands_[leader].push_back({pile_.end()[-1]});
            hands_[!leader].push_back({pile_.end()[-2]});
        }
        trick_.clear();
        gm.Player.WonLastTrick = gm.Opponent.WonLastTrick = GameModel::WonState::undefined;

        while (!hands_[leader].empty() && Move(leader)) {
            Move(!leader);
            if (!leader) learner_.ApplyTrainingStep(gm, hands_[false], trick_);
        }
        BookTrick(gm, trick_);
        if (!leader) learner_.ApplyTrainingStep(gm, hands_[false], trick_);
        gm.PlayerComesNextRound = gm.Player.IsTrickOwner;
        wonCards_[gm.Player.IsTrickOwner] += static_cast<int>(trick_.size());
    }

    // False when the mover closes the trick.
    bool Move(bool player) {
        Cards& hand = hands_[player];
        const ActionMode mode = AIBase::getAIAction(static_cast<int>(trick_.size()));
        const MoveSituation situation{
            hand, gm.Side(player), gm.Side(!player), mode, gm.CardsPlayedMemory, gm.cardsPlayedInRoundCount, trick_};
        const std::optional<Card> card = (player ? player_ : learner_).DoResponse(situation, kAdviceLevel);
        if (!card && mode == ActionMode::ExtendingOrTakeOrAbandon) return false;
        if (!card || std::erase(hand, *card) != 1 || IsBadMove(trick_, *card, player == gm.PlayerComesNextRound)) {
            throw std::logic_error("Illegal move: " + (player ? player_ : learner_).AIExplanation());
        }

        if (AIBase::isCardTrump(trick_, *card)) gm.GiveTrickTo(player);
        trick_.push_back(*card);
        ++gm.cardsPlayedInRoundCount;
        ++gm.CardsPlayedMemory[static_cast<int>(card->Value())];
        return true;
    }

    Deck deck_;
    IAIPlayer& player_;
    ILearningOpponent& learner_;
    std::vector<int> pile_;
    Cards trick_;
    // The learner's first, the player's second.
    std::array<Cards, 2> hands_;
    std::array<int, 2> wonCards_{};
};

}  // namespace vantor::test
