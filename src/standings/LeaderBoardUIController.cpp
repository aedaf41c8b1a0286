/*
 * Shows the leaderboard of one level at a time, in a list of the best players and a list of those
 * around the local one. A level button shows kept rows if there are some and otherwise starts a
 * load; refresh goes straight to the load. A load reads the boards, adds to each row whether its
 * player can be challenged by push, stores rows and rank under the level, and then draws from that
 * store. Push answers have a separate cache by player id with an expiry time. Enabled rows
 * register themselves here, so that their buttons can be brought up to date together.
 */
#include "standings/LeaderBoardUIController.h"

#include <algorithm>

#include "base/Log.h"
#include "base/Numbers.h"
#include "base/Runtime.h"
#include "base/TypeName.h"
#include "cloud/Services.h"
#include "engine/ui/text/RichText.h"
#include "online/challenge/ChallengeManager.h"
#include "profile/ClientIdentityManager.h"
#include "rules/Levels.h"
#include "standings/LeaderboardManager.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

using namespace widgets;

// Cuts the fraction off the score, so 1234.9 becomes 1234. The push fields keep their defaults,
// meaning not known, until ApplyPushAvailabilityAsync fills them.
std::vector<LeaderboardEntry> Convert(const std::vector<PlayerScore>& scores) {
    std::vector<LeaderboardEntry> rows;
    rows.reserve(scores.size());
    for (const PlayerScore& score : scores) {
        rows.push_back({.rank = score.Rank,
                        .playerId = score.PlayerId,
                        .playerName = score.PlayerName,
                        .score = TruncateToInt(score.Score),
                        .isLocalPlayer = score.isLocalPlayer,
                        .locale = score.Locale});
    }
    return rows;
}

}  // namespace

LeaderBoardUIController::LeaderBoardUIController(SceneObject& object, Dependencies dependencies)
    : MessageBoxController(object, Unbuilt{}), use_(std::move(dependencies)) {
    BuildLayout();
}

void LeaderBoardUIController::BuildLayout() {
    // Captures the member pointer by reference and fills it when the callback runs, because the
    // list component can only be added once its scroller exists. The reference is to a member of
    // this window, so it outlives the helper's own call.
    const auto list = [this](const char* name, LeaderboardUIList*& field) {
        return ScrollList().Named(name).With<ui::Scroller>([this, &field](ui::Scroller& scroller) {
            field = &scroller.object().Add<LeaderboardUIList>(RowTemplate<LeaderboardListItem>("LeaderboardRow", *this),
                                                              scroller);
        });
    };
    const auto level = [](const char* caption, const char* name, Action action) {
        return Button(caption, std::move(action)).Named(name).Grow().Padding({4, 0}).ShrinkToFit(12);
    };
    // clang-format off
    BuildWindow({
        .title = "Leaderboard",
        .header = {Row({
            level("Normal", "OnBtnNormalLeaderBoard", [this] { ShowNormalLeaderBoard(); }),
            level("PvP", "ShowPvP32A_LeaderBoard", [this] { ShowPvP32A_LeaderBoard(); }),
            level("Hard", "OnBtnHardLeaderBoard", [this] { ShowHardLeaderBoard(); }),
            level("Extreme", "OnBtnVeryHardLeaderBoard", [this] { ShowVeryHardLeaderBoard(); }),
            IconButton(icons::kRefresh, [this] { OnBtnRefreshLeaderBoard(); }).Named("OnBtnRefreshLeaderBoard"),
        }).Gap(theme::kSmallGap)},
        .body = {
            Column({
                Column({Caption("Best players"), list("TopScoresUIList", TopScoresUIList)})
                    .Named("TopArea").Gap(4).GrowDown().Width(Fill()),
                Column({
                    Caption("Around you"),
                    Label().As("LocalScoresInfo", LocalScoresInfo).Centered().Width(Fill()).Padding(theme::kGap),
                    list("SurroundingScoresUIList", SurroundingScoresUIList),
                }).Named("SurroundingArea").Out(SurroundingArea).Gap(4).GrowDown().Width(Fill()),
            }).Gap(theme::kGap).GrowDown().Width(Fill())
                .Landscape(Change().Horizontal().ContentY(Align::Stretch)),
            Caption().As("PushChallangeLimitLabel", PushChallangeLimitLabel).Centered().Width(Fill()),
        },
        .width = 540,
        .landscapeWidth = 940,
        .tall = true,
        .scrolls = false,
    });
    // clang-format on
    Message->object().SetActive(false);
}

std::string LeaderBoardUIController::TitleText() const {
    return Title->PlainText();
}

void LeaderBoardUIController::SetTitle(const std::string& text) const {
    Title->SetText(text);
}

std::string LeaderBoardUIController::LevelTitle(int level) const {
    return "Leaderboard Level " + GetLevelName(level);
}

