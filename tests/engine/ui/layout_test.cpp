/*
 * Checks the sizes and positions that row, column and grid layouts give their children. Each test
 * builds a tree from JSON and runs a single frame before it looks, so nested groups must settle
 * within that frame.
 */
#include "engine/ui/graphics/text.h"
#include "support/engine/canvas_test.h"

namespace Engine {
namespace {

using LayoutTest = Testing::CanvasTest;

TEST_F(LayoutTest, NestedGroupsSettleInOneFrameAndSkipInactiveChildren) {
    Node& column = Add(R"({"components": {"ColumnLayout": {"spacing": 10, "padding": 5, "alignment": "TopLeft",
                                                           "fitWidth": true, "fitHeight": true}}, "children": [
        {"name": "Row", "components": {"RowLayout": {"spacing": 4, "fitWidth": true, "fitHeight": true}}, "children": [
            {"name": "Icon", "size": [40, 60]},
            {"name": "Off", "size": [500, 500], "active": false},
            {"name": "Label", "size": [0, 40],
             "components": {"Text": {"text": "Far too long for this"}, "ContentFitter": {"maxWidth": 100}}}]},
        {"name": "Foot", "size": [20, 20], "pivot": [0, 0]}]})");
    RunFrames();
    // The row is 40 + 4 + 100 wide, the text being held to its maximum, and 60 high. With padding
    // the column is 144 + 10 by 60 + 10 + 20 + 10; the inactive child adds neither size nor
    // spacing.
    EXPECT_EQ(column.size(), (Vec2{154, 100}));
    EXPECT_EQ(column.Find("Row")->localPosition(), Vec3(0, 15));
    EXPECT_EQ(column.Find("Row/Label")->localPosition(), Vec3(22, 0));
    // The position is that of the pivot, here the lower left corner: -77 + 5 and -50 + 5.
    EXPECT_EQ(column.Find("Foot")->localPosition(), Vec3(-72, -45));

    Text& label = *column.GetComponentInChildren<Text>();
    label.SetText("1");
    RunFrames();
    EXPECT_FLOAT_EQ(column.size().x, 54 + label.preferredWidth());
}

TEST_F(LayoutTest, AGridFillsRowsFromTheTopLeft) {
    Node& grid = Add(R"({"components": {"GridLayout": {"cellSize": [100, 50], "spacing": 10, "columns": 2}},
                         "children": [{"name": "A"}, {"name": "B"}, {"name": "C"}]})");
    RunFrames();
    // Cells lie 110 apart across and 60 apart down, centred on the grid, so the second is half of
    // each from the middle.
    EXPECT_EQ(grid.child(1).localPosition(), Vec3(55, 30));
    EXPECT_EQ(grid.child(2).localPosition(), Vec3(-55, -30));
    EXPECT_EQ(grid.child(2).size(), (Vec2{100, 50}));
}

}  // namespace
}  // namespace Engine
