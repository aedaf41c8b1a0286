// The rating graphs keep their proportions at every size of the graph.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/ui/Label.h"
#include "standings/EloGraphs.h"
#include "support/TestCanvas.h"

namespace vantor::test {
namespace {

class EloGraphsTest : public testing::Test, public TestCanvas {
protected:
    ~EloGraphsTest() override { scene.Clear(); }

    void Resize(Vec2 size) {
        root.SetWidth(size.x);
        root.SetHeight(size.y);
        RunFrames(2);
    }
    std::vector<ui::Block*> Shown(const char* name) {
        std::vector<ui::Block*> shown;
        for (ui::Block* block : root.object().GetAllInChildren<ui::Block>(false)) {
            if (block->object().Name() == name && block->object().IsActiveInHierarchy()) shown.push_back(block);
        }
        return shown;
    }

    ui::Block& root = Add(canvas);
    ui::Label& caption = Add<ui::Label>(canvas);
};

TEST_F(EloGraphsTest, DotsBarsAndTheirGlowAreSharesOfTheGraphsSize) {
    auto& graph = root.object().Add<EloHistoryGraphController>(root, caption, Color{1, 1, 1, 1}, Color{1, 0, 0, 1},
                                                               Color{0.5f, 0.5f, 0.5f, 1});
    graph.Bind({700, 900, 800}, 800);
    // A tall graph too, so that a share of the width cannot pass for a share of the height.
    for (const Vec2 size : {Vec2{400, 100}, Vec2{1200, 300}, Vec2{150, 600}}) {
        Resize(size);
        SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
        ASSERT_EQ(Shown("Graph Point").size(), 3u);
        for (ui::Block* dot : Shown("Graph Point")) {
            EXPECT_NEAR(dot->Size().x, 0.018f * size.x, 0.01f);
            EXPECT_NEAR(dot->Size().y, 0.04f * size.y, 0.01f);
            EXPECT_NEAR(dot->GetShadow().width, 0.012f * size.y, 0.01f);
            EXPECT_NEAR(dot->GetShadow().blur, 0.025f * size.y, 0.01f);
        }
        ASSERT_EQ(Shown("Graph Line").size(), 2u);
        for (ui::Block* bar : Shown("Graph Line")) EXPECT_NEAR(bar->Size().y, 0.006f * size.y, 0.01f);
    }
}

// A value label at the top goes below its point; the label of a rule near the bottom stays below its rule.
TEST_F(EloGraphsTest, OnlyTheValueLabelsKeepInsideTheGraph) {
    auto& graph = root.object().Add<EloLineGraphController>(root, caption, Color{0.5f, 0.5f, 0.5f, 1});
    Resize({400, 100});
    graph.Bind({770, 1000}, 1000);
    RunFrames(2);
    const auto labels = graph.PlacedLabels();
    ASSERT_EQ(labels.size(), 3u);
    EXPECT_EQ(labels[0].text, "777");
    EXPECT_LT(labels[0].labelY, labels[0].pointY);
    EXPECT_EQ(labels[2].text, "1000");
    EXPECT_LT(labels[2].labelY, labels[2].pointY);
}

}  // namespace
}  // namespace vantor::test
