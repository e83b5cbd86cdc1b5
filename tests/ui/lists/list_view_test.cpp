/*
 * Tests the list views, which show long data through a few reused cells, on a canvas. `Make`
 * builds a list from a JSON template, gives it a renderer that notes the rows it is asked for, and
 * sets the count. A test then scrolls, drags or taps, and checks which rows were rendered and
 * where their cells stand, as offsets from the middle of the screen. The notes pile up in
 * `m_Rendered` until `TakeRendered` empties it.
 */
#include <fmt/core.h>

#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/screen_space.h"
#include "support/engine/canvas_test.h"
#include "ui/lists/diff_size_list_view.h"
#include "ui/lists/grid_list_view.h"
#include "ui/lists/list_components.h"
#include "ui/lists/list_item_view.h"
#include "ui/lists/simple_list_view.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;

// Records what the list reports through its hooks: the clicked rows in order, and the latest
// progress.
class WatchedList final : public USimpleListView {
public:
    std::vector<int> clicked;
    float progress = 0;

private:
    void OnClick(int index) override { clicked.push_back(index); }
    void OnProgress(float value) override { progress = value; }
};

// Makes the size depend on the row: 400 high for the first and 40 for the others. Its template
// gives no size.
class TallFirstRow final : public IUListItemView {
    Vec2 GetItemSize(int index) const override { return {150, index == 0 ? 400.f : 40.f}; }
};

class ListViewTest : public Testing::CanvasTest {
protected:
    ListViewTest() {
        RegisterListComponents();
        ComponentRegistry::Add<WatchedList, TallFirstRow>();
        AddAsset("Row.template.json", R"({"size": [150, 90], "components": {"UListItemView": {}}})");
        AddAsset("Uneven.template.json", R"({"components": {"TallFirstRow": {}}})");
    }

    /// A list in the middle of the screen, whose renderer notes the rows that it is asked for.
    IUListView& Make(std::string_view type, std::string_view fields, int count, Vec2 size = {700, 500}) {
        // Doubled braces come out as single ones, because `fmt` takes single ones for its
        // arguments. `fields` is pasted in as it is, so it must be JSON members without braces
        // around them.
        m_List =
            Add<IUListView>(fmt::format(R"({{"size": [{}, {}], "children": [{{"name": "Port", "anchor": "stretch"}}],
            "components": {{"{}": {{"needMask": true, {}}}}}}})",
                                        size.x, size.y, type, fields));
        // Comes before the count, because setting the count already renders the visible rows.
        m_List->SetCellRenderer([this](Node&, int row) { m_Rendered.push_back(row); });
        m_List->SetDataCount(count);
        return *m_List;
    }
    IUListView& MakeSimple(int count) {
        return Make("WatchedList", R"("itemPrefab": "Row", "spacing": 10, "alignment": "Mid")", count);
    }

    ScrollRect& scroll() const { return *m_List->node().GetComponent<ScrollRect>(); }
    void ScrollTo(Vec2 position) {
        scroll().content()->SetAnchoredPosition(position);
        RunFrames();
    }
    std::vector<int> TakeRendered() { return std::exchange(m_Rendered, {}); }
    void ExpectRowAt(int row, Vec2 fromCenter) const {
        const Node* cell = m_List->GetCellRootByIndex(row);
        // A failed assertion here leaves this helper, but the calling test goes on.
        ASSERT_NE(cell, nullptr) << "row " << row;
        const Vec2 found = ScreenCenter(*cell) - kCenter;
        EXPECT_LT((found - fromCenter).length(), 0.5) << "row " << row << " is at " << found.x << ", " << found.y;
    }

    Ref<IUListView> m_List;
    std::vector<int> m_Rendered;
};

