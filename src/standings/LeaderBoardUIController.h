// The leaderboard window: the best players of one level, the players around the local one (or a text in their
// place), and the player's daily allowance of push challenges.
//
// Each level's rows are kept once loaded, with the challenge service's word on who can be challenged by push; a
// level button shows the kept rows, and refresh loads them anew. Only one load runs at a time.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/Clock.h"
#include "standings/LeaderboardEntry.h"
#include "standings/LeaderboardListItem.h"
#include "widgets/MessageBoxController.h"

namespace vantor {

class ChallengeManager;
class ClientIdentityManager;
class LeaderboardManager;
namespace cloud {
class Services;
}

using LeaderboardUIList = UIList<LeaderboardEntry, LeaderboardListItem>;

class LeaderBoardUIController final : public MessageBoxController {
public:
    static constexpr const char* NoScoreMessage = "No score submitted.\nYou haven't finished a game yet....";
    static constexpr const char* LoadingMessage = "Loading leaderboard from server...";
    static constexpr double PushAvailabilityCacheSeconds = 5 * 60;
    static constexpr int kNoLevel = INT32_MIN;

    struct CachedPushAvailability {
        bool CanReceivePush = false;
        std::string Platform;
        std::string Reason;
        UtcTime ExpiresUtc;
    };

    struct Dependencies {
        LeaderboardManager& leaderboards;
        ClientIdentityManager& profile;
        cloud::Services& services;
        // Null: nobody can be challenged, and the allowance is not shown.
        ChallengeManager* challenges = nullptr;
        std::function<void(const std::string& title, const std::string& message)> showInfoBox;
    };

    LeaderBoardUIController(SceneObject& object, Dependencies dependencies);

    // Loads the board of the profile's level; the window has been shown already.
    void ShowLeaderBoardsForCurrentPlayerLevel();
    // The kept rows of a level, loaded first if there are none.
    void ShowLeaderBoards(int leaderboardLevel);
    void ShowNormalLeaderBoard() { ShowLeaderBoards(4); }
    void ShowPvP32A_LeaderBoard() { ShowLeaderBoards(5); }
    void ShowHardLeaderBoard() { ShowLeaderBoards(8); }
    void ShowVeryHardLeaderBoard() { ShowLeaderBoards(9); }
    void OnBtnRefreshLeaderBoard() { RefreshCurrentLeaderBoard(); }
    void RefreshCurrentLeaderBoard();
    Task<> FetchAndShowLeaderBoardsAsync(int leaderboardLevel);
    void ClearCachedLeaderBoards();

    void RefreshPushChallengeLimitLabel();
    void SetPushChallengeLimitLabelVisible(bool isVisible);
    // Every enabled row looks at its challenge button again.
    void RefreshAllChallengeButtonStates();

    int CurrentLevel() const { return currentLeaderboardLevel; }
    bool IsLoading() const { return isLoadingFromServer; }
    LeaderboardUIList& TopList() const { return *TopScoresUIList; }
    LeaderboardUIList& SurroundingList() const { return *SurroundingScoresUIList; }
    ui::Label& Info() const { return *LocalScoresInfo; }
    std::string TitleText() const;
    std::string LimitLabelText() const;
    bool LimitLabelShown() const;

    // For the rows.
    ChallengeManager* Challenges() const { return use_.challenges; }
    std::string LocalPlayerId() const;
    void ShowInfoBox(const std::string& title, const std::string& message) const;
    void Register(LeaderboardListItem& row);
    void Unregister(LeaderboardListItem& row);

private:
    void BuildLayout();
    void SetTitle(const std::string& text) const;
    std::string LevelTitle(int level) const;
    void ShowEmptyLeaderBoardMessage(const std::string& message);
    void ShowSurroundingList(bool shown);
    void ShowCached(int level);
    Task<> ApplyPushAvailabilityAsync(std::vector<LeaderboardEntry>& top, std::vector<LeaderboardEntry>& surrounding);
    bool CopyCachedAvailability(LeaderboardEntry& row, UtcTime now) const;

    Dependencies use_;
    LeaderboardUIList* TopScoresUIList = nullptr;
    LeaderboardUIList* SurroundingScoresUIList = nullptr;
    ui::Block* SurroundingArea = nullptr;
    ui::Label* LocalScoresInfo = nullptr;
    ui::Label* PushChallangeLimitLabel = nullptr;

    std::map<int, std::vector<LeaderboardEntry>> cachedTopEntriesByLevel;
    std::map<int, std::vector<LeaderboardEntry>> cachedSurroundingEntriesByLevel;
    std::map<int, int> cachedMyRankByLevel;
    std::map<std::string, CachedPushAvailability> pushAvailabilityCache;
    int currentLeaderboardLevel = kNoLevel;
    bool isLoadingFromServer = false;
    // The enabled rows, in the order they were enabled.
    std::vector<Ref<LeaderboardListItem>> ActiveItems;
};

}  // namespace vantor