std::string LeaderBoardUIController::LocalPlayerId() const {
    return use_.services.authentication.PlayerId();
}

void LeaderBoardUIController::ShowInfoBox(const std::string& title, const std::string& message) const {
    if (use_.showInfoBox) {
        use_.showInfoBox(title, message);
    } else {
        log().Warning("The message \"{}\" was not shown, because there is no UIController.", message);
    }
}

// The task is not awaited here, so a failed load has no caller to report to; the load itself shows
// the failure in the window.
void LeaderBoardUIController::ShowLeaderBoardsForCurrentPlayerLevel() {
    FetchAndShowLeaderBoardsAsync(use_.profile.Identity().playerLevel);
}

// Before a board has been chosen the level is kNoLevel, and the profile's level is used instead.
void LeaderBoardUIController::RefreshCurrentLeaderBoard() {
    FetchAndShowLeaderBoardsAsync(currentLeaderboardLevel != kNoLevel ? currentLeaderboardLevel
                                                                      : use_.profile.Identity().playerLevel);
}

// Loads one level, stores its rows and rank, and draws them. Nothing is stored until both the
// board and the push query are done, so a load that fails on the way leaves the rows kept from an
// earlier one in place, although the window shows the failure text.
Task<> LeaderBoardUIController::FetchAndShowLeaderBoardsAsync(int level) {
    // A request made during a load is dropped, not queued. There is no suspension between this
    // test and setting the flag, so another call cannot slip in between them.
    if (isLoadingFromServer) co_return;
    isLoadingFromServer = true;
    currentLeaderboardLevel = level;
    ShowEmptyLeaderBoardMessage(LoadingMessage);
    SetTitle(LevelTitle(level));
    try {
        LeaderboardManager& boards = use_.leaderboards;
        co_await boards.OnSetLevelAsync(level);
        // Another query may have read another board meanwhile; those rows must not be kept under this level.
        const std::string board = LeaderboardManager::LeaderboardIdForLevel(level);
        // The manager holds one board at a time and the await gives others a chance to change it,
        // so its id is compared before any row is copied. The exception is caught below and
        // becomes the text in the window.
        if (boards.LeaderBoardBoard() != board) {
            throw LeaderboardUnavailable("The leaderboard changed while it was loaded.");
        }
        std::vector<LeaderboardEntry> top = Convert(boards.LeaderBoard());
        // Surrounding scores that belong to another board are replaced by an empty list instead of
        // failing the load; the window then shows NoScoreMessage in their place.
        std::vector<LeaderboardEntry> surrounding = boards.SurroundingBoard() == board
                                                        ? Convert(boards.MySurroundingScores())
                                                        : std::vector<LeaderboardEntry>{};
        // Must finish before the rows are moved into the maps, as it writes into these two vectors
        // across its own await.
        co_await ApplyPushAvailabilityAsync(top, surrounding);
        cachedTopEntriesByLevel[level] = std::move(top);
        cachedSurroundingEntriesByLevel[level] = std::move(surrounding);
        // Ranks count from 0 and are kept as shown to the player, so rank 11 is stored as 12.
        // Without a score on this board the old entry is erased, or the title would go on showing
        // an outdated rank.
        if (boards.MyScore() && boards.MyScoreBoard() == board) {
            cachedMyRankByLevel[level] = boards.MyScore()->Rank + 1;
        } else {
            cachedMyRankByLevel.erase(level);
        }
        ShowCached(level);
    } catch (const OperationCanceled&) {
        // A canceled load has to release the flag before rethrowing; otherwise each later load
        // would return at once.
        isLoadingFromServer = false;
        throw;
    } catch (const std::exception& error) {
        log().Error("The leaderboard of level {} could not be shown: {}", level, DescribeFailure(error));
        ShowEmptyLeaderBoardMessage(ui::Literal(DescribeFailure(error)));
    }
    isLoadingFromServer = false;
}

void LeaderBoardUIController::ShowLeaderBoards(int level) {
    log().Info("Showing the leaderboard of level {}", level);
    currentLeaderboardLevel = level;
    SetTitle(LevelTitle(level));
    RefreshPushChallengeLimitLabel();
    // An empty list that was stored still counts as loaded. A level without scores is therefore
    // not asked for again until a refresh or until the kept rows are cleared.
    if (!cachedTopEntriesByLevel.contains(level) && !cachedSurroundingEntriesByLevel.contains(level)) {
        FetchAndShowLeaderBoardsAsync(level);
        return;
    }
    ShowCached(level);
}

