/*
 * Draws a rating history either as pooled blocks for dots and bars or as one polyline with labels.
 * Each Bind passes the history through GetRenderValues, writes the caption and calls Draw, which
 * has PlotPoints turn the values into shares of the graph. LateUpdate compares the root's size
 * with the one last drawn for, and then either redraws the bars or just moves the labels. Blocks,
 * rules and labels are hidden and used again rather than destroyed. Plot heights run up while
 * block offsets run down, hence the minus signs where offsets are set.
 */
#include "standings/EloGraphs.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "engine/ui/Polyline.h"
#include "standings/StandingsFormats.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

using widgets::Piece;

// Labels are set at this share of the sizes that their offsets and margins were drawn for.
constexpr float kMarkScale = 0.25f;
constexpr float kValueLabelSize = 13;
constexpr float kReferenceLabelSize = 11;
// Until the graph has been laid out.
constexpr Vec2 kAssumedSize{460, 120};

Vec2 SizeOr(ui::Block& block, Vec2 fallback) {
    // Each axis falls back by itself, so a root with a width but no height yet keeps its width and
    // gets 120 for the height.
    const Vec2 size = block.Size();
    return {size.x > 0 ? size.x : fallback.x, size.y > 0 ? size.y : fallback.y};
}

Piece Floater(Piece piece) {
    return std::move(piece.Floating().At(ui::Align::Center, ui::Align::Center));
}

// A history comes from the profile file, where any int may stand, so the gaps are taken in 64 bits.
float Gap(int low, int value) {
    return static_cast<float>(std::int64_t{value} - low);
}

float Range(int low, int high) {
    // At least 1, so that a history of equal values does not divide by zero; its points then all
    // lie at the bottom, at y -0.4.
    return std::max(1.0f, Gap(low, high));
}

}  // namespace

std::vector<GraphPoint> PlotPoints(const std::vector<int>& values) {
    std::vector<GraphPoint> plotted;
    // The minmax below needs at least one value.
    if (values.empty()) return plotted;
    const auto [low, high] = std::ranges::minmax(values);
    const float range = Range(low, high);
    const int n = static_cast<int>(values.size());
    for (int i = 0; i < n; ++i) {
        const float t = n > 1 ? std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f) : 0.0f;
        const float v = std::clamp(Gap(low, values[i]) / range, 0.0f, 1.0f);
        // Keeps the points in a box from -0.46 to 0.46 across and from -0.4 to 0.4 up, which
        // leaves a margin. The values 700, 900 and 850 land at (-0.46, -0.4), (0, 0.4) and (0.46,
        // 0.2).
        plotted.push_back({t * 0.92f - 0.46f, v * 0.8f - 0.4f});
    }
    return plotted;
}

std::string GraphCaption(const std::vector<int>& values, int latestElo) {
    if (values.empty()) return kNoHistoryCaption;
    const auto [low, high] = std::ranges::minmax(values);
    return fmt::format("MIN {}     MAX {}     LATEST {}", low, high, latestElo);
}

// --- The graph of dots and bars.

EloHistoryGraphController::EloHistoryGraphController(SceneObject& object, ui::Block& root, ui::Label& label, Color line,
                                                     Color point, Color muted)
    : Component(object), graphRoot(root), infoLabel(label), lineColor(line), pointColor(point), mutedColor(muted) {
    // This saves reallocations and sets no limit: the pools hold pointers, so the blocks stay
    // where they are when a pool grows.
    lineSegments.reserve(100);
    points.reserve(100);
}

void EloHistoryGraphController::Bind(const std::vector<int>& values, int latestElo) {
    // Kept so that LateUpdate can draw again without a new Bind.
    bound_ = standings::GetRenderValues(values);
    infoLabel.SetColor(mutedColor);
    infoLabel.SetText(GraphCaption(bound_, latestElo));
    Draw();
}

// The bars' slopes depend on the graph's proportions, so a new size draws them again.
void EloHistoryGraphController::LateUpdate() {
    // The reported size is compared, not the fallback, so a drawing made at the assumed size is
    // replaced once the layout gives a real one.
    if (!bound_.empty() && graphRoot.Size() != drawnSize_) Draw();
}

