// The in-game panel: who the opponent is, and both sides' points and rule breaks.
#pragma once

#include <string>

#include "shell/GameScreen.h"

namespace vantor {

class TextEffects;
struct GameModel;

class Scoreboard {
public:
    Scoreboard(const GameScreen& screen, TextEffects& effects) : screen_(screen), effects_(effects) {}

    // Points that have changed are shaken.
    void updatePointsInUI(const GameModel& model);
    void Reset();

    // These texts may come from the other player.
    void ShowOpponent(const std::string& name, const std::string& level);
    void ShowOpponentElo(const std::string& elo);
    void ShowOpponentElo(const GameModel& model);

private:
    const GameScreen& screen_;
    TextEffects& effects_;
};

}  // namespace vantor
