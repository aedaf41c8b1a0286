// The game's one door to the leaderboards: which board belongs to which level, the submission of the player's rating
// and level, and three views of the current board: the best entries, the player's own, and those around the player.
//
// The views are refilled in place by each query and read by the leaderboard window, which copies them at once.
// Only `UpdateScores` writes scores; the game calls it after each finished game.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace vantor {

class ClientIdentityManager;
struct ClientIdentity;
namespace cloud {
class Services;
}
namespace wire {
struct RankedScore;
}

struct PlayerScore {
    int Rank = 0;  // 0 for the best
    double Score = 0;
    std::string PlayerId;
    // Without the locale and the digits.
    std::string PlayerName;
    std::string Locale;
    bool isLocalPlayer = false;
};

// The top query failed: the window shows no board rather than another level's.
class LeaderboardUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class LeaderboardManager final : public Component {
public:
    static constexpr const char* EloLeaderboardId = "KorvelElo";
    static constexpr const char* PvP32AssistedLeaderBoardId = "PvP32Assisted";
    static constexpr const char* HardEloLeaderboardId = "KorvelEloHard";
    static constexpr const char* VeryHardEloLeaderboardId = "KorvelEloVeryHard";
    static constexpr const char* LevelLeaderboardId = "PlayerLevels";
    static constexpr int kTopLimit = 250;
    static constexpr int kSurroundingRange = 50;

    // `initializeServices` is the game's one way to initialise the services; it does nothing once they are.
    LeaderboardManager(SceneObject& object, cloud::Services& services, std::function<Task<>()> initializeServices,
                       ClientIdentityManager& profile);

    // Levels 5, 8 and 9 have boards of their own; every other number shares "KorvelElo".
    static const char* LeaderboardIdForLevel(int level);
    static int getCurrentElo(const ClientIdentity& profile, int level);

    // Selects the level's board and loads its three views.
    Task<> OnSetLevelAsync(int level);
    Task<> GetScoresAsync();
    // Fails with LeaderboardUnavailable, and leaves the list empty, when the board cannot be read.
    Task<> GetTopScoresAsync(std::string leaderboardId, int limit);
    // No entry, or a refusal of the service: none.
    Task<> GetMyScoreAsync(std::string leaderboardId);
    Task<> GetSurroundingScoresAsync(std::string leaderboardId, int range);
    // Writes the profile's rating for its level, and its level, then reloads the views.
    Task<> UpdateScoresAsync();

    // For the scene's bindings; none waits.
    void UpdateScores() { UpdateScoresAsync(); }
    void OnSetLevel(int level) { OnSetLevelAsync(level); }
    void GetTopScores() { GetScoresAsync(); }

    const std::string& CurrentLeaderboardId() const { return currentLeaderboardId; }
    const std::vector<PlayerScore>& LeaderBoard() const { return leaderBoard_; }
    const std::optional<PlayerScore>& MyScore() const { return myScore_; }
    const std::vector<PlayerScore>& MySurroundingScores() const { return surroundingScores_; }
    // The boards that the three views were read from. Queries that run at the same time may leave them differing.
    const std::string& LeaderBoardBoard() const { return topBoard_; }
    const std::string& MyScoreBoard() const { return myScoreBoard_; }
    const std::string& SurroundingBoard() const { return surroundingBoard_; }

private:
    void SetCurrentLeaderboardForLevel(int level) { currentLeaderboardId = LeaderboardIdForLevel(level); }
    Task<> InitializeAsync();
    Task<> InternalInitializeAsync();
    Task<> SubmitScoreAsync(int level);
    void Refill(std::vector<PlayerScore>& list, std::string& boardOfList, const std::string& board,
                const std::vector<wire::RankedScore>& page) const;
    PlayerScore RowOf(const std::string& playerId, const std::string& serviceName, int rank, double score) const;

    cloud::Services& services_;
    std::function<Task<>()> initializeServices_;
    ClientIdentityManager& profile_;
    std::string currentLeaderboardId = EloLeaderboardId;
    std::vector<PlayerScore> leaderBoard_;
    std::optional<PlayerScore> myScore_;
    std::vector<PlayerScore> surroundingScores_;
    std::string topBoard_, myScoreBoard_, surroundingBoard_;
    // Made by the first query and never replaced, so that the leaderboards try to sign in only once.
    std::optional<Task<>> _leaderboardInitTask;
};

}  // namespace vantor