void EloHistoryGraphController::Draw() {
    // All blocks are hidden and the counters restart at 0, so blocks are handed out from the front
    // again and those beyond the new count stay hidden.
    for (auto* pool : {&lineSegments, &points}) {
        for (ui::Block* block : *pool) block->object().SetActive(false);
    }
    shownPoints_ = shownLines_ = 0;
    drawnSize_ = graphRoot.Size();
    if (bound_.empty()) return;
    const Vec2 size = SizeOr(graphRoot, kAssumedSize);
    // PlotPoints would put a single value in the lower left corner, so it is drawn in the centre
    // instead.
    if (bound_.size() == 1) return ShowPoint({0, 0}, size);
    const std::vector<GraphPoint> plotted = PlotPoints(bound_);
    for (std::size_t i = 1; i < plotted.size(); ++i) ShowLine(plotted[i - 1], plotted[i], size);
    for (const GraphPoint& at : plotted) ShowPoint(at, size);
}

// Everything grows with the graph, so that it reads the same on a small and on a large screen.
ui::Block& EloHistoryGraphController::GetOrCreate(std::vector<ui::Block*>& pool, const char* name, int& shown,
                                                  Vec2 size) {
    // `shown` is the caller's counter and also the index of the next free block; a new one is
    // built only when the pool is used up.
    if (shown == static_cast<int>(pool.size())) {
        ui::Block& block = Floater(widgets::Stack()).Named(name).Radius(ui::kRound).Build(graphRoot.object());
        pool.push_back(&block);
    }
    ui::Block& block = *pool[shown++];
    block.object().SetActive(true);
    // Set on every use, not just when the block is built, since both lengths follow the graph's
    // height: at 120 the blur is 3 and the width 1.44.
    block.SetShadow({.color = {1, 0.55f, 0.12f, 0.25f},
                     .blur = size.y * kShadowBlurPercent / 100,
                     .width = size.y * kShadowWidthPercent / 100});
    return block;
}

void EloHistoryGraphController::ShowPoint(GraphPoint at, Vec2 size) {
    ui::Block& dot = GetOrCreate(points, "Graph Point", shownPoints_, size);
    dot.SetWidth(ui::Percent(kDotWidthPercent));
    dot.SetHeight(ui::Percent(kDotHeightPercent));
    dot.SetOffset(ui::Percent(at.x * 100), ui::Percent(-at.y * 100));
    dot.SetColor(pointColor);
}

void EloHistoryGraphController::ShowLine(GraphPoint a, GraphPoint b, Vec2 size) {
    ui::Block& bar = GetOrCreate(lineSegments, "Graph Line", shownLines_, size);
    // From the root's real size, so that a bar joins its dots whatever the graph's proportions.
    const float dx = (b.x - a.x) * size.x;
    const float dy = (b.y - a.y) * size.y;
    // In a graph of 460 by 120, a step of 0.1 across and 0.2 up is 46 by 24 units and gives a bar
    // about 52 long. The lower limit keeps a bar from vanishing when its ends nearly meet.
    bar.SetWidth(std::max(0.01f * size.x, std::sqrt(dx * dx + dy * dy)));
    bar.SetHeight(ui::Percent(kBarHeightPercent));
    // The bar is placed by its centre, the midpoint of both ends: half the sum, times 100 for
    // percent, is the sum times 50.
    bar.SetOffset(ui::Percent((a.x + b.x) * 50), ui::Percent(-(a.y + b.y) * 50));
    // Taken from the scaled lengths, because the shares alone give the true slope only in a square
    // graph. The step of 46 by 24 turns the bar by between 27 and 28 degrees.
    bar.object().SetLocalEulerAngles({0, 0, std::atan2(dy, dx) * 180 / std::numbers::pi_v<float>});
    bar.SetColor(lineColor);
}

// --- The coloured line.

EloLineGraphController::EloLineGraphController(SceneObject& object, ui::Block& root, ui::Label& label, Color muted)
    : Component(object), graphRoot(root), infoLabel(label), mutedColor(muted) {
    // The rules lie under the line.
    for (int i = 0; i < 3; ++i) {
        // DrawRefLine takes rules from this pool without adding to it, so there must be one for
        // each value that Draw passes to it.
        refLinePool_.push_back(&static_cast<ui::Polyline&>(
            Floater(Piece::Of<ui::Polyline>("RefLine")).Size(ui::Percent(100)).Hidden().Build(graphRoot.object())));
    }
    lineRenderer = &static_cast<ui::Polyline&>(
        Floater(Piece::Of<ui::Polyline>("Line")).Size(ui::Percent(100)).Build(graphRoot.object()));
    lineRenderer->SetLineWidth(lineWidth);
}

