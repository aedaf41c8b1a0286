/*
 * Builds the statistics window in the constructor and redraws it from a fresh snapshot at each
 * refresh. The two Show methods and SelectTab set selectedTab and call Refresh, which builds that
 * tab's snapshot and passes it to the cards, graphs and rows. Refresh returns at once until a Show
 * method has run EnsureInitialized. The held game in lastGame_ feeds the last-game figures, the
 * Elo panel and the JSON export; it comes from a finished model or from the file. The export
 * button writes the JSON to disk first, then posts it and opens the page for the id in the answer.
 */
#include "standings/StatisticsWindowController.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Runtime.h"
#include "base/Text.h"
#include "base/TimeFormat.h"
#include "cloud/HttpClient.h"
#include "engine/device/Device.h"
#include "engine/scene/Scene.h"
#include "profile/ClientIdentityManager.h"
#include "rules/GameModel.h"
#include "standings/EloExplanation.h"
#include "standings/EloGraphs.h"
#include "standings/StandingsFormats.h"
#include "wire/Envelope.h"

namespace vantor {

VANTOR_RECORD(StatisticsWindowController::EloPostResponse, success, message, id, expiresInSeconds)

namespace {

using namespace widgets;
using standings::FormatSigned;
using standings::FormatWinRate;

// Equals the number of figures listed in BindRows. A figure added there without raising this count
// gets no row and is left out without a message.
constexpr int kStatRowCount = 19;
// The UTF-8 byte order mark. It goes only into the export file; the clipboard and the POST get the
// JSON without it.
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

// One entry per tab: the enum value to select, the caption on the button and the object's name in
// the scene. The caption need not match the enum, as VeryHard reads "Extreme".
struct TabInfo {
    StatisticsTab tab;
    const char* caption;
    const char* name;
};
// BuildLayout uses the position here as the index into tabButtons, so this table and that array
// need the same size. The order is also the order in which the tabs are added to the grid.
constexpr std::array<TabInfo, 6> kTabs{{{StatisticsTab::LastGame, "Last game", "TabLastGame"},
                                        {StatisticsTab::Total, "Total", "TabTotal"},
                                        {StatisticsTab::PvP, "PvP", "TabPvP"},
                                        {StatisticsTab::Normal, "Normal", "TabNormal"},
                                        {StatisticsTab::Hard, "Hard", "TabHard"},
                                        {StatisticsTab::VeryHard, "Extreme", "TabVeryHard"}}};

// clang-format off

Piece SummaryCard(StatisticsSummaryCard& card) {
    // Out stores the built widgets in the card's own fields, which is how Bind reaches them later.
    return Column({
        Caption().Out(card.label).Centered().OneLine(),
        Label().Out(card.value).FontSize(theme::kHeadingSize).Bold().Centered().OneLine(),
    }).Named("SummaryCard").Out(card.background).Gap(2).Padding({theme::kSmallGap, 8})
        .Tint(theme::PanelAltColor).Radius(theme::kRadius).Border(theme::GoldColor);
}

Piece StatRow(StatisticsStatRow& row, int index) {
    return Row({
        Caption().Out(row.label).Grow().OneLine(),
        Label().Out(row.value).Bold().OneLine(),
    }).Named("StatRow" + std::to_string(index)).Out(row.background).Height(30).Padding({10, 0}).Radius(6)
        .Tint(index % 2 == 0 ? theme::PanelAltColor : theme::PanelColor);
}

// One-line labels cut what does not fit; the others wrap.
Piece Line(const char* name, ui::Label*& field, float size) {
    // The limit given to ShrinkToFit is four below the starting size: 20 gives 16, and 16 gives
    // 12.
    return Label().As(name, field).FontSize(size).ShrinkToFit(size - 4).Grow();
}
Piece Wrapped(const char* name, ui::Label*& field) {
    return Label().As(name, field).FontSize(theme::kCaptionSize).Width(Fill());
}

// Used once for each side. The inner names are the same in both groups, so only the group's own
// name, YOU or OPPONENT, tells their labels apart in the scene.
Piece DetailGroup(const char* name, EloDetailGroup& group) {
    return Column({
        Row({Line("Title", group.Title, 20), Line("Change", group.Change, 20).TextAlign(Align::End)}),
        Line("RatingRange", group.RatingRange, 18),
        Row({Line("Expected", group.Expected, 16), Line("KFactor", group.KFactor, 16)}).Gap(theme::kGap),
        Wrapped("Result", group.Result),
        Wrapped("Bonus", group.Bonus),
        Wrapped("Penalty", group.Penalty),
        Wrapped("Adjusted", group.Adjusted),
        Wrapped("Formula", group.Formula),
        Wrapped("Floor", group.Floor),
    }).As(name, group.Root).Gap(4).Padding(10).Width(Fill()).Tint(theme::BackgroundColor).Radius(theme::kRadius)
        .Border(theme::HairlineColor);
}

// Makes only the caption and an empty well. The pointers go back to BuildLayout, which attaches
// the controller that draws into the well.
Piece GraphArea(const char* name, ui::Label*& caption, ui::Block*& root, float height) {
    return Column({
        Caption().As("Caption", caption).Centered().OneLine(),
        Stack().Out(root).Height(height).Width(Fill()).Tint(theme::WellColor).Radius(6),
    }).Named(name).Gap(4);
}

// clang-format on

}  // namespace

// Sets each property in both cases, so a button that loses the selection also loses its thick
// border, glow and bold caption. It can be const because it changes the widgets and not the
// pointers to them.
void StatisticsTabButton::SetSelected(bool selected, const Log& log) const {
    if (!background || !label) return log.Warning("StatisticsTabButton has missing references.");
    background->SetColor(selected ? Color{0.36f, 0.17f, 0.055f, 1} : defaultColor);
    background->SetBorder(selected ? ui::Border{selectedColor, 5} : ui::Border{{1, 0.38f, 0.08f, 0.65f}, 1});
    background->SetShadow({.color = selected ? Color{1, 0.58f, 0.14f, 0.35f} : Color{0, 0, 0, 0.25f}, .blur = 6});
    label->SetColor(selected ? selectedColor : Color{0.98f, 0.91f, 0.78f, 1});
    label->SetBold(selected);
}

void StatisticsSummaryCard::Bind(const std::string& caption, const std::string& figure, Color accent,
                                 const Log& log) const {
    // The references are checked together before the first change, so a card is either updated as
    // a whole or left as it was.
    if (!label || !value || !background) return log.Warning("StatisticsSummaryCard has missing references.");
    label->SetText(caption);
    value->SetText(figure);
    value->SetColor(accent);
    background->SetBorderColor(accent);
    background->SetShadow({.color = accent.WithAlpha(0.22f), .blur = 8});
}

// Writes the texts only. Whether the row is visible is decided in BindRows, through the
// background's object.
void StatisticsStatRow::Bind(const std::string& caption, const std::string& figure, const Log& log) const {
    if (!label || !value) return log.Warning("StatisticsStatRow has missing references.");
    label->SetText(caption);
    value->SetText(figure);
}

// Blanks the labels but leaves Root as it is, so the group's frame stays in place with no text in
// it.
void EloDetailGroup::Clear() const {
    for (ui::Label* label :
         {Title, RatingRange, Change, Expected, KFactor, Result, Bonus, Penalty, Adjusted, Formula, Floor}) {
        if (label) label->SetText("");
    }
}

StatisticsWindowController::StatisticsWindowController(SceneObject& object, ClientIdentityManager& profile,
                                                       Explainer explainer)
    : MessageBoxController(object, Unbuilt{}),
      profile_(profile),
      explainer_(std::move(explainer)),
      file_(runtime().files, log()),
      rating_(log()),
      statRows(kStatRowCount) {
    // Has to run in the body: by then the default member initializers are done and can't reset the
    // widget pointers to null, and statRows has the full size that BuildLayout indexes.
    BuildLayout();
}

StatisticsWindowController::~StatisticsWindowController() = default;

// Describes the window as pieces first, lets BuildWindow make the widgets, and then adds the graph
// controllers to them.
void StatisticsWindowController::BuildLayout() {
    Pieces tabs, cards, rows;
    for (std::size_t i = 0; i < kTabs.size(); ++i) {
        StatisticsTabButton& button = tabButtons[i];
        button.tab = kTabs[i].tab;
        // The lambda copies the tab value. The loop variable is gone by the time the button is
        // clicked.
        tabs.push_back(Tab(kTabs[i].caption, [this, tab = kTabs[i].tab] { SelectTab(tab); })
                           .Named(kTabs[i].name)
                           .Out(button.background)
                           .Out(button.label)
                           .Height(44));
    }
    for (StatisticsSummaryCard& card : summaryCards) cards.push_back(SummaryCard(card));
    for (int i = 0; i < kStatRowCount; ++i) rows.push_back(StatRow(statRows[i], i));
    // Needed only within this method: the graph pieces fill them, and the controllers below take
    // over the widgets they point to.
    ui::Label *blockCaption = nullptr, *lineCaption = nullptr;
    ui::Block *blockRoot = nullptr, *lineRoot = nullptr;

    // clang-format off
    BuildWindow({
        .title = "Statistics",
        .header = {Grid(3, std::move(tabs)).Named("Tabs").Gap(theme::kSmallGap)
                       .Landscape(Change().Columns(6))},
        .body = {
            Grid(2, std::move(cards)).Named("SummaryCards").Gap(theme::kSmallGap).Landscape(Change().Columns(4)),
            Panel({
                Label().As("eloEvolutionText", eloEvolutionText).FontSize(20).Centered().Width(Fill()),
                Column({DetailGroup("YOU", playerDetails), DetailGroup("OPPONENT", opponentDetails)})
                    .Gap(theme::kSmallGap).Landscape(Change().Horizontal().ContentY(Align::Start)),
                Button(icons::kExport, "Explain online", [this] { ExportEloJsonPostAndOpenExplainer(); })
                    .As("Button_ExportJSON", exportJsonButton),
            }).As("EloEvolutionPanel", eloEvolutionPanel).Gap(theme::kGap),
            Panel({
                GraphArea("EloHistoryGraph", blockCaption, blockRoot, 110),
                GraphArea("EloLineGraph", lineCaption, lineRoot, 130),
            }).Named("Graphs").Gap(theme::kGap),
            Grid(1, std::move(rows)).Named("StatRows").Gap(2).Landscape(Change().Columns(2)),
        },
        .width = 520,
        .landscapeWidth = 900,
        .tall = true,
    });
    // clang-format on
    Message->object().SetActive(false);
    // The graph controllers come after BuildWindow because they are added to the objects it made.
    // Refresh uses both pointers without a null check, so they must be set before the constructor
    // ends.
    graphController = &blockRoot->object().Add<EloHistoryGraphController>(
        *blockRoot, *blockCaption, theme::GoldColor.WithAlpha(0.8f), theme::OrangeColor, theme::MutedTextColor);
    lineGraphController =
        &lineRoot->object().Add<EloLineGraphController>(*lineRoot, *lineCaption, theme::MutedTextColor);
}

// A game already held is the one just played: the file may be older, when its write failed.
void StatisticsWindowController::EnsureInitialized() {
    // The flag is set even when the load finds nothing, so this attempt is made once. Later
    // attempts come from SelectTab, BuildSnapshot and ShowLastGameStatistics, as long as no game
    // is held.
    if (initialized) return;
    if (!lastGame_) TryLoadLastGameSnapshotLocal();
    initialized = true;
}

bool StatisticsWindowController::TryLoadLastGameSnapshotLocal() {
    // There are three outcomes. No result keeps the game already held, an unusable record drops
    // it, and a usable one replaces it. Only the last returns true.
    const auto loaded = file_.TryLoad();
    if (!loaded) return false;
    if (!loaded->usable) {
        lastGame_.reset();
        return false;
    }
    lastGame_ = loaded->game;
    return true;
}

void StatisticsWindowController::ShowLastGameStatistics(const GameModel& gm) {
    // A finished model is held before EnsureInitialized runs, which then skips the file. A model
    // that isn't finished never replaces the held game; the file is read only if nothing is held.
    if (IsCompletedLastGameModel(&gm)) {
        lastGame_ = LastGame{CreateLastGameSnapshot(gm), CreateLastGameEloEvolutionSnapshot(gm)};
        file_.SaveLastGameSnapshotLocal(lastGame_->statistics, lastGame_->eloEvolution);
    } else if (!lastGame_) {
        TryLoadLastGameSnapshotLocal();
    }
    selectedTab = StatisticsTab::LastGame;
    EnsureInitialized();
    // The object must be active before QueueDeferredRefresh, which does nothing for an inactive
    // window.
    object().SetActive(true);
    Refresh();
    QueueDeferredRefresh();
}

void StatisticsWindowController::ShowAllTimeStatistics() {
    // Must come before Refresh, which draws nothing while initialized is false. The last game is
    // loaded here too, although the Total tab doesn't show it.
    EnsureInitialized();
    selectedTab = StatisticsTab::Total;
    object().SetActive(true);
    Refresh();
    QueueDeferredRefresh();
}

void StatisticsWindowController::SelectTab(StatisticsTab tab) {
    // Gives the file another chance when the last-game tab is chosen with nothing held. Before the
    // window has first been shown, Refresh returns at once and only selectedTab changes; the Show
    // methods then set a tab of their own.
    if (tab == StatisticsTab::LastGame && !lastGame_) TryLoadLastGameSnapshotLocal();
    selectedTab = tab;
    Refresh();
}

// The window is drawn at once and again a frame later, when its new content has been laid out.
void StatisticsWindowController::QueueDeferredRefresh() {
    if (!initialized || !IsActiveAndEnabled()) return;
    // Stopping the earlier routine leaves at most one pending refresh, even when the window is
    // opened twice within a frame.
    deferredRefresh_.Stop();
    deferredRefresh_ = RefreshAfterCurrentEvent();
}

Routine StatisticsWindowController::RefreshAfterCurrentEvent() {
    co_await runtime().loop.NextFrame();
    // Reads selectedTab only now, so a tab chosen during the wait is the one drawn.
    Refresh();
}

void StatisticsWindowController::Refresh() {
    if (!initialized) return;
    // Without an identity there are no figures to build, so the window keeps what it last showed.
    if (!profile_.HasIdentity()) {
        log().Warning("StatisticsWindowController cannot refresh because ClientIdentityManager.Identity is missing.");
        return;
    }
    try {
        // Built before any widget is touched: if this throws, the old contents stay on screen as a
        // whole. An exception further down can leave some parts updated and others not.
        const StatisticsSnapshot snapshot = BuildSnapshot(selectedTab);
        for (const StatisticsTabButton& button : tabButtons) button.SetSelected(button.tab == selectedTab, log());
        if (eloEvolutionPanel) {
            // The Elo panel belongs to the last-game tab alone, so its calculation is skipped for
            // the others.
            eloEvolutionPanel->object().SetActive(selectedTab == StatisticsTab::LastGame);
            if (selectedTab == StatisticsTab::LastGame) UpdateEloEvolution();
        }
        BindSummary(snapshot);
        graphController->Bind(snapshot.EloHistory, snapshot.Elo);
        lineGraphController->Bind(snapshot.EloHistory, snapshot.Elo);
        BindRows(snapshot);
        // Assigned last, so Shown() keeps the previous figures when a step above throws.
        shown_ = snapshot;
    } catch (const std::exception& error) {
        // An exception ends here as a log entry and doesn't reach the button click or the game
        // code that asked for the refresh.
        log().Error("Crash in StatisticsWindowController.Refresh: {}", error.what());
    }
}

StatisticsSnapshot StatisticsWindowController::BuildSnapshot(StatisticsTab tab) {
    const ClientIdentity& profile = profile_.Identity();
    if (tab != StatisticsTab::LastGame) return BuildAllTimeSnapshot(profile, tab);
    if (!lastGame_) TryLoadLastGameSnapshotLocal();
    // With no last game to be had, the last-game tab shows the all-time totals. The tab stays
    // selected, and the Elo panel reads kNoGameText.
    return lastGame_ ? BuildLastGameSnapshot(profile, *lastGame_) : BuildAllTimeSnapshot(profile, StatisticsTab::Total);
}

void StatisticsWindowController::BindSummary(const StatisticsSnapshot& s) const {
    const Log& log = this->log();
    summaryCards[0].Bind("ELO", std::to_string(s.Elo), theme::GoldColor, log);
    // A change of 0 takes the positive colour, since only values below zero count as a loss: -12
    // is drawn in NegativeColor, 0 and 8 in PositiveColor.
    summaryCards[1].Bind("ELO CHANGE", FormatSigned(s.EloChange),
                         s.EloChange < 0 ? theme::NegativeColor : theme::PositiveColor, log);
    summaryCards[2].Bind("GAMES", fmt::format("{} / {}", s.WonGames, s.LostGames), theme::GoldColor, log);
    summaryCards[3].Bind("WIN RATE", FormatWinRate(s.WonGames, s.LostGames), theme::GoldColor, log);
}

void StatisticsWindowController::BindRows(const StatisticsSnapshot& s) const {
    const auto pair = [](int a, int b) { return fmt::format("{} / {}", a, b); };
    // The order here is the order of the rows on screen. Each refresh builds the list anew and
    // binds it by position, so entries can be moved without touching the layout.
    const std::vector<std::pair<const char*, std::string>> figures{
        {"New ELO", std::to_string(s.Elo)},
        {"ELO Rating change", FormatSigned(s.EloChange)},
        {"Level", s.LevelName},
        {"Bad Moves", std::to_string(s.BadMoves)},
        {"Time Up Fails", std::to_string(s.TimeUpFails)},
        {"Tricks Won / Lost", pair(s.WonTricks, s.LostTricks)},
        {"Points Won / Lost", pair(s.WonPoints, s.LostPoints)},
        {"Rounds Won / Lost", pair(s.WonRounds, s.LostRounds)},
        {"Round Points", pair(s.RoundPointsWon, s.RoundPointsLost)},
        {"Won by Points", std::to_string(s.WonByPoints)},
        {"Lost by Points", std::to_string(s.LostByPoints)},
        {"Won by 4aL", std::to_string(s.WonBy4AndLast)},
        {"Lost by 4aL", std::to_string(s.LostBy4AndLast)},
        {"Won by 16er", std::to_string(s.WonBy16er)},
        {"Lost by 16er", std::to_string(s.LostBy16er)},
        {"Won by 24er", std::to_string(s.WonBy24er)},
        {"Lost by 24er", std::to_string(s.LostBy24er)},
        {"Games Won / Lost", pair(s.WonGames, s.LostGames)},
        {"Win Rate", FormatWinRate(s.WonGames, s.LostGames)},
    };
    // Shared by both loops: the first fills rows from the top, the second hides whatever is left.
    // With 19 figures for 19 rows nothing is hidden; with 17, rows 17 and 18 would be. Filled rows
    // are switched on again in case they were hidden before.
    std::size_t index = 0;
    for (; index < figures.size() && index < statRows.size(); ++index) {
        statRows[index].background->object().SetActive(true);
        statRows[index].Bind(figures[index].first, figures[index].second, log());
    }
    for (; index < statRows.size(); ++index) statRows[index].background->object().SetActive(false);
}

std::vector<std::string> StatisticsWindowController::CardTexts() const {
    std::vector<std::string> texts;
    texts.reserve(summaryCards.size());
    for (const StatisticsSummaryCard& card : summaryCards) {
        // A caption "GAMES" with the figure "7 / 3" gives "GAMES 7 / 3".
        texts.push_back(card.label->PlainText() + " " + card.value->PlainText());
    }
    return texts;
}

std::vector<std::string> StatisticsWindowController::RowTexts() const {
    std::vector<std::string> texts;
    for (const StatisticsStatRow& row : statRows) {
        // Asks for the row's own flag, the one BindRows sets, so the rows are still listed while
        // the window itself is closed.
        if (row.background->object().IsActiveSelf())
            texts.push_back(row.label->PlainText() + ": " + row.value->PlainText());
    }
    return texts;
}

std::string StatisticsWindowController::HeadlineText() const {
    return eloEvolutionText->PlainText();
}

bool StatisticsWindowController::PanelShown() const {
    // Unlike the check in RowTexts, this one takes the parents into account: in a closed window
    // the panel doesn't count as shown.
    return eloEvolutionPanel->object().IsActiveInHierarchy();
}

// --- The Elo panel

void StatisticsWindowController::ClearEloEvolution() const {
    playerDetails.Clear();
    opponentDetails.Clear();
    if (eloEvolutionText) eloEvolutionText->SetText(kNoGameText);
}

// Works both sides out again from the input stored with the game, so no finished texts have to be
// kept. Side A is the player and side B the opponent.
void StatisticsWindowController::UpdateEloEvolution() const {
    if (!lastGame_) return ClearEloEvolution();
    const EloRating::Breakdowns sides = rating_.CalculateBreakdowns(lastGame_->eloEvolution.RatingInput());
    // Each call passes the group's own side first and the other side second. Swapping them in one
    // call would show that side's figures under the wrong title.
    BindEloSideDetails(playerDetails, "YOU", sides.playerA, sides.playerB);
    BindEloSideDetails(opponentDetails, "OPPONENT", sides.playerB, sides.playerA);
    if (eloEvolutionText) eloEvolutionText->SetText(standings::BuildEloHeadline(sides.playerA, sides.playerB));
}

void StatisticsWindowController::BindEloSideDetails(const EloDetailGroup& group, const std::string& title,
                                                    const EloRating::EloBreakdown& b,
                                                    const EloRating::EloBreakdown& o) const {
    // The wording comes from BuildEloSideTexts; this method only hands it out to the labels and
    // skips a label that is null.
    const standings::EloSideTexts texts = standings::BuildEloSideTexts(title, b, o);
    const auto set = [](ui::Label* label, const std::string& text) {
        if (label) label->SetText(text);
    };
    set(group.Title, texts.Title);
    set(group.RatingRange, texts.RatingRange);
    set(group.Change, texts.Change);
    set(group.Expected, texts.Expected);
    set(group.KFactor, texts.KFactor);
    set(group.Result, texts.Result);
    set(group.Penalty, texts.Penalty);
    set(group.Adjusted, texts.Adjusted);
    set(group.Formula, texts.Formula);
    set(group.Floor, texts.Floor);
    // Bonus gets no text from the list above, so it is emptied and its object switched off, while
    // the Penalty line is kept on.
    if (group.Bonus) {
        group.Bonus->SetText("");
        group.Bonus->object().SetActive(false);
    }
    if (group.Penalty) group.Penalty->object().SetActive(true);
}

// --- Export and the explainer

std::string StatisticsWindowController::BuildLastGameEloJson() const {
    // Needs a held game, as lastGame_ is read without a check; both callers return early when
    // there is none. The time stamp is in UTC, while the export's file name uses local time.
    return rating_.ExportEloStateJson(lastGame_->eloEvolution.RatingInput(), FormatRoundTrip(runtime().clock.UtcNow()),
                                      true);
}

void StatisticsWindowController::ExportEloJsonPostAndOpenExplainer() {
    if (!lastGame_) {
        log().Warning("ELO explainer upload skipped because there is no completed last-game ELO snapshot.");
        return;
    }
    // The file is written before the POST, so it remains when the request fails. If building or
    // writing throws, nothing is sent. The clipboard is left alone here because the page address
    // goes there once the answer arrives.
    try {
        const std::string json = BuildLastGameEloJson();
        SaveEloJsonDebug(json, false);
        PostEloJsonAndOpenExplainer(json);
    } catch (const std::exception& error) {
        log().Error("Failed to build or export ELO JSON before POST: {}", error.what());
    }
}

void StatisticsWindowController::ExportLastGameEloJson() {
    if (!lastGame_) {
        log().Warning("ELO JSON export skipped because there is no completed last-game ELO snapshot.");
        return;
    }
    try {
        // Nothing is sent on this path; the JSON itself goes to the clipboard.
        SaveEloJsonDebug(BuildLastGameEloJson(), true);
    } catch (const std::exception& error) {
        log().Error("Failed to export ELO JSON: {}", error.what());
    }
}

void StatisticsWindowController::SaveEloJsonDebug(const std::string& json, bool copyToClipboard) {
    // The name is exact to the second: an export at 14:07:09 ends in "_140709.json", and a second
    // one within that second gets the same name.
    const std::string name = std::string(kExportFolder) + "/elo_evolution_" +
                             FormatTime(runtime().clock.LocalNow(), "yyyyMMdd_HHmmss") + ".json";
    runtime().files.Write(name, kByteOrderMark + json);
    const std::string path = runtime().files.PathOf(name);
    if (copyToClipboard) {
        scene().device().SetClipboard(json);
        log().Info("Exported ELO JSON to {} and copied it to the clipboard.", path);
    } else {
        log().Info("Exported ELO JSON to {}.", path);
    }
}

// Belongs to the window: closing it while the request runs opens no page.
Routine StatisticsWindowController::PostEloJsonAndOpenExplainer(std::string json) {
    // The routine owns its copy of json because the caller's string is gone once the caller
    // returns, while the request is still running.
    const wire::HttpResponse response = co_await explainer_.host.Post(explainer_.postPath, json, "application/json");
    const std::string& text = response.body;
    // A hostile host may answer with megabytes; the log quotes the start.
    const std::string quoted = QuoteForLog(text);
    // From here each check logs its own reason and ends the routine, so the clipboard and the
    // browser are reached only with a successful answer that carries an id.
    if (!response.Succeeded()) {
        log().Error("ELO explainer POST failed. Error={} ResponseBody={}", response.Error(), quoted);
        co_return;
    }
    EloPostResponse answer;
    try {
        // Tested before parsing, so that an empty body is logged as such and not as a parser
        // error.
        if (IsBlank(text)) {
            log().Error("ELO explainer response JSON is invalid or empty. ResponseBody={}", quoted);
            co_return;
        }
        ReadJson(wire::ParseServerJson(text), answer);
    } catch (const std::exception& error) {
        log().Error("ELO explainer response JSON is invalid. Error={} ResponseBody={}", error.what(), quoted);
        co_return;
    }
    if (!answer.success) {
        // The message is the server's own text, so it is quoted for the log just like the body.
        log().Error("ELO explainer POST returned success=false. Message={} ResponseBody={}",
                    QuoteForLog(answer.message), quoted);
        co_return;
    }
    // The page is looked up by this id; without it the address would end in a bare "?id=".
    if (answer.id.empty()) {
        log().Error("ELO explainer response is missing id. ResponseBody={}", quoted);
        co_return;
    }
    // pagePath ends in "?id=", so the id completes the query. It is escaped because a character
    // such as & would otherwise end the value early.
    const std::string pageUrl = explainer_.host.Url(explainer_.pagePath) + standings::EscapeDataString(answer.id);
    // Copied before the page is opened, so the address can still be pasted if no browser comes up.
    scene().device().SetClipboard(pageUrl);
    log().Info("Opening ELO explainer: {}", pageUrl);
    scene().device().OpenURL(pageUrl);
}

}  // namespace vantor
