// UIController's answers to the channels of the match and of online play.
#include "base/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "online/ChallangeStatus.h"
#include "rules/GameModel.h"
#include "rules/Levels.h"
#include "shell/ForeignText.h"
#include "shell/UICollaborators.h"
#include "shell/dialogs/BetWindowController.h"
#include "shell/dialogs/ChallangeQuestionBoxController.h"
#include "shell/effects/BadMoveEffectController.h"
#include "shell/effects/WinRoundEffectController.h"
#include "wire/Lobby.h"

namespace vantor {
namespace {

constexpr double kLeaderBoardDelaySeconds = 3;
constexpr auto kWon = GameModel::WonState::Won;

// The event must hold exactly a `GameModel*`: a model by value or a `const GameModel*` makes
// any_cast throw std::bad_any_cast. The pointer is not checked for null. The result refers to the
// sender's model and is no copy, so handlers see its state at the time of the call.
GameModel& ModelIn(const EventData& data) {
    return *std::any_cast<GameModel*>(data);
}

// Verdict(true, "by Points") gives "You won by Points", and Verdict(false, "the trick") gives "You
// lost the trick".
std::string Verdict(bool won, const std::string& what) {
    return (won ? "You won " : "You lost ") + what;
}

// A result without a case of its own shows up in the announcement as "Error!", so a new way to win
// a round needs a case here.
std::string ReasonName(GameModel::RoundWonResult result) {
    using enum GameModel::RoundWonResult;
    switch (result) {
        case byPoints:
            return "Points";
        case by16er:
            return "16er";
        case by24er:
            return "24er";
        case by4andLast:
            return "4 and last";
        case byBadMove:
            return "Bad Move";
        case byTimeUpFail:
            return "Time Up";
        default:
            return "Error!";
    }
}

// Relies on the levels being ordered numbers: any level above kLevelHard gets no hints, even on
// the player's own turn.
bool MayAskForHelp(const GameModel& model) {
    return model.Player.PlayerLevel <= kLevelHard && model.Player.isMyTurn;
}

}  // namespace

// Shows the text twice: flying across the screen for the moment, and in the InfoBox until the next
// text replaces it. Both take it as it is, so callers make foreign text literal first.
void UIController::Announce(const std::string& text) {
    self_->effects.DoFlyingText(text);
    screen.InfoBox->SetText(text);
}

void UIController::ShowHintButtons(bool show) {
    screen.btnHint->SetActive(show);
    screen.btnShowIndicator->SetActive(show);
}

void UIController::OnStartGame(Component*, const EventData& data) {
    const GameModel& model = ModelIn(data);
    log().Info("OnStartGame");
    // showBetWindow stops it too, but a game can also start without the bet window.
    leaderBoardLater_.Stop();
    screen.GameInfo->SetActive(true);
    // Only the learning level offers the exit button during a game.
    SetButtonsToGameMode(true, model.Player.PlayerLevel == kLevelLearn);
    // In a network game the name was set by OnNetworkConnectionEstablished, and "Computer" must
    // not replace it.
    if (!model.isNetworkGame) self_->scoreboard.ShowOpponent("Computer", GetLevelHeaderName(model.Player.PlayerLevel));
    self_->scoreboard.ShowOpponentElo(model);
    self_->scoreboard.updatePointsInUI(model);
    // A resumed game brings its own development switches.
    for (const auto& [toggle, on] :
         {std::pair(screen.chkSelfPlay, model.SELFPLAY), std::pair(screen.chkFastPlay, model.FASTPLAY),
          std::pair(screen.chkDebugPlay, model.DEBUG_MODE), std::pair(screen.chkQAI, model.USE_QAI)}) {
        // Without notification, because the model already has these values. The port actions for
        // the switches take no value, so a notified change could turn a setting over instead of
        // confirming it.
        toggle->GetInChildren<ui::Toggle>()->SetOnWithoutNotify(on);
    }
}

// Closes the message box and the statistics, which may still be open from before and would cover
// the table. The text goes straight to the InfoBox, without the flying text that Announce adds.
void UIController::OnStartRound(Component*, const EventData& data) {
    screen.MessageBox->object().SetActive(false);
    screen.Statistics->SetActive(false);
    screen.InfoBox->SetText("New Round");
    self_->scoreboard.ShowOpponentElo(ModelIn(data));
}

void UIController::OnStartTrick(Component*, const EventData& data) {
    const GameModel& model = ModelIn(data);
    ShowHintButtons(MayAskForHelp(model));
    Announce("new trick");
    self_->scoreboard.ShowOpponentElo(model);
    self_->scoreboard.updatePointsInUI(model);
}

// The turn can pass with each card, so the hint buttons are decided again here as well as at the
// start of a trick.
void UIController::OnCardPlayed(Component*, const EventData& data) {
    ShowHintButtons(MayAskForHelp(ModelIn(data)));
}

void UIController::OnBadMove(Component*, const EventData&) {
    screen.BadMoveLayer->Flash();
}

// The payload must be a std::string; a raised string literal would be held as a character pointer
// and make the cast throw. A text of 100 characters is shown as its first 80 and an ellipsis.
void UIController::OnUpdateInfoBox(Component*, const EventData& data) {
    updateUserInfo();
    // Online, the text may be the other player's reason for ending the game.
    Announce(ForeignText(std::any_cast<const std::string&>(data), kLongestInfoLine));
}

// Expects an int. The InfoBox is left alone, so its last message survives the ticking.
void UIController::OnTimeTick(Component*, const EventData& data) {
    // The only sign of the running clock, so it is larger than the other texts.
    self_->effects.DoFlyingText(fmt::format("<size=2em>{}</size>", std::any_cast<int>(data)));
}

// Raised for a lost trick too; IsTrickOwner decides the wording. The hint buttons stay hidden
// until a later trick or card allows them again.
void UIController::OnWonTrick(Component*, const EventData& data) {
    const GameModel& model = ModelIn(data);
    ShowHintButtons(false);
    Announce(Verdict(model.Player.IsTrickOwner, "the trick"));
    self_->scoreboard.updatePointsInUI(model);
}

void UIController::OnWonRound(Component*, const EventData& data) {
    const GameModel& model = ModelIn(data);
    // Any state other than Won is announced as lost.
    const bool won = model.Player.WonLastRound == kWon;
    self_->scoreboard.updatePointsInUI(model);
    Announce(Verdict(won, "by " + ReasonName(model.LastRoundResult)));
    updateUserInfo();
    self_->scoreboard.ShowOpponentElo(model);
    if (won) screen.WinRoundLayer->PunchAsync();
}

// The statistics open at once and the leaderboard follows after the delay. The model is not const
// here because the statistics port takes a mutable reference.
void UIController::OnWonGame(Component*, const EventData& data) {
    loop().Guarded([&] {
        SetButtonsToGameMode(false, false);
        GameModel& model = ModelIn(data);
        Announce(Verdict(model.PlayerWonLastGame == kWon, "the Game"));
        self_->scoreboard.updatePointsInUI(model);
        updateUserInfo();
        ports.showLastGameStatistics(model);
        // The routine is kept in a member so that showBetWindow and OnStartGame can stop it while
        // it waits.
        leaderBoardLater_ = ShowLeaderBoardLater();
    });
}

// Suspends for three seconds without blocking the loop. If it is stopped in that time,
// ShowLeaderBoard is not reached.
Routine UIController::ShowLeaderBoardLater() {
    co_await loop().Delay(kLeaderBoardDelaySeconds);
    ShowLeaderBoard();
}

// Announces and updates the points only; buttons, statistics and leaderboard are handled by
// OnWonGame.
void UIController::OnWonMatch(Component*, const EventData& data) {
    const GameModel& model = ModelIn(data);
    Announce(Verdict(model.PlayerWonLastMatch == kWon, "the Match"));
    self_->scoreboard.updatePointsInUI(model);
}

void UIController::OnNetworkGameEnded(const std::string& reason) {
    ResetGameStateUI(ForeignText(reason, kLongestInfoLine));
}

// Only puts the question; the player's answer travels on the UIChallangeAnswer channel.
void UIController::OnRecievedChallange(Component*, const EventData& data) {
    log().Info("UI received a challenge");
    const auto& challenge = std::any_cast<const ChallangeStatus&>(data);
    screen.ChallangeQuestionBox->Ask(challenge.sourcePlayerName, challenge.sourceElo);
}

// The "source" fields describe the opponent. OnStartGame leaves the name set here in place when
// the model is a network game.
void UIController::OnNetworkConnectionEstablished(Component*, const EventData& data) {
    const auto& opponent = std::any_cast<const ChallangeStatus&>(data);
    self_->scoreboard.ShowOpponent(opponent.sourcePlayerName, opponent.sourceLevel);
    self_->scoreboard.ShowOpponentElo(opponent.sourceElo);
    // The game begins behind whatever the player was looking at, and some of those windows could start another.
    for (SceneObject* window : {screen.Lobby, screen.LeaderBoard, screen.Shop, screen.Settings, screen.LevelChoose,
                                &screen.BetWindow->object(), screen.ResumeWindow}) {
        window->SetActive(false);
    }
    SetButtonsToGameMode(true, false);
}

void UIController::OnLobbyPlayerJoined(Component*, const EventData& data) {
    log().Info("Displaying Lobby joined Info");
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload costs the popup and a warning, no more.
    if (const auto* player = std::any_cast<wire::LobbyPlayer>(&data)) {
        self_->lobbyPopup.ShowLobbyPlayerChangedPopup(player, true);
    } else {
        log().Warning("Lobby player joined popup skipped because event data is not a Player.");
    }
}

void UIController::OnLobbyPlayerLeft(Component*, const EventData& data) {
    log().Info("Displaying Lobby left Info");
    self_->lobbyPopup.ShowLobbyPlayerChangedPopup(std::any_cast<wire::LobbyPlayer>(&data), false);
}

}  // namespace vantor