void EloLineGraphController::Bind(const std::vector<int>& values, int latestElo) {
    bound_ = standings::GetRenderValues(values);
    latest_ = latestElo;
    infoLabel.SetColor(mutedColor);
    infoLabel.SetText(GraphCaption(bound_, latestElo));
    Draw();
}

void EloLineGraphController::LateUpdate() {
    // The line's points are shares of the root and need no new drawing; only the labels have
    // offsets in canvas units. With one value or none there are no labels to move.
    if (bound_.size() > 1 && graphRoot.Size() != drawnSize_) PlaceMarks();
}

void EloLineGraphController::ClearDynamicElements() {
    // The pools keep everything that was built, while pointLabels and referenceLines list what is
    // on show. Their sizes serve as the next free index, so both must be emptied before a new
    // drawing.
    for (ui::Label* label : labelPool_) label->object().SetActive(false);
    for (ui::Polyline* line : refLinePool_) line->object().SetActive(false);
    pointLabels.clear();
    referenceLines.clear();
}

void EloLineGraphController::Draw() {
    ClearDynamicElements();
    lineRenderer->SetLineWidth(lineWidth);
    // A single value makes no line, and it would also leave one colour key below, whose position
    // would be divided by zero.
    if (bound_.size() <= 1) {
        lineRenderer->SetPoints({});
        lineRenderer->SetGradient({});
        return;
    }
    const int n = static_cast<int>(bound_.size());
    int lowIndex = 0, highIndex = 0;
    for (int i = 1; i < n; ++i) {
        // The strict comparisons keep the first of equal values: in 800, 700, 700 the lowest is
        // index 1.
        if (bound_[i] < bound_[lowIndex]) lowIndex = i;
        if (bound_[i] > bound_[highIndex]) highIndex = i;
    }
    const int lowest = bound_[lowIndex], highest = bound_[highIndex];
    const float range = Range(lowest, highest);

    const std::vector<GraphPoint> plotted = PlotPoints(bound_);
    std::vector<Vec2> line;
    line.reserve(plotted.size());
    for (const GraphPoint& at : plotted) line.push_back({at.x, at.y});
    lineRenderer->SetPoints(line);

    if (showReferenceLines) {
        for (const float value : {refValue1, refValue2, refValue3}) DrawRefLine(value, lowest, highest, range);
    }
    const auto mark = [&](int index, float offset) {
        CreateLabelAtPoint(plotted[index].x, plotted[index].y, std::to_string(bound_[index]), offset, kValueLabelSize,
                           {1, 1, 1, 1});
    };
    mark(0, 60);
    mark(n - 1, 60);
    // The lowest and highest values get a mark only if they are not at an end, so that no point is
    // labelled twice. The lowest is written below its point, the others above.
    if (lowIndex != 0 && lowIndex != n - 1) mark(lowIndex, -70);
    if (highIndex != 0 && highIndex != n - 1 && highIndex != lowIndex) mark(highIndex, 70);

    const int keys = std::min(n, 8);
    std::vector<ui::Polyline::ColorKey> gradient;
    for (int j = 0; j < keys; ++j) {
        const float position = static_cast<float>(j) / static_cast<float>(keys - 1);
        // The keys are spread evenly over the history: with 120 values the 8 keys fall on the
        // indexes 0, 17, 34 and so on to 119.
        const int index = standings::RoundFloat(position * static_cast<float>(n - 1));
        gradient.push_back({position, standings::GetColorForElo(static_cast<float>(bound_[index]))});
    }
    lineRenderer->SetGradient(gradient);
    // Comes last because it places the marks made above.
    PlaceMarks();
}

