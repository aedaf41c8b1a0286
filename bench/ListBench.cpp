// What a long list costs before any drawing: filling it, and scrolling it by one step.
#include <benchmark/benchmark.h>

#include <numeric>

#include "support/TestCanvas.h"
#include "widgets/Widgets.h"
#include "widgets/lists/UIList.h"

namespace vantor {
namespace {

constexpr int kRows = 351;

class ScoreRow : public Component, public IUIListItem<int> {
public:
    explicit ScoreRow(SceneObject& object) : Component(object) {
        using namespace widgets;
        // Building the row also fills in name_ and score_ through Out, and SetData dereferences
        // both without a check.
        ListRow({Flag(), Label().Out(name_).Grow().OneLine(), Label().Out(score_), Button("Challenge")})
            .BuildOn(object);
    }
    bool SetData(const int& score, int index) override {
        name_->SetText("Player_" + std::to_string(index));
        score_->SetText(std::to_string(score));
        return false;
    }

private:
    ui::Label* name_ = nullptr;
    ui::Label* score_ = nullptr;
};

struct Screen : test::TestCanvas {
    // Makes kRows consecutive scores, so that Fill(5) gives the rows 5 to 355.
    void Fill(int firstScore) {
        std::vector<int> scores(kRows);
        std::iota(scores.begin(), scores.end(), firstScore);
        list.Populate(scores);
    }
    void Paint() {
        // The same draw list serves every pass, so it is emptied first to keep one pass from
        // adding to the last.
        drawing.Clear();
        canvas.Paint(drawing);
    }

    ui::Scroller& scroller = *widgets::ScrollList().Grow().Build(canvas.object()).Enclosing<ui::Scroller>();
    // Declared after scroller because its initializer uses that reference, and members are
    // initialized in order of declaration.
    UIList<int, ScoreRow>& list = scroller.object().Add<UIList<int, ScoreRow>>(RowTemplate<ScoreRow>("Row"), scroller);
    DrawList drawing;
};

void FirstFill(benchmark::State& state) {
    for (auto _ : state) {
        // Built inside the timed loop, so each pass pays for a new canvas and list as well as the
        // rows.
        Screen screen;
        screen.Fill(0);
        screen.Paint();
    }
}
BENCHMARK(FirstFill)->Unit(benchmark::kMillisecond);

void Refill(benchmark::State& state) {
    Screen screen;
    int firstScore = 0;
    for (auto _ : state) {
        // Raising the start by one changes the score of each row while the row count stays the
        // same. The first pass fills a list that is still empty.
        screen.Fill(++firstScore);
        screen.Paint();
    }
}
BENCHMARK(Refill)->Unit(benchmark::kMillisecond);

void ScrollStep(benchmark::State& state) {
    Screen screen;
    screen.Fill(0);
    for (auto _ : state) {
        // The remainder wraps the position back near the top: with a range of 1000, 980 goes to
        // 20. The range must not be zero, as fmod would then return NaN.
        screen.scroller.ScrollTo(std::fmod(screen.scroller.Position() + 40, screen.scroller.Range()));
        screen.Paint();
    }
}
BENCHMARK(ScrollStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vantor