// Draws a level from the maps alone and contacts no server. It catches its own exceptions, so a
// drawing failure after a load does not reach the handler of the load.
void LeaderBoardUIController::ShowCached(int level) {
    try {
        currentLeaderboardLevel = level;
        SetTitle(LevelTitle(level));
        RefreshPushChallengeLimitLabel();
        // A lasting empty list lets the choice below bind to an existing vector in both cases,
        // without copying the kept rows.
        static const std::vector<LeaderboardEntry> kNone;
        const auto top = cachedTopEntriesByLevel.find(level);
        TopScoresUIList->Clear();
        const int topIndex = TopScoresUIList->Populate(top != cachedTopEntriesByLevel.end() ? top->second : kNone);
        // A negative index is raised to 0, so the upper list then goes to its first row. The lower
        // list below is moved only for an index above 0.
        TopScoresUIList->ScollToIndex(std::max(topIndex, 0));

        const auto surrounding = cachedSurroundingEntriesByLevel.find(level);
        if (surrounding != cachedSurroundingEntriesByLevel.end() && !surrounding->second.empty()) {
            ShowSurroundingList(true);
            SurroundingScoresUIList->Clear();
            const int index = SurroundingScoresUIList->Populate(surrounding->second);
            if (index > 0) SurroundingScoresUIList->ScollToIndex(index);
            if (const auto rank = cachedMyRankByLevel.find(level); rank != cachedMyRankByLevel.end()) {
                // Replaces the plain level title set above, but only when there are both
                // surrounding rows and a kept rank. A stored rank of 12 reads "Your Rank: 12 on
                // Level" followed by the level name.
                SetTitle("Your Rank: " + std::to_string(rank->second) + " on Level " + GetLevelName(level));
            }
        } else {
            ShowSurroundingList(false);
            LocalScoresInfo->SetText(NoScoreMessage);
        }
    } catch (const std::exception& error) {
        log().Error("The kept leaderboard of level {} could not be shown: {}", level, DescribeFailure(error));
        ShowEmptyLeaderBoardMessage(ui::Literal(DescribeFailure(error)));
    }
}

// Serves for the loading text and for failures alike. It clears what is on screen but not the
// maps, so kept rows can be shown again later.
void LeaderBoardUIController::ShowEmptyLeaderBoardMessage(const std::string& message) {
    TopScoresUIList->Clear();
    SurroundingScoresUIList->Clear();
    ShowSurroundingList(false);
    LocalScoresInfo->SetText(message);
    RefreshPushChallengeLimitLabel();
}

// Without its list, the lower half gives its room to the best players.
void LeaderBoardUIController::ShowSurroundingList(bool shown) {
    // The text and the list share one place, and exactly one of them is switched on.
    LocalScoresInfo->object().SetActive(!shown);
    SurroundingScoresUIList->object().SetActive(shown);
    SurroundingArea->SetHeight(shown ? ui::Fill() : ui::kAuto);
}

// Drops the rows and ranks of every level, so the next level button starts a load. The push
// answers stay, because they belong to players and expire by themselves.
void LeaderBoardUIController::ClearCachedLeaderBoards() {
    cachedTopEntriesByLevel.clear();
    cachedSurroundingEntriesByLevel.clear();
    cachedMyRankByLevel.clear();
    TopScoresUIList->Clear();
    SurroundingScoresUIList->Clear();
}

// --- Who can be challenged by push

bool LeaderBoardUIController::CopyCachedAvailability(LeaderboardEntry& row, UtcTime now) const {
    // An entry is stale from the very moment it expires: one stored at 12:00:00 is used up to, but
    // not at, 12:05:00. On false the row is left unchanged.
    const auto cached = pushAvailabilityCache.find(row.playerId);
    if (cached == pushAvailabilityCache.end() || cached->second.ExpiresUtc <= now) return false;
    row.pushAvailabilityKnown = true;
    row.canReceivePush = cached->second.CanReceivePush;
    row.pushPlatform = cached->second.Platform;
    row.pushAvailabilityReason = cached->second.Reason;
    return true;
}