void EloLineGraphController::DrawRefLine(float value, int lowest, int highest, float range) {
    // A rule outside the history's range is left out; the clamp below would draw it on the edge,
    // at a false height.
    if (value < static_cast<float>(lowest) || value > static_cast<float>(highest)) return;
    // This is the scale of PlotPoints, and both must change together or the rules no longer match
    // the line. Between 700 and 2700 the value 1942.5 gives 0.62125 and so y of about 0.097.
    const float y = std::clamp((value - static_cast<float>(lowest)) / range, 0.0f, 1.0f) * 0.8f - 0.4f;
    const int rounded = standings::RoundFloat(value);
    ui::Polyline& rule = *refLinePool_[referenceLines.size()];
    rule.object().SetName("RefLine_" + std::to_string(rounded));
    rule.object().SetActive(true);
    rule.SetLineWidth(refLineWidth);
    rule.SetColor(refLineColor);
    rule.SetPoints({{XMin, y}, {XMax, y}});
    referenceLines.emplace_back(&rule, rounded);
    CreateLabelAtPoint(XMax, y, std::to_string(rounded), -45, kReferenceLabelSize, {1, 1, 1, 0.6f});
    // The mark just appended is this rule's own. It moves 15 units left from the rule's right end
    // and is exempted from the clamping and flipping in PlaceMarks.
    pointLabels.back().shiftX = -60 * kMarkScale;
    pointLabels.back().isValue = false;
}

void EloLineGraphController::CreateLabelAtPoint(float x, float y, const std::string& text, float offset, float fontSize,
                                                Color color) {
    const std::size_t used = pointLabels.size();
    // Marks and pooled labels run in step, the first mark using the first label, so one is built
    // only when all are taken.
    if (used == labelPool_.size()) {
        ui::Label* label = nullptr;
        Floater(widgets::Label()).Out(label).Outlined().OneLine().Centered().Build(graphRoot.object());
        labelPool_.push_back(label);
    }
    ui::Label& label = *labelPool_[used];
    label.object().SetName("Label_" + text);
    label.object().SetActive(true);
    label.SetText(text);
    label.SetFontSize(fontSize);
    label.SetColor(color);
    // Only the shares and the scaled offset are stored, 60 becoming 15 units; PlaceMarks moves the
    // label.
    pointLabels.push_back({&label, x, y, offset * kMarkScale});
}

// The value labels keep clear of the edges: one that would leave the graph goes to the other side of its point. A
// rule's label stays beside its rule.
void EloLineGraphController::PlaceMarks() {
    drawnSize_ = graphRoot.Size();
    const Vec2 size = SizeOr(graphRoot, kAssumedSize);
    const float margin = 40 * kMarkScale;
    const float halfWidth = size.x / 2, halfHeight = size.y / 2;
    for (Mark& mark : pointLabels) {
        float x = size.x * mark.x + mark.shiftX;
        const float y = size.y * mark.y;
        float offset = mark.offset;
        if (mark.isValue) {
            x = std::clamp(x, margin - halfWidth, halfWidth - margin);
            // In a graph 120 high the limit is 60 - 10 = 50. The highest value lies at 48, and its
            // offset of 17.5 would put the label at 65.5, so it goes below the point, to 30.5.
            if (std::abs(y + offset) > halfHeight - margin) offset = -offset;
        }
        mark.placedY = y + offset;
        mark.label->SetOffset(x, -mark.placedY);
    }
}

std::vector<std::string> EloLineGraphController::LabelTexts() const {
    std::vector<std::string> texts;
    texts.reserve(pointLabels.size());
    for (const Mark& mark : pointLabels) texts.push_back(mark.label->Text());
    return texts;
}

std::vector<EloLineGraphController::Placed> EloLineGraphController::PlacedLabels() const {
    // The point's height follows the present size, while labelY is what PlaceMarks last stored, so
    // the two match as long as the size has not changed since.
    const float height = SizeOr(graphRoot, kAssumedSize).y;
    std::vector<Placed> placed;
    placed.reserve(pointLabels.size());
    for (const Mark& mark : pointLabels) placed.push_back({mark.label->Text(), height * mark.y, mark.placedY});
    return placed;
}

std::vector<int> EloLineGraphController::ReferenceLines() const {
    std::vector<int> values;
    values.reserve(referenceLines.size());
    for (const auto& [line, value] : referenceLines) values.push_back(value);
    return values;
}

}  // namespace vantor
