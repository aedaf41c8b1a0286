/*
 * Owns the parts of one match and routes outside calls to them. A start funnels into `StartMatch`,
 * which clears away what still runs and then launches `GameLoop`; an abort cancels the card wait
 * and the tasks before the loop is left. The parts share one `MatchContext`, whose `remoteSeat`
 * decides whether a click or a bet is handled as online or local.
 */
#include "match/GameController.h"

#include "match/GameLoop.h"
#include "match/MatchContext.h"
#include "match/MoveSources.h"
#include "match/Moves.h"
#include "match/RoundLoop.h"
#include "match/TableCards.h"
#include "match/save/AutoSave.h"
#include "profile/ClientIdentity.h"
#include "rules/Levels.h"

namespace vantor {

using Phase = GameLoop::Phase;

// Members are built in this order, and each takes references to ones above it, so a new part must
// come after whatever it uses.
struct GameController::Collaborators {
    void StopMatch() {
        // Counted first: `CallOut` and the catch in `RunGameLoop` compare this number to learn
        // that the match they served is over.
        ++match.abortCount;
        wait.Cancel();
        sources.StopTasks();
        moves.StopTasks();
        rounds.StopTasks();
        // Comes last because it runs `Finish`, which may announce a booked result to listeners and
        // clears `remoteSeat`.
        game.Abandon();
    }

