/*
 * Loads three views of one leaderboard at a time and submits the player's rating and level. Each
 * query first awaits a shared initialisation, which readies the services and signs the player in
 * anonymously if needed, then fetches entries and turns them into rows. The views are filled in
 * the order top, own, surrounding, since the last needs the rank found by the second. A failed top
 * query throws, while the other two return normally after a service error. The selected board id
 * links the steps, so a level's board has to be chosen before its scores are submitted or loaded.
 */
#include "standings/LeaderboardManager.h"

#include <algorithm>

#include "account/ServiceName.h"
#include "base/Log.h"
#include "base/TypeName.h"
#include "cloud/Services.h"
#include "profile/ClientIdentityManager.h"
#include "rules/Levels.h"
#include "wire/ServiceError.h"

namespace vantor {

LeaderboardManager::LeaderboardManager(SceneObject& object, cloud::Services& services,
                                       std::function<Task<>()> initializeServices, ClientIdentityManager& profile)
    : Component(object), services_(services), initializeServices_(std::move(initializeServices)), profile_(profile) {
    // With the default limits this holds a full top page, and 50 rows on either side of the player
    // plus the player's own, 101 in all, so that refilling needs no reallocation.
    leaderBoard_.reserve(kTopLimit);
    surroundingScores_.reserve(2 * kSurroundingRange + 1);
}

const char* LeaderboardManager::LeaderboardIdForLevel(int level) {
    switch (level) {
        case kLevelExtreme:
            return VeryHardEloLeaderboardId;
        case kLevelHard:
            return HardEloLeaderboardId;
        case kLevelPvP:
            return PvP32AssistedLeaderBoardId;
        default:
            return EloLeaderboardId;
    }
}

int LeaderboardManager::getCurrentElo(const ClientIdentity& profile, int level) {
    return profile.EloForLevel(level);
}

Task<> LeaderboardManager::InitializeAsync() {
    if (_leaderboardInitTask) {
        log().Info("LeaderboardManager awaits the initialisation that is already running.");
    } else {
        _leaderboardInitTask = InternalInitializeAsync();
    }
    try {
        co_await *_leaderboardInitTask;
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        // The failure ends here, so a normal return does not prove that the services are ready. A
        // caller that must know checks IsInitialized itself, as GetTopScoresAsync does.
        log().Error("LeaderboardManager InitializeAsync failed: {}", DescribeFailure(error));
    }
}

Task<> LeaderboardManager::InternalInitializeAsync() {
    if (!services_.IsInitialized()) {
        log().Info("LeaderboardManager initialises the services.");
        co_await initializeServices_();
    }
    // Tested separately from the initialisation, because services that are already initialised may
    // still have no signed-in player.
    if (!services_.authentication.IsSignedIn()) {
        log().Info("Signing in anonymously from LeaderboardManager...");
        co_await services_.authentication.SignInAnonymouslyAsync();
    }
    log().Info("LeaderboardManager authenticated player: {}", services_.authentication.PlayerId());
}

PlayerScore LeaderboardManager::RowOf(const std::string& playerId, const std::string& serviceName, int rank,
                                      double score) const {
    return {.Rank = rank,
            .Score = score,
            .PlayerId = playerId,
            .PlayerName = DecodeServicePlayerName(serviceName),
            .Locale = ExtractLocaleFromServicePlayerName(serviceName),
            .isLocalPlayer = playerId == services_.authentication.PlayerId()};
}

// In place: the lists are the same objects for as long as the game runs.
void LeaderboardManager::Refill(std::vector<PlayerScore>& list, std::string& boardOfList, const std::string& board,
                                const std::vector<wire::RankedScore>& page) const {
    // Clearing keeps the vector's capacity, and the board's name changes together with the rows,
    // so a reader can tell which board they came from.
    list.clear();
    boardOfList = board;
    for (const wire::RankedScore& entry : page)
        list.push_back(RowOf(entry.playerId, entry.playerName, entry.rank, entry.score));
}

Task<> LeaderboardManager::OnSetLevelAsync(int level) {
    log().Info("LeaderboardManager sets the level {}", level);
    SetCurrentLeaderboardForLevel(level);
    // Emptied before loading, because GetSurroundingScoresAsync leaves the list untouched when the
    // player has no rank or the query fails. Without this, the previous level's rows would remain.
    surroundingScores_.clear();
    surroundingBoard_ = currentLeaderboardId;
    co_await GetScoresAsync();
}

Task<> LeaderboardManager::GetScoresAsync() {
    // If this throws, the two queries below do not run. Loading the own score before the
    // surrounding ones lets the latter reuse its rank instead of asking for it again.
    co_await GetTopScoresAsync(currentLeaderboardId, kTopLimit);
    co_await GetMyScoreAsync(currentLeaderboardId);
    co_await GetSurroundingScoresAsync(currentLeaderboardId, kSurroundingRange);
}

// A failed query leaves no rows behind: rows that were loaded for another board would be shown under this one's name.
Task<> LeaderboardManager::GetTopScoresAsync(std::string leaderboardId, int limit) {
    co_await InitializeAsync();
    if (!services_.IsInitialized()) {
        log().Error("The query of the top scores was aborted because the services are not initialised.");
        leaderBoard_.clear();
        throw LeaderboardUnavailable("The services are not initialised.");
    }
    co_await runtime().loop.NextFrame();
    try {
        const std::vector<wire::RankedScore> page =
            co_await services_.leaderboards.GetScoresAsync(leaderboardId, 0, limit);
        log().Info("<color=blue>Got {} for {}", page.size(), leaderboardId);
        Refill(leaderBoard_, topBoard_, leaderboardId, page);
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        log().Error("Failed to fetch leaderboard: {}", error.what());
        leaderBoard_.clear();
        throw LeaderboardUnavailable(error.what());
    }
}

Task<> LeaderboardManager::GetMyScoreAsync(std::string leaderboardId) {
    co_await InitializeAsync();
    co_await runtime().loop.NextFrame();
    try {
        const wire::RankedScore entry = co_await services_.leaderboards.GetPlayerScoreAsync(leaderboardId);
        PlayerScore mine = RowOf(entry.playerId, entry.playerName, entry.rank, entry.score);
        // RowOf sets the flag when the entry's id matches the signed-in player; the separate own
        // view carries it unset.
        mine.isLocalPlayer = false;
        log().Info("LeaderboardManager own entry: Name={}, Locale={}, RawName={}, PlayerId={}", mine.PlayerName,
                   mine.Locale, entry.playerName, entry.playerId);
        myScore_ = std::move(mine);
        myScoreBoard_ = leaderboardId;
        log().Info("LeaderboardManager own score: Rank={}, Score={}", myScore_->Rank, myScore_->Score);
    } catch (const wire::ServiceError& error) {
        // A player without an entry is an ordinary case and goes unlogged; other service errors
        // are logged. Either way the old score is dropped, so no stale rank can serve as the
        // centre of the surrounding rows. Exceptions of other types pass to the caller.
        myScore_.reset();
        if (error.code != wire::ErrorCode::EntryNotFound) {
            log().Error("<color=blue>Error fetching player score: {}", error.what());
        }
    }
}

Task<> LeaderboardManager::GetSurroundingScoresAsync(std::string leaderboardId, int range) {
    co_await InitializeAsync();
    co_await runtime().loop.NextFrame();
    // A score held for another board has a rank that means nothing here, so it is fetched again.
    if (!myScore_ || myScoreBoard_ != leaderboardId) co_await GetMyScoreAsync(leaderboardId);
    if (!myScore_) {
        log().Info("No surrounding scores, because the player has no rank on {}", leaderboardId);
        co_return;
    }
    try {
        // Ranks count from 0 and so equal offsets. With range 50, rank 120 gives offset 70 and 101
        // rows, ranks 70 to 170; rank 10 would give -40, is held at 0 and yields ranks 0 to 100.
        const int offset = std::max(0, myScore_->Rank - range);
        const std::vector<wire::RankedScore> page =
            co_await services_.leaderboards.GetScoresAsync(leaderboardId, offset, 2 * range + 1);
        log().Info("<color=blue>Got SourroundingScores: {}", page.size());
        Refill(surroundingScores_, surroundingBoard_, leaderboardId, page);
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        log().Error("<color=blue>Failed to fetch surrounding scores: {}", error.what());
    }
}

Task<> LeaderboardManager::UpdateScoresAsync() {
    // Without an identity this value is only passed along: SubmitScoreAsync returns before using
    // it, the selected board stays as it was, and the views are still reloaded.
    int level = 4;
    if (profile_.HasIdentity()) {
        level = profile_.Identity().playerLevel;
        SetCurrentLeaderboardForLevel(level);
    }
    co_await SubmitScoreAsync(level);
    co_await GetScoresAsync();
}

Task<> LeaderboardManager::SubmitScoreAsync(int level) {
    co_await InitializeAsync();
    if (!profile_.HasIdentity()) {
        log().Warning("ClientIdentity is null. Cannot submit score.");
        co_return;
    }
    try {
        const ClientIdentity& profile = profile_.Identity();
        const int rating = getCurrentElo(profile, level);
        co_await services_.leaderboards.AddPlayerScoreAsync(currentLeaderboardId, rating);
        // Reached only if the rating was accepted. The level is read anew after the wait, so a
        // change made in the meantime is what gets written.
        co_await services_.leaderboards.AddPlayerScoreAsync(LevelLeaderboardId, profile_.Identity().playerLevel);
        log().Info("Successfully submitted PlayerElo {} for leaderboard level {}. Current player level {}", rating,
                   level, profile_.Identity().playerLevel);
    } catch (const OperationCanceled&) {
        throw;
    } catch (const std::exception& error) {
        log().Error("Failed to submit user score: {}", error.what());
    }
}

}  // namespace vantor