TEST_F(ListViewTest, RendersOnlyTheRowsThatComeIntoViewUntilTheCountIsSetAgain) {
    auto& list = static_cast<WatchedList&>(MakeSimple(20));
    // Rows are 90 high with 10 between them, so they start every 100 units and five fill the
    // height of 500. Row 5, which begins right at the lower edge, is rendered as well.
    EXPECT_THAT(TakeRendered(), ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_FLOAT_EQ(list.progress, 1.f / 16);
    const Node* firstCell = list.GetCellRootByIndex(0);

    // The view now spans 250 to 750, which touches rows 2 to 7. Rows 0 and 1 have left, and the
    // cell of row 0 serves row 6. The forced update must not render a row that is already shown.
    ScrollTo({0, 250});
    list.ForceUpdateList();
    EXPECT_THAT(TakeRendered(), ElementsAre(6, 7));
    EXPECT_EQ(list.GetCellRootByIndex(6), firstCell);
    ExpectRowAt(3, {0, 155});

    // Even an equal count renders each visible row again, since the data behind it may have
    // changed.
    list.SetDataCount(20);
    EXPECT_THAT(TakeRendered(), ElementsAre(2, 3, 4, 5, 6, 7));
}

TEST_F(ListViewTest, TenThousandRowsScrollWithOnlyTheVisibleCellsAlive) {
    IUListView& list = MakeSimple(10'000);
    RunFrames();
    const size_t nodes = Scene::nodeCount();
    // The drags cover 2000 units, or 20 rows, which brings about row 25 into view. Getting past
    // row 30 needs the list to coast on after release.
    for (int flick = 0; flick < 5; ++flick) Drag(kCenter, kCenter + Vec2{0, 400}, 0.05, 0);
    RunSeconds(5);
    EXPECT_GT(m_Rendered.back(), 30);

    // Index 0 leads to the end of a vertical list, so the last row comes to rest at the lower
    // edge: 45 above -250 is -205.
    list.MoveByIndex(0);
    RunSeconds(0.5);
    ExpectRowAt(9'999, {0, -205});
    EXPECT_EQ(scroll().content()->childCount(), 6);
    EXPECT_EQ(Scene::nodeCount(), nodes);
}

TEST_F(ListViewTest, AClickHitsTheRightRowAtAnyScaleAndNothingInAGap) {
    auto& list = static_cast<WatchedList&>(MakeSimple(20));
    list.node().SetLocalScale(Vec3::All(0.5f));
    ScrollTo({0, 250});
    const Node& cell = *list.GetCellRootByIndex(5);
    // Points are in the cell's own units, from its centre. Its lower edge is at -45 and the next
    // row begins at -55, so -40 hits row 5, -50 the gap and -60 row 6. The last point is beyond
    // the half width of 75.
    for (const Vec2 point : {Vec2{0, -40}, Vec2{0, -50}, Vec2{0, -60}, Vec2{100, 0}}) Tap(LocalToScreen(cell, point));
    EXPECT_THAT(list.clicked, ElementsAre(5, 6));
}

TEST_F(ListViewTest, AListThatShrinksOrEmptiesShowsWhatIsLeft) {
    IUListView& list = MakeSimple(100);
    ScrollTo({0, 9000});
    // Ten rows are 990 high, so the furthest scroll is 490 and the old offset of 9000 has to be
    // pulled back to it.
    list.SetDataCount(10);
    ExpectRowAt(9, {0, -205});

    for (const int count : {1, 0}) {
        list.SetDataCount(count);
        // With one row or none there is nowhere to go, so neither call may shift the content.
        list.Jump2Index(0);
        list.Move2Next();
        RunSeconds(0.5);
        EXPECT_EQ(scroll().content()->anchoredPosition(), Vec2{});
        EXPECT_EQ(std::ssize(list.node().GetComponentsInChildren<UListItemView>()), count);
    }
}

TEST_F(ListViewTest, AShortListIsCentredInItsViewPortUntilItGrows) {
    // "Port" is the stretched child that `Make` puts into its template.
    IUListView& list = Make("USimpleListView", R"("itemPrefab": "Row", "alignment": "Mid", "viewPort": "Port")", 1);
    ExpectRowAt(0, {0, 0});
    list.SetDataCount(20);
    ExpectRowAt(0, {0, 205});
    scroll().SetVerticalNormalizedPosition(0);
    RunFrames();
    ExpectRowAt(19, {0, -205});
}

TEST_F(ListViewTest, SnapsToARowUnlessANewDragBegins) {
    IUListView& list = MakeSimple(11);
    list.Jump2Index(0);
    EXPECT_NEAR(list.normalizedPosition().y, 0.001, 1e-5);

    list.SetAutoAdjustPosition(true);
    // Row 5 of the 11 is the middle one and stands in the centre at 0.5. From 0.47 the list moves
    // there, unless a new drag begins and cancels it.
    for (const bool isGrabbed : {false, true}) {
        scroll().SetVerticalNormalizedPosition(0.47f);
        list.OnEndDrag({});
        if (isGrabbed) list.OnBeginDrag({});
        RunSeconds(0.3);
        EXPECT_NEAR(list.normalizedPosition().y, isGrabbed ? 0.47 : 0.5, 1e-4);
    }
}

TEST_F(ListViewTest, AHorizontalListRunsFromTheLeft) {
    Make("USimpleListView", R"("itemPrefab": "Row", "layout": "Horizontal", "spacing": 10, "padding": [20, 0])", 20);
    // The left edge at -350, the padding of 20, one column and gap of 160 and half a column of 75
    // give -95.
    ExpectRowAt(1, {-95, 0});
    TakeRendered();
    // Column 0 spans 20 to 170, so this scroll takes it just out of view, and column 6 is the one
    // newcomer.
    ScrollTo({-170, 0});
    EXPECT_THAT(TakeRendered(), ElementsAre(6));
}

TEST_F(ListViewTest, AGridFitsAsManyInARowAsItCanAndAtLeastOne) {
    Make("UGridListView", R"("itemPrefab": "Row", "spacing": 20)", 10);
    // Four cells and their gaps take 660 of the 700, and a fifth would need 830. Ten cells thus
    // make three lines, 3 * 90 + 2 * 20 = 310 high.
    EXPECT_EQ(scroll().content()->size(), (Vec2{700, 310}));
    ExpectRowAt(3, {235, 205});
    ExpectRowAt(4, {-275, 95});

    ExpectError("ScrollRect size is too small to contain even one item");
    // The width of 100 is less than a cell's 150, so each line holds one cell, which sticks out to
    // the right: -50 + 75 = 25.
    Make("UGridListView", R"("itemPrefab": "Row")", 10, {100, 200});
    ExpectRowAt(1, {25, -35});
}

TEST_F(ListViewTest, RowsOfDifferentSizesLeaveNoGapWhileALargeOneScrollsOut) {
    Make("USimpleDiffSizeListView", R"("itemPrefab": "Uneven", "spacing": 10, "alignment": "Right")", 30);
    // This list leaves its spacing above the first row too: 250 - 10 - 200 = 40. Row 0 therefore
    // ends at 410, still in view at a scroll of 400 and gone at 420.
    ExpectRowAt(0, {275, 40});
    ScrollTo({0, 400});
    ExpectRowAt(10, {275, -240});
    ScrollTo({0, 420});
    EXPECT_EQ(m_List->GetCellRootByIndex(0), nullptr);
}

// Each layout and alignment that a template names: a vertical list puts its rows to the left, the middle or the
// right, and a horizontal one its columns below the centre line for `Top` and above it for `Bottom`.
TEST_F(ListViewTest, EachNamedAlignmentPlacesTheRowsAcrossTheList) {
    // An alignment that belongs to the other direction centres a vertical list's rows and leaves a
    // horizontal list's columns on the centre line.
    const struct {
        const char* layout;
        const char* alignment;
        Vec2 first;
    } cases[] = {
        {"Vertical", "Left", {-275, 205}},     {"Vertical", "Mid", {0, 205}},      {"Vertical", "Right", {275, 205}},
        {"Vertical", "Top", {0, 205}},         {"Vertical", "Bottom", {0, 205}},   {"Horizontal", "Left", {-275, 0}},
        {"Horizontal", "Mid", {-275, 0}},      {"Horizontal", "Right", {-275, 0}}, {"Horizontal", "Top", {-275, -205}},
        {"Horizontal", "Bottom", {-275, 205}},
    };
    for (const auto& [layout, alignment, first] : cases) {
        SCOPED_TRACE(fmt::format("{} {}", layout, alignment));
        Make("USimpleListView",
             fmt::format(R"("itemPrefab": "Row", "layout": "{}", "alignment": "{}")", layout, alignment), 20);
        ExpectRowAt(0, first);
        // The frame lets the old list go before the next one is made, so the cases do not share
        // the canvas.
        m_List->node().Destroy();
        RunFrames();
    }
}

}  // namespace
}  // namespace Dorvi