    MatchContext match;
    AutoSave autoSave{match};
    CardWait wait{match};
    MoveSources sources{match, wait};
    Moves moves{match, sources, autoSave};
    RoundLoop rounds{match, moves, autoSave};
    GameLoop game{match, rounds, autoSave};
};

GameController::GameController(SceneObject& object, GameModel& gm, DeckView& dealer, ClientIdentity& profile,
                               MatchChannels& channels)
    : Component(object), self_(new Collaborators{{*this, runtime(), gm, dealer, profile, channels, ports}}) {
    // The context holds `ports` by reference, so a port set after construction still reaches the
    // match.
    ports.goldBalance = [&profile] { return profile.GoldOwned; };
}

// `Collaborators` is complete only here, and `unique_ptr` needs the full type to delete it.
GameController::~GameController() = default;

GameModel& GameController::Model() const {
    return self_->match.gm;
}

GameModel::GameProgessionState GameController::State() const {
    return self_->match.state;
}

// Also true while a booked result is being announced.
bool GameController::IsMatchRunning() const {
    return self_->game.CurrentPhase() != Phase::Idle;
}

void GameController::OnSetLevel(int level) {
    GameModel& gm = Model();
    ClientIdentity& profile = self_->match.profile;
    gm.Player.PlayerLevel = profile.playerLevel = level;
    const Level& row = LevelOrNormal(level);
    if (row.computerElo) gm.Opponent.ELO = *row.computerElo;
    // For the learn and normal levels the model keeps the player rating it had.
    if (row.id != kLevelLearn && row.id != kLevelNormal) gm.Player.ELO = profile.EloForLevel(level);
}

void GameController::startGameLoop() {
    StartMatch(true);
}

void GameController::startFreshGameLoop() {
    StartMatch(false);
}

void GameController::StartMatch(bool allowLocalRestore) {
    const Phase phase = self_->game.CurrentPhase();
    // A listener of the won events can ask for a start while `Finish` is still running. The
    // request waits for a later turn of the loop and is dropped if the controller is gone by then.
    if (phase == Phase::AnnouncingResult) {
        loop().Defer([self = Ref(this), allowLocalRestore] {
            if (self) self->StartMatch(allowLocalRestore);
        });
        return;
    }
    if (phase == Phase::Playing && self_->match.remoteSeat) {
        log().Warning("[GameController] Start ignored because a network game is running.");
        return;
    }
    // Checked before anything is aborted, so a refused start leaves a running local match alone.
    if (IsNetworkGameActive() && !ports.remoteSeat) {
        log().Error("[GameController] A network game cannot start without a remote seat.");
        return;
    }
    if (phase != Phase::Idle) AbortCurrentGameLocally("Another match is starting.");
    self_->StopMatch();  // a match that failed may have left a wait behind
    self_->game.RunGameLoop(allowLocalRestore);
}

void GameController::OnButtonStartGameClicked(Component*, const EventData& data) {
    // The bet must be in the model before the loop starts and holds it to the balance.
    PlaceBet(data);
    startGameLoop();
}

void GameController::PlaceBet(const EventData& data) {
    // The pointer form of `any_cast` yields null for any type but int, and the old bet then stays.
    const int* bet = std::any_cast<int>(&data);
    if (!bet) return;
    log().Info("<color=yellow>Button StartGame Clicked with {} gold bet", *bet);
    if (!self_->match.remoteSeat) Model().Player.BetGold = *bet;
}

void GameController::AbortCurrentGameLocally(const std::string& reason) {
    log().Info("<color=purple>OnAbnormalGameEventEnded reason={}", reason);
    if (self_->game.CurrentPhase() == Phase::AnnouncingResult) return;
    MatchContext& match = self_->match;
    DeckView& dealer = match.dealer;
    // Copied now, as `StopMatch` clears `match.remoteSeat` on its way through `Finish`.
    IRemoteSeat* const seat = match.remoteSeat;
    dealer.ShowCardsOpponent(false);
    self_->StopMatch();
    match.state = GameModel::GameProgessionState::undefined;
    if (seat) seat->OnMatchAborted();

    dealer.CompleteAllCardAnimations();
    const bool wasFast = dealer.IsFastPlay();
    // The cards go back in fast play. The switch is flipped only if it was off, and flipped back
    // afterwards, so the player's setting survives.
    if (!wasFast) dealer.ToggleFastPlay();
    dealer.MoveCardsToBaseSlot();
    if (!wasFast) dealer.ToggleFastPlay();
}

void GameController::OnAbnormalGameEventEnded() {
    IRemoteSeat* const seat = self_->match.remoteSeat;
    // Asked before the abort, while the seat has not yet been told of it.
    const bool leaves = seat && !seat->IsNetworkExitInProgress();
    AbortCurrentGameLocally("OnAbnormalGameEventEnded");
    if (leaves) seat->LeaveNetworkGameAfterLocalAbortAsync();
}

void GameController::OnCardClicked(Component* sender, const EventData&) {
    auto* card = dynamic_cast<A_CardModelBase*>(sender);
    if (!card) {
        log().Warning("Invalid GameEvent! We are not waiting for this type of event now");
    } else if (IRemoteSeat* seat = self_->match.remoteSeat) {
        seat->SubmitClickedCard(*card);
    } else {
        TryResolveClickedCard(card);
    }
}

void GameController::TryResolveClickedCard(A_CardModelBase* card) {
    self_->wait.TryResolveClickedCard(card);
}

std::optional<DueMove> GameController::AwaitedMove() const {
    return self_->wait.AwaitedMove();
}

bool GameController::IsBadMove(const A_CardModelBase* card, bool isPlayerTurn) const {
    // The last argument tells whether the mover is the side that `PlayerComesNextRound` names:
    // false and false give true, for an opponent who leads.
    return card && vantor::IsBadMove(TrickOf(self_->match.dealer), card->AsCard(),
                                     isPlayerTurn == Model().PlayerComesNextRound);
}

void GameController::OnButtonHintClicked() {
    self_->sources.ShowHint();
}

void GameController::OnButtonShowIndicatorClicked() {
    self_->match.dealer.showLayedIndicatorForDeck(true);
}

void GameController::SaveLocalGameStateAfterZoomChanged() {
    self_->autoSave.SaveLocalGameStateAfterZoomChanged();
}

void GameController::OnToggleDebug() {
    Model().DEBUG_MODE = !Model().DEBUG_MODE;
    self_->match.dealer.ShowCardsOpponent(Model().DEBUG_MODE);
}

void GameController::OnToggleFastPlay() {
    Model().FASTPLAY = !Model().FASTPLAY;
    self_->match.dealer.ToggleFastPlay();
}

void GameController::OnToggleQAI() {
    Model().USE_QAI = !Model().USE_QAI;
}

void GameController::OnToggleSelfPlay() {
    Model().SELFPLAY = !Model().SELFPLAY;
    // Switching on also prompts a move for the current turn; switching off only clears the flag.
    if (Model().SELFPLAY) self_->sources.TriggerSelfPlayForCurrentTurn();
}

}  // namespace vantor
