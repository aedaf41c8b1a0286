// The computer opponent that plays by fixed rules; it also gives the hints. At the Learn level it leads and answers
// at random, at every other level it plays the same strategies.
#pragma once

#include "opponents/IAIPlayer.h"

namespace vantor {

class Log;
class Random;

class AI final : public IAIPlayer {
public:
    AI(Random& random, Log& log) : random_(random), log_(log) {}

    const std::string& AIExplanation() const override { return explanation_; }
    std::optional<Card> DoResponse(const MoveSituation& situation, int playerLevel) override;

    // Whether the last answer that considered a bluff made one.
    bool isBluff() const { return isBluff_; }

private:
    std::optional<Card> Lead(const MoveSituation& situation, int playerLevel);
    std::optional<Card> Answer(const MoveSituation& situation, int playerLevel);
    std::optional<Card> Extend(const MoveSituation& situation);

    Random& random_;
    Log& log_;
    std::string explanation_;
    std::string lastAnswerExplanation_;
    bool isBluff_ = false;
};

}  // namespace vantor
