#include "match/GameLoop.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "base/Crypto.h"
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

// Drawn from the system rather than the game's seeded source: a run replayed from the same seed must not repeat an id
// that the server has already applied, and the game's own chances stay as they were.
std::string NewSettlementId() {
    return ToHex(SecureRandomBytes(16));
}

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
        completingBooking_ = restored && match_.state == State::wonGame;
        // The id goes into every save of the game, so that a save found after a kill tells whether it was booked. A
        // game saved by an earlier version has none yet, and has not been booked.
        if (match_.gm.SettlementId.empty()) match_.gm.SettlementId = NewSettlementId();
        // A finished game's stake was fixed as it ended, and may have been paid since.
        if (!completingBooking_) {
            // Another device of the player may have spent the gold since this one last heard of it.
            if (!match_.remoteSeat && match_.ports.refreshGoldBalance) co_await match_.ports.refreshGoldBalance();
            KeepBetWithinBalance();
        }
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
    gm.SettlementId.clear();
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
    if (match_.state == State::wonRound || match_.state == State::wonGame) co_return;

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

// The result goes into the save, under the id of its booking, before anything books it. A restart from then on finds
// a finished game and completes its booking instead of playing it again: the server takes the bet under the same id
// as a repeat, and a profile that has recorded the game already is left as it is. Where the save cannot be written,
// the one before it holds the same id, which the profile records with the game.
void GameLoop::calculateGameWinner() {
    GameModel& gm = match_.gm;
    ClientIdentity& profile = match_.profile;
    Log& log = match_.runtime.log;
    if (!completingBooking_) {
        BookGame(gm);
        const int rating = profile.EloForLevel(profile.playerLevel);
        const auto [ratingA, ratingB] = EloRating(log).CalculateNewRatings(
            RatingInputOf(gm.Stats, rating, gm.Opponent.ELO, gm.PlayerWonLastGame == WonState::Won));
        Rerate(gm.Player, rating, ratingA);
        Rerate(gm.Opponent, gm.Opponent.ELO, ratingB);
        if (!autoSave_.SaveLocalGameStateAfterMove()) match_.ports.gameNotSaved(autoSave_.SavePathOfLevel());
    } else {
        log.Info("[LocalGameStateRestoreService] Completing the booking of a finished game. SettlementId={}",
                 gm.SettlementId);
    }
    phase_ = Phase::ResultBooked;

    const bool won = gm.PlayerWonLastGame == WonState::Won;
    const std::int64_t amount = won ? std::int64_t{gm.Player.BetGold} : -std::int64_t{gm.Player.BetGold};
    log.Info("<color=yellow>Gold Won/Lost = {}", amount);
    if (match_.ports.gameBooked(gm.SettlementId)) {
        log.Info("The profile has recorded this game already; its rating and gold stay as they are.");
    } else {
        // What the game earned goes onto the rating as it stands now: since the game ended, a merge may have brought
        // in another device's games.
        int& rating = profile.EloForLevel(profile.playerLevel);
        if (completingBooking_) gm.Player.ELO = SaturateToInt(std::int64_t{rating} + gm.Player.lastELOChange);
        rating = gm.Player.ELO;
        profile.GoldOwned =
            std::max<std::int64_t>(0, profile.GoldOwned + amount);  // a loss takes at most what there is
    }
    loop().Guarded([&] { match_.ports.settleBet(amount, gm.SettlementId); });
}

// Once a result is booked, its save must go whatever the listeners do, or resuming would book it a second time; it
// stays only while the profile's file lacks the game, whose id the save holds.
void GameLoop::Finish() {
    if (phase_ == Phase::ResultBooked) {
        phase_ = Phase::AnnouncingResult;
        loop().Guarded([this] { match_.channels.wonGameEvent.Raise(&match_.controller, &match_.gm); });
        loop().Guarded([this] { match_.channels.wonMatchEvent.Raise(&match_.controller, &match_.gm); });
        // Until the profile's file holds the game, its save is all that does: the next start completes the booking.
        const std::string unrecorded = match_.remoteSeat ? "" : match_.ports.unrecordedIn(match_.gm.SettlementId);
        if (unrecorded.empty()) {
            autoSave_.DeleteLocalSaveForCompletedMatch();
        } else {
            match_.runtime.log.Warning("The finished game is kept in its save, as {} could not be written.",
                                       unrecorded);
            match_.ports.gameNotSaved(unrecorded);
        }
        match_.dealer.MoveCardsToBaseSlot();
    }
    autoSave_.Detach();
    match_.remoteSeat = nullptr;
    phase_ = Phase::Idle;
}

}  // namespace vantor
