/*
 * Shows a game's points, rule breaks and opponent on the in-game panel. Points go through
 * TextEffects so that a change is noticed, while rule breaks and the opponent's details are set
 * directly. Texts about the opponent pass through ForeignText with a length limit before they
 * reach a label.
 */
#include "shell/hud/Scoreboard.h"

#include "engine/ui/Label.h"
#include "rules/GameModel.h"
#include "shell/ForeignText.h"
#include "shell/effects/TextEffects.h"

namespace vantor {
namespace {

void ShowRuleBreaks(const GameScreen::Score& side, int badMoves, int timeUps) {
    side.BadMoves->SetText("Bad Moves " + std::to_string(badMoves));
    side.TimeUpFails->SetText("Time Ups " + std::to_string(timeUps));
}

}  // namespace

void Scoreboard::updatePointsInUI(const GameModel& model) {
    ShowRuleBreaks(screen_.Player, model.Stats.BadMoves, model.Stats.TimeUpFails);
    ShowRuleBreaks(screen_.Opponent, model.Stats.BadMovesOpponent, model.Stats.TimeUpFailsOpponent);
    effects_.SetAndShake(*screen_.Player.Roundpoints, std::to_string(model.Player.RoundPoints));
    effects_.SetAndShake(*screen_.Opponent.Roundpoints, std::to_string(model.Opponent.RoundPoints));
    effects_.SetAndShake(*screen_.Player.Gamepoints, std::to_string(model.Player.GamePoints));
    effects_.SetAndShake(*screen_.Opponent.Gamepoints, std::to_string(model.Opponent.GamePoints));
}

// The labels are set directly, so a new game starts without shaking. As they then read "0", a
// first update with 0 points finds the text unchanged and stays still as well.
void Scoreboard::Reset() {
    // The list copies both Score structs, but their fields are pointers, so the real labels are
    // changed.
    for (const GameScreen::Score& side : {screen_.Player, screen_.Opponent}) {
        side.Roundpoints->SetText("0");
        side.Gamepoints->SetText("0");
        ShowRuleBreaks(side, 0, 0);
    }
}

void Scoreboard::ShowOpponent(const std::string& name, const std::string& level) {
    screen_.OpponentName->SetText(ForeignText(name, kLongestName));
    screen_.OpponentLevel->SetText(ForeignText(level, kLongestNumber));
}

void Scoreboard::ShowOpponentElo(const std::string& elo) {
    screen_.OpponentELO->SetText("ELO: " + ForeignText(elo, kLongestNumber));
}

// Takes the same path as a rating received as text, so both look alike.
void Scoreboard::ShowOpponentElo(const GameModel& model) {
    ShowOpponentElo(std::to_string(model.Opponent.ELO));
}

}  // namespace vantor
