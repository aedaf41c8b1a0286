/*
 * Tests a list that turns a vector of items into pooled rows inside a scroller. Populating writes
 * each item into the row at its index, creates rows where the pool is too short and hides the
 * surplus. The tests read the active rows back from the scene, so they see what a user would, and
 * look in the log for misuse.
 */
#include "widgets/lists/UIList.h"

#include <gtest/gtest.h>

#include "support/TestCanvas.h"
#include "widgets/Widgets.h"

namespace vantor {
namespace {

// Marks the rows of negative numbers.
struct NumberRow : Component, IUIListItem<int> {
    explicit NumberRow(SceneObject& object) : Component(object) { widgets::ListRow({}).BuildOn(object); }
    // Stores the number before comparing it, so unmarked rows are updated too.
    bool SetData(const int& data, int /*index*/) override { return (value = data) < 0; }
    int value = 0;
};

using Numbers = std::vector<int>;

struct UIListTest : testing::Test, test::TestCanvas {
    Numbers Shown() {
        Numbers shown;
        // Passing false leaves out inactive rows, so pooled rows that are hidden do not appear.
        for (const NumberRow* row : scroller.object().GetAllInChildren<NumberRow>(false)) shown.push_back(row->value);
        return shown;
    }

    // The scroller must be declared before the list, which is added to its object and keeps to it.
    ui::Scroller& scroller =
        *widgets::ScrollList().Named("Scores").Size(300, 200).Build(canvas.object()).Enclosing<ui::Scroller>();
    UIList<int, NumberRow>& list =
        scroller.object().Add<UIList<int, NumberRow>>(RowTemplate<NumberRow>("Row"), scroller);
};

TEST_F(UIListTest, ReusesItsRowsAndHidesTheRest) {
    // The result is not the number of marked rows: two are negative here, and -4 is the fourth
    // item. Without a marked row it is 0.
    EXPECT_EQ(list.Populate(Numbers{1, -2, 3, -4, 5}), 4);
    const auto firstRows = list.Rows();
    EXPECT_EQ(list.Populate(Numbers{6, 7, 8}), 0);
    EXPECT_EQ(Shown(), (Numbers{6, 7, 8}));

    // Null is reported and leaves the rows as they were, whereas an empty vector hides them all.
    EXPECT_EQ(list.Populate(nullptr), 0);
    EXPECT_TRUE(log.Has("UIList on Scores: items is null."));
    EXPECT_EQ(Shown(), (Numbers{6, 7, 8}));

    list.Clear();
    EXPECT_EQ(Shown(), Numbers{});
    list.Populate(Numbers{1, 2, 3, 4, 5, 6});
    EXPECT_EQ(Shown(), (Numbers{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(list.Rows().size(), 6u);
    // Clearing only hides: the five old rows return in the same places and a sixth is added.
    EXPECT_TRUE(std::equal(firstRows.begin(), firstRows.end(), list.Rows().begin()));

    list.Populate(Numbers{});
    EXPECT_TRUE(log.Has("UIList on Scores: No items available."));
    EXPECT_EQ(Shown(), Numbers{});
}

TEST_F(UIListTest, ADestroyedRowOrABrokenTemplateLeavesAPlaceEmpty) {
    list.Populate(Numbers{1, 2, 3});
    list.Rows()[1]->object().Destroy();
    RunFrames();
    list.itemPrefab = [](SceneObject& parent) -> SceneObject& { return parent.AddChild(); };

    // The place of the destroyed row is not refilled, so -5 is neither shown nor marked. The
    // places of 7 and 8 need new rows, and each logs the broken template.
    EXPECT_EQ(list.Populate(Numbers{4, -5, 6, 7, 8}), 0);
    EXPECT_EQ(Shown(), (Numbers{4, 6}));
    EXPECT_EQ(log.Count("UIList on Scores: Prefab is missing the NumberRow component."), 2);
    RunFrames();
    EXPECT_EQ(scroller.object().Children().size(), 2u);
}

TEST_F(UIListTest, ScrollsToARowOneFrameLater) {
    const auto scrollTo = [&](int index) {
        list.ScollToIndex(index);
        RunFrames();
        return scroller.Position();
    };
    scrollTo(0);
    EXPECT_TRUE(log.Has("UIList on Scores: No pooled items available to scroll to."));

    // Round brackets make forty zeros; braces would make a single item 40.
    list.Populate(Numbers(40));
    list.ScollToIndex(5);
    // The position is still old right after the call, because the scrolling waits for a frame.
    EXPECT_EQ(scroller.Position(), 0);
    scrollTo(20);
    EXPECT_NEAR(list.Rows()[20]->object().Get<ui::Block>()->ScreenRect().Center().y, 480, 0.1);
    EXPECT_EQ(scrollTo(-3), 0);
    list.Populate(Numbers(10));
    // Indexes outside the list are clamped: -3 goes to the top, 99 to the end of the ten rows,
    // although forty were pooled before.
    EXPECT_EQ(scrollTo(99), scroller.Range());

    list.scroller = nullptr;
    scrollTo(0);
    EXPECT_TRUE(log.Has("UIList on Scores: Scroller reference is missing."));
}

}  // namespace
}  // namespace vantor
