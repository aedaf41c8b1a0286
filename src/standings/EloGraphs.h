// The two drawings of a rating history, oldest on the left: dots joined by straight bars, and one line coloured by
// rating with its first, last, lowest and highest values written beside it and rules at three fixed ratings. Both
// show the lowest, highest and latest rating in a caption, and draw at most 120 points however long the history is.
//
// Neither keeps anything between calls: every Bind hides what the last one drew and draws anew, reusing its blocks.
#pragma once

#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/scene/Component.h"

namespace vantor {

namespace ui {
class Block;
class Label;
class Polyline;
}  // namespace ui

// Where a value lies, as shares of the graph's size from its centre, y up.
struct GraphPoint {
    float x = 0;
    float y = 0;
};
std::vector<GraphPoint> PlotPoints(const std::vector<int>& renderValues);
// "MIN 700     MAX 900     LATEST 850", or the empty text.
std::string GraphCaption(const std::vector<int>& renderValues, int latestElo);
inline constexpr const char* kNoHistoryCaption = "No ELO history yet";

class EloHistoryGraphController final : public Component {
public:
    static constexpr int MaxRenderedPoints = 120;
    // Shares of the graph's root, in percent: a dot's width and height, a bar's thickness, the glow around both.
    static constexpr float kDotWidthPercent = 1.8f, kDotHeightPercent = 4;
    static constexpr float kBarHeightPercent = 0.6f;
    static constexpr float kShadowWidthPercent = 1.2f, kShadowBlurPercent = 2.5f;

    EloHistoryGraphController(SceneObject& object, ui::Block& graphRoot, ui::Label& infoLabel, Color lineColor,
                              Color pointColor, Color mutedColor);

    void Bind(const std::vector<int>& values, int latestElo);

    // The dots and bars on show.
    int ShownPoints() const { return shownPoints_; }
    int ShownLines() const { return shownLines_; }

private:
    void LateUpdate() override;
    ui::Block& GetOrCreate(std::vector<ui::Block*>& pool, const char* name, int& shown, Vec2 size);
    void ShowPoint(GraphPoint at, Vec2 size);
    void ShowLine(GraphPoint a, GraphPoint b, Vec2 size);
    void Draw();

    ui::Block& graphRoot;
    ui::Label& infoLabel;
    std::vector<ui::Block*> lineSegments;
    std::vector<ui::Block*> points;
    Color lineColor, pointColor, mutedColor;
    std::vector<int> bound_;
    Vec2 drawnSize_{0, 0};
    int shownPoints_ = 0;
    int shownLines_ = 0;
};

class EloLineGraphController final : public Component {
public:
    static constexpr int MaxRenderedPoints = 120;
    static constexpr float XMin = -0.46f, XMax = 0.46f, YMin = -0.4f, YMax = 0.4f;

    EloLineGraphController(SceneObject& object, ui::Block& graphRoot, ui::Label& infoLabel, Color mutedColor);

    void Bind(const std::vector<int>& values, int latestElo);

    bool showReferenceLines = true;
    float refValue1 = 777, refValue2 = 1942.5f, refValue3 = 2719.5f;
    Color refLineColor{1, 1, 1, 0.3f};
    float lineWidth = 3;
    float refLineWidth = 1;

    ui::Polyline& Line() const { return *lineRenderer; }
    // The texts of the value and reference labels on show, in the order they were made.
    std::vector<std::string> LabelTexts() const;
    // Where a label lies beside its point: heights in canvas units from the graph's centre, up.
    struct Placed {
        std::string text;
        float pointY = 0;
        float labelY = 0;
    };
    std::vector<Placed> PlacedLabels() const;
    // The rounded values of the reference lines on show.
    std::vector<int> ReferenceLines() const;

private:
    struct Mark {
        ui::Label* label = nullptr;
        float x = 0, y = 0, offset = 0;
        float shiftX = 0;  // in canvas units
        float placedY = 0;
        bool isValue = true;  // a value label keeps inside the graph; a rule's label lies where its rule is
    };

    void LateUpdate() override;
    void ClearDynamicElements();
    void Draw();
    void DrawRefLine(float value, int lowest, int highest, float range);
    void CreateLabelAtPoint(float x, float y, const std::string& text, float offset, float fontSize, Color color);
    void PlaceMarks();

    ui::Block& graphRoot;
    ui::Label& infoLabel;
    ui::Polyline* lineRenderer = nullptr;
    Color mutedColor;
    std::vector<ui::Label*> labelPool_;
    std::vector<ui::Polyline*> refLinePool_;
    std::vector<Mark> pointLabels;
    std::vector<std::pair<ui::Polyline*, int>> referenceLines;
    std::vector<int> bound_;
    int latest_ = 0;
    Vec2 drawnSize_{0, 0};
};

}  // namespace vantor