// Works in two passes around one query. The first settles rows that need no query and collects the
// other ids; the second copies the fresh answers from the cache into the rows still open.
Task<> LeaderBoardUIController::ApplyPushAvailabilityAsync(std::vector<LeaderboardEntry>& top,
                                                           std::vector<LeaderboardEntry>& surrounding) {
    // These pointers are used again after the await, so neither vector may be resized or moved
    // until this task ends.
    std::vector<LeaderboardEntry*> all;
    for (auto* rows : {&top, &surrounding}) {
        for (LeaderboardEntry& row : *rows) all.push_back(&row);
    }
    if (all.empty()) co_return;
    const std::string myId = LocalPlayerId();
    const Clock& clock = runtime().clock;
    const UtcTime now = clock.UtcNow();
    std::vector<std::string> missing;
    for (LeaderboardEntry* row : all) {
        if (row->playerId.empty()) continue;
        // The player's own row is settled here as known but not challengeable, which keeps the id
        // out of the query.
        if (!myId.empty() && myId == row->playerId) {
            row->pushAvailabilityReason = "self";
            row->pushAvailabilityKnown = true;
            // The cache is tried first, and a hit fills the row at once. The search keeps an id
            // from being asked for twice when a player stands in both lists.
            row->canReceivePush = false;
        } else if (!CopyCachedAvailability(*row, now) && std::ranges::find(missing, row->playerId) == missing.end()) {
            missing.push_back(row->playerId);
        }
    }
    if (!missing.empty()) {
        try {
            const wire::PushAvailabilityResponse answer =
                co_await use_.services.challengePush.GetPushAvailabilityForPlayers(missing);
            log().Info("[ChallengePush] Push availability query result count={}", answer.players.size());
            // The time runs from the arrival of the answer, not from the sending of the query, so
            // a slow reply still gets its full 300 seconds.
            const UtcTime expires =
                clock.UtcNow() + std::chrono::seconds(static_cast<int>(PushAvailabilityCacheSeconds));
            for (const wire::PushAvailabilityPlayerResponse& player : answer.players) {
                if (player.playerId.empty()) continue;
                // Answers go into the cache and not straight into rows, so the second pass can
                // serve both rows of a player found in both lists.
                pushAvailabilityCache[player.playerId] = {player.canReceivePush, player.platform, player.reason,
                                                          expires};
            }
        } catch (const OperationCanceled&) {
            throw;
        } catch (const std::exception& error) {
            // A failed query does not fail the board. The rows it concerned stay unknown and show
            // no challenge button.
            log().Warning("[ChallengePush] Push availability query failed: {}", DescribeFailure(error));
        }
    }
    // The clock is read again because the query may have taken a while.
    const UtcTime later = clock.UtcNow();
    for (LeaderboardEntry* row : all) {
        if (row->playerId.empty() || row->pushAvailabilityKnown) continue;
        if (CopyCachedAvailability(*row, later)) continue;
        // An unknown result is written to the row but not to the cache, so the next load asks
        // about this player again.
        row->pushAvailabilityReason = "unknown";
        row->pushAvailabilityKnown = false;
        row->canReceivePush = false;
    }
}

// --- The allowance and the challenge buttons

void LeaderBoardUIController::RefreshPushChallengeLimitLabel() {
    if (!PushChallangeLimitLabel) return;
    const bool visible = use_.challenges != nullptr;
    if (visible) {
        const ChallengePushAllowanceInfo info = use_.challenges->GetChallengePushAllowanceInfoForLocalPlayer();
        PushChallangeLimitLabel->SetText(fmt::format("Push challenges: {} / {}", info.UsedCount, info.MaxCount));
    }
    PushChallangeLimitLabel->object().SetActive(visible);
}

void LeaderBoardUIController::SetPushChallengeLimitLabelVisible(bool isVisible) {
    if (!PushChallangeLimitLabel) return;
    if (isVisible && use_.challenges) {
        const ChallengePushAllowanceInfo info = use_.challenges->GetChallengePushAllowanceInfoForLocalPlayer();
        PushChallangeLimitLabel->SetText(fmt::format("Push challenges: {} / {}", info.UsedCount, info.MaxCount));
    }
    PushChallangeLimitLabel->object().SetActive(isVisible);
}

std::string LeaderBoardUIController::LimitLabelText() const {
    return PushChallangeLimitLabel->PlainText();
}

bool LeaderBoardUIController::LimitLabelShown() const {
    return PushChallangeLimitLabel->object().IsActiveSelf();
}

// Registering a row twice keeps one entry, so it is refreshed once.
void LeaderBoardUIController::Register(LeaderboardListItem& row) {
    if (std::ranges::none_of(ActiveItems, [&row](const auto& item) { return item.Get() == &row; })) {
        ActiveItems.emplace_back(&row);
    }
}

void LeaderBoardUIController::Unregister(LeaderboardListItem& row) {
    std::erase_if(ActiveItems, [&row](const auto& item) { return item.Get() == &row; });
}

// Walks backward and drops references whose row is gone. The walk relies on a row's refresh not
// changing ActiveItems, as that could invalidate the iterator.
void LeaderBoardUIController::RefreshAllChallengeButtonStates() {
    for (auto item = ActiveItems.rbegin(); item != ActiveItems.rend();) {
        if (LeaderboardListItem* row = item->Get()) {
            row->RefreshChallengeButtonState();
            ++item;
        } else {
            // erase needs a forward iterator, and std::next(item).base() points at the very
            // element item refers to. With A, a dead entry and C, erasing index 1 returns the
            // position of C, and the reverse iterator made from it refers to A, the next to visit.
            item = decltype(item)(ActiveItems.erase(std::next(item).base()));
        }
    }
}

}  // namespace vantor
