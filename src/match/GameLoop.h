// One match from its set-up to its result: a game of as many rounds as it takes, fresh or resumed from a save.
//
// The loop has no abort flag to test. An abort stops the tasks of the match where they wait.
#pragma once

#include <optional>

#include "base/Task.h"
#include "match/save/LocalGameStateSaveData.h"

namespace vantor {

class AutoSave;
class RoundLoop;
struct MatchContext;

class GameLoop final : public TaskOwner {
public:
    enum class Phase { Idle, Playing, ResultBooked, AnnouncingResult };

    GameLoop(MatchContext& match, RoundLoop& rounds, AutoSave& autoSave);

    Task<> RunGameLoop(bool allowLocalRestore);
    Phase CurrentPhase() const { return phase_; }
    // Leaves the match. A result that is already booked is still announced, or the profile would never record it.
    void Abandon();

private:
    void initializeGame();
    void KeepBetWithinBalance();
    Task<> playGame(std::optional<LocalGameStateSaveData> restored);
    Task<> ContinueRestoredRound(LocalGameStateSaveData save);
    Task<> ShuffleLocally();
    Task<> ShuffleInLockstep();
    void calculateGameWinner();
    void Finish();

    MatchContext& match_;
    RoundLoop& rounds_;
    AutoSave& autoSave_;
    Phase phase_ = Phase::Idle;
    // The match resumed a finished game, which it only books.
    bool completingBooking_ = false;
};

}  // namespace vantor
