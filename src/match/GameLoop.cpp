#include "match/GameLoop.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/Numbers.h"
#include "base/Text.h"
#include "match/MatchContext.h"
#include "match/RoundLoop.h"
#include "match/save/AutoSave.h"
#include "profile/ClientIdentity.h"
#include "rules/Bets.h"
#include "rules/Levels.h"
#include "rules/Scoring.h"
#include "table/DeckView.h"

namespace vantor {
namespace {

using State = GameModel::GameProgessionState;
using WonState = GameModel::WonState;

constexpr double kSeedPollSeconds = 1;

// A level outside the table plays with the deck and the options of the match before.
void ApplyLevelOptions(GameModel& gm) {
    const Level* level = FindLevel(gm.Player.PlayerLevel);
    if (!level) return;
    gm.SetDeckSize(level->deckSize);
    gm.PlayerCount = GameModel::PlayerCounts::two;
    gm.indicatorsEnabled = level->indicatorsEnabled;
    gm.hintsEnabled = level->hintsEnabled;
    gm.showOpponentCards = level->showOpponentCards;
    gm.exitRoundOnBadMove = level->exitRoundOnBadMove;
}

void Rerate(GameModel::PlayerState& side, int oldRating, int newRating) {
    side.lastELOChange = SaturateToInt(std::int64_t{newRating} - oldRating);
    side.ELO = newRating;
}

}  // namespace

GameLoop::GameLoop(MatchContext& match, RoundLoop& rounds, AutoSave& autoSave)
    : TaskOwner(match.runtime.loop), match_(match), rounds_(rounds), autoSave_(autoSave) {}

Task<> GameLoop::RunGameLoop(bool allowLocalRestore) {
    phase_ = Phase::Playing;
    match_.remoteSeat = match_.gm.isNetworkGame ? match_.ports.remoteSeat : nullptr;
    const int abortsBefore = match_.abortCount;
    try {
        initializeGame();
        auto restored = allowLocalRestore ? autoSave_.TryAutoRestoreLocalGameState() : std::nullopt;
        KeepBetWithinBalance();
        match_.Raise(match_.channels.startMatchEvent);
        co_await playGame(std::move(restored));
    } catch (...) {
        // After an abort the loop may already belong to the next match.
        if (match_.abortCount == abortsBefore) Finish();
        throw;
    }
    Finish();
}

void GameLoop::Abandon() {
    StopTasks();
    Finish();
}

void GameLoop::initializeGame() {
    GameModel& gm = match_.gm;
    ApplyLevelOptions(gm);
    gm.PlayerWonLastMatch = WonState::undefined;
    gm.lastPlayedCardValue = CardValue::undefined;
    match_.state = State::initialized;
    if (IRemoteSeat* seat = match_.remoteSeat) {
        gm.Player.BetGold = 0;  // an online game carries no bet
        match_.CallOut([seat] {
            seat->ResetNetworkLayoutReadiness();
            seat->HostSendDeckSeed();
        });
    }
    gm.Player.GamePoints = gm.Opponent.GamePoints = 0;
    match_.dealer.SetDeckSize(gm.DeckSize());
    match_.state = State::rulesdefined;
    resetGameStats(gm);
    gm.Player.breakRuleCounter = gm.Opponent.breakRuleCounter = 0;
}

// A resumed game brings the bet it began with, from a balance that may have shrunk since, or from an edited file; a
// start request may come from a window opened before the last settlement. The bet window's own limit against the gold
// there is now holds for each. A smaller bet stays: raising a stake is not ours to do.
void GameLoop::KeepBetWithinBalance() {
    int& bet = match_.gm.Player.BetGold;
    const std::int64_t balance = match_.ports.goldBalance();
    const int allowed = std::clamp(bet, 0, LargestBet(balance));
    if (allowed != bet) {
        match_.runtime.log.Info("<color=yellow>The bet of {} gold is held to {}, what a balance of {} allows.", bet,
                                allowed, balance);
    }
    bet = allowed;
}

Task<> GameLoop::playGame(std::optional<LocalGameStateSaveData> restored) {
    GameModel& gm = match_.gm;
    match_.Raise(match_.channels.startGameEvent);
    if (restored) co_await ContinueRestoredRound(std::move(*restored));
    while (isGameOn(gm)) {
        gm.PlayerWonLastGame = WonState::undefined;
        co_await (match_.remoteSeat ? ShuffleInLockstep() : ShuffleLocally());
        match_.dealer.SetPointIndicatorForDeck(gm.indicatorsEnabled);
        gm.PlayerComesNextRound = !gm.DealerIsPlayer;
        gm.GiveTurnTo(gm.PlayerComesNextRound);
        co_await rounds_.playRounds(false);
    }

    match_.state = State::wonGame;
    calculateGameWinner();
    loop().Guarded([&] { match_.ports.saveLastGameStatistics(gm); });
    if (match_.remoteSeat) co_await match_.remoteSeat->CompleteNetworkGameNormallyAsync("Network game completed.");
}

Task<> GameLoop::ContinueRestoredRound(LocalGameStateSaveData save) {
    const GameModel& gm = match_.gm;
    const Log& log = match_.runtime.log;
    log.Info(
        "<color=lightblue>[LocalGameStateRestoreService] Continuing restored game through normal playGame loop. "
        "State={}, Level={}, {}, Table={}, Draw={}",
        ToString(match_.state), gm.Player.PlayerLevel, DescribeSave(save), save.tableCards->size(),
        save.drawPile->size());
    match_.dealer.SetPointIndicatorForDeck(gm.indicatorsEnabled);
    const float fieldOfView = save.hasCameraFieldOfView ? save.cameraFieldOfView : -1;
    match_.CallOut([&] { match_.controller.LocalRestoredRoundContinued.Emit(fieldOfView); });
    if (match_.state == State::wonRound) co_return;

    log.Info(
        "<color=lightblue>[LocalGameStateRestoreService] Continuing restored round through normal playRounds loop. "
        "CardsPlayed={}, PlayerRoundPoints={}, OpponentRoundPoints={}, PlayerHand={}, OpponentHand={}, Table={}, "
        "Draw={}",
        gm.cardsPlayedInRoundCount, gm.Player.RoundPoints, gm.Opponent.RoundPoints, save.playerHand->size(),
        save.opponentHand->size(), save.tableCards->size(), save.drawPile->size());
    co_await rounds_.playRounds(true);
}

Task<> GameLoop::ShuffleLocally() {
    co_await match_.dealer.StartGame(0);
    match_.gm.DealerIsPlayer = !match_.gm.DealerIsPlayer;  // alternates across matches too
}

Task<> GameLoop::ShuffleInLockstep() {
    GameModel& gm = match_.gm;
    IRemoteSeat& seat = *match_.remoteSeat;
    while (gm.ShufflingSeed == 0) {
        seat.HostSendDeckSeed();
        co_await loop().Delay(kSeedPollSeconds);
    }
    co_await match_.dealer.StartGame(gm.ShufflingSeed);
    match_.state = State::shuffled;
    co_await seat.WaitForNetworkLayoutReadyAsync("deck-shuffled");

    const bool firstRound = gm.Stats.WonRounds + gm.Stats.LostRounds == 0;
    if (firstRound) match_.runtime.log.Info("Dealer is Server means {}", BoolText(seat.IsHost()));
    gm.DealerIsPlayer = firstRound ? seat.IsHost() : !gm.DealerIsPlayer;
}

void GameLoop::calculateGameWinner() {
    GameModel& gm = match_.gm;
    ClientIdentity& profile = match_.profile;
    Log& log = match_.runtime.log;
    BookGame(gm);
    phase_ = Phase::ResultBooked;
    const bool won = gm.PlayerWonLastGame == WonState::Won;

    int& rating = profile.EloForLevel(profile.playerLevel);
    const auto [ratingA, ratingB] =
        EloRating(log).CalculateNewRatings(RatingInputOf(gm.Stats, rating, gm.Opponent.ELO, won));
    Rerate(gm.Player, std::exchange(rating, ratingA), ratingA);
    Rerate(gm.Opponent, gm.Opponent.ELO, ratingB);

    const std::int64_t amount = won ? std::int64_t{gm.Player.BetGold} : -std::int64_t{gm.Player.BetGold};
    log.Info("<color=yellow>Gold Won/Lost = {}", amount);
    profile.GoldOwned = std::max<std::int64_t>(0, profile.GoldOwned + amount);  // a loss takes at most what there is
    loop().Guarded([&] { match_.ports.settleBet(amount); });
}

// Once a result is booked, its save must go whatever the listeners do, or resuming would book it a second time.
void GameLoop::Finish() {
    if (phase_ == Phase::ResultBooked) {
        phase_ = Phase::AnnouncingResult;
        loop().Guarded([this] { match_.channels.wonGameEvent.Raise(&match_.controller, &match_.gm); });
        loop().Guarded([this] { match_.channels.wonMatchEvent.Raise(&match_.controller, &match_.gm); });
        autoSave_.DeleteLocalSaveForCompletedMatch();
        match_.dealer.MoveCardsToBaseSlot();
    }
    autoSave_.Detach();
    match_.remoteSeat = nullptr;
    phase_ = Phase::Idle;
}

}  // namespace vantor
