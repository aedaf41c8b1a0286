// The statistics window: the last finished game, the all-time figures over all levels, and those of each level, in
// six tabs. Each tab shows four summary cards, two drawings of its rating history and a column of figures; the
// last-game tab also explains how the game changed both ratings, and can send that calculation to the explainer page.
//
// Every refresh reads the profile; the window never writes it. The last game is held in memory and in its own file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "rules/EloRating.h"
#include "standings/LastGameStatistics.h"
#include "standings/StatisticsSnapshots.h"
#include "widgets/MessageBoxController.h"

namespace vantor {

class ClientIdentityManager;
class EloHistoryGraphController;
class EloLineGraphController;
struct GameModel;
namespace cloud {
class HttpClient;
}
namespace ui {
class Block;
class Button;
class Label;
}  // namespace ui

// A tab's button. Its look tells which tab is chosen.
struct StatisticsTabButton {
    ui::Block* background = nullptr;
    ui::Label* label = nullptr;
    StatisticsTab tab = StatisticsTab::Total;
    Color selectedColor{1, 0.68f, 0.18f, 1};
    Color defaultColor{0.105f, 0.073f, 0.052f, 0.96f};

    StatisticsTab Tab() const { return tab; }
    void SetSelected(bool selected, const Log& log) const;
};

struct StatisticsSummaryCard {
    ui::Label* label = nullptr;
    ui::Label* value = nullptr;
    ui::Block* background = nullptr;

    void Bind(const std::string& caption, const std::string& figure, Color accent, const Log& log) const;
};

struct StatisticsStatRow {
    ui::Label* label = nullptr;
    ui::Label* value = nullptr;
    ui::Block* background = nullptr;

    void Bind(const std::string& caption, const std::string& figure, const Log& log) const;
};

// One side's calculation on the Elo panel.
struct EloDetailGroup {
    ui::Block* Root = nullptr;
    ui::Label *Title = nullptr, *RatingRange = nullptr, *Change = nullptr, *Expected = nullptr, *KFactor = nullptr,
              *Result = nullptr, *Bonus = nullptr, *Penalty = nullptr, *Adjusted = nullptr, *Formula = nullptr,
              *Floor = nullptr;

    void Clear() const;
};

class StatisticsWindowController final : public MessageBoxController {
public:
    struct Explainer {
        // The web host of the explainer, and the paths on it.
        cloud::HttpClient& host;
        std::string postPath = "/wp-json/brightdeck/v1/elo/explain";
        std::string pagePath = "/elo-calculations/?id=";
    };

    // The explainer's answer.
    struct EloPostResponse {
        bool success = false;
        std::string message;
        std::string id;
        int expiresInSeconds = 0;
    };

    static constexpr const char* kExportFolder = "EloExports";
    static constexpr const char* kNoGameText = "No completed game available.";

    StatisticsWindowController(SceneObject& object, ClientIdentityManager& profile, Explainer explainer);
    ~StatisticsWindowController() override;

    // Opens the last-game tab. A finished game in `gm` becomes the held one, and is written to the file first.
    void ShowLastGameStatistics(const GameModel& gm);
    void ShowAllTimeStatistics();
    void SelectTab(StatisticsTab tab);

    // The game loop's call, once the ratings are settled.
    void SaveLastGameStatisticsLocal(const GameModel* gm) { file_.SaveLastGameStatisticsLocal(gm); }
    // Reads the file into the held game; true for a usable record.
    bool TryLoadLastGameSnapshotLocal();

    // The export button's action: writes the export file and posts the same JSON to the explainer.
    void ExportEloJsonPostAndOpenExplainer();
    // Writes the export file and copies the JSON to the clipboard.
    void ExportLastGameEloJson();

    StatisticsTab SelectedTab() const { return selectedTab; }
    bool HasLastGame() const { return lastGame_.has_value(); }
    const std::optional<LastGame>& HeldLastGame() const { return lastGame_; }
    // The figures of the selected tab, as the last refresh drew them.
    const StatisticsSnapshot& Shown() const { return shown_; }
    // What the cards, the rows on show and the Elo panel's headline read, without markup.
    std::vector<std::string> CardTexts() const;
    std::vector<std::string> RowTexts() const;
    std::string HeadlineText() const;
    bool PanelShown() const;
    EloHistoryGraphController& BlockGraph() const { return *graphController; }
    EloLineGraphController& LineGraph() const { return *lineGraphController; }

private:
    void BuildLayout();
    void EnsureInitialized();
    void Refresh();
    void QueueDeferredRefresh();
    Routine RefreshAfterCurrentEvent();
    StatisticsSnapshot BuildSnapshot(StatisticsTab tab);
    void BindSummary(const StatisticsSnapshot& snapshot) const;
    void BindRows(const StatisticsSnapshot& snapshot) const;
    void UpdateEloEvolution() const;
    void ClearEloEvolution() const;
    void BindEloSideDetails(const EloDetailGroup& group, const std::string& title, const EloRating::EloBreakdown& b,
                            const EloRating::EloBreakdown& o) const;
    std::string BuildLastGameEloJson() const;
    void SaveEloJsonDebug(const std::string& json, bool copyToClipboard);
    Routine PostEloJsonAndOpenExplainer(std::string json);

    ClientIdentityManager& profile_;
    Explainer explainer_;
    LastGameStatisticsFile file_;
    EloRating rating_;

    std::array<StatisticsTabButton, 6> tabButtons;
    std::array<StatisticsSummaryCard, 4> summaryCards;
    std::vector<StatisticsStatRow> statRows;
    EloHistoryGraphController* graphController = nullptr;
    EloLineGraphController* lineGraphController = nullptr;
    ui::Block* eloEvolutionPanel = nullptr;
    ui::Button* exportJsonButton = nullptr;
    ui::Label* eloEvolutionText = nullptr;
    EloDetailGroup playerDetails, opponentDetails;

    std::optional<LastGame> lastGame_;
    StatisticsTab selectedTab = StatisticsTab::Total;
    StatisticsSnapshot shown_;
    Routine deferredRefresh_;
    bool initialized = false;
};

}  // namespace vantor
