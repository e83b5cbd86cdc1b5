/*
 * Builds small node trees from JSON templates, sets the placement and scrolling components in them
 * going and compares positions, sizes, scales and screen colours with fixed numbers. A tap, a drag
 * or a direct call gives the input; where a component works per frame, frames must pass before the
 * result is read. Local positions here count from the middle of the parent, while taps and drags
 * take window points, hence the kCenter in them.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/pointer_router.h"
#include "support/engine/pictures.h"
#include "support/ui/widget_test.h"
#include "ui/lists/ui_center_helper.h"
#include "ui/widgets/placement/position_adjuster.h"
#include "ui/widgets/placement/position_trigger.h"
#include "ui/widgets/placement/progress_position_setter.h"
#include "ui/widgets/placement/rect_2d.h"
#include "ui/widgets/placement/rect_transform_helper.h"
#include "ui/widgets/placement/rect_transform_modify.h"
#include "ui/widgets/scrolling/scroll_rect_auto_adjust_position.h"

namespace Dorvi {
namespace {

using Testing::IsAt;
using PlacementWidgets = Testing::WidgetTest;

// AdjustPosition works from the latest tap, so each case taps first. The pivot is the corner of
// the popup that lies at the pointer: (1, 1) lets it extend to the left and down, (0, 0) to the
// right and up.
TEST_F(PlacementWidgets, APopupOpensTowardsTheMiddleUnlessThatLeavesItsArea) {
    auto& adjuster = Add<PositionAdjuster>(R"({"anchor": "stretch", "children": [{"name": "Tip", "size": [500, 200]}],
        "components": {"PositionAdjuster": {"m_Root": "Tip", "m_Offset": [4, 6]}}})");
    Node& tip = adjuster.node().child(0);
    // In the third case x = 50 is right of the middle, but opening to the left takes 500 where
    // only 360 + 50 = 410 are left. So x turns to pivot 0, while y keeps 1.
    const std::pair<Vec2, Vec2> cases[] = {{{300, 300}, {1, 1}}, {{-300, -300}, {0, 0}}, {{50, 300}, {0, 1}}};
    for (const auto& [pointer, pivot] : cases) {
        Tap(kCenter + pointer);
        adjuster.AdjustPosition();
        EXPECT_EQ(tip.pivot(), pivot);
        EXPECT_THAT(tip.localPosition(), IsAt(pointer.x + 4, pointer.y + 6));
        EXPECT_EQ(tip.localScale().x, 0);
    }
    RunSeconds(0.3);
    EXPECT_EQ(tip.localScale().x, 1);
}

TEST_F(PlacementWidgets, APopupIsMeasuredAgainstItsAreaFromTheCentreThatItsTemplateSets) {
    // Measured from its middle, this popup would leave the area on the left; from its lower left corner it fits.
    auto& adjuster = Add<PositionAdjuster>(R"({"anchor": "stretch", "children": [{"name": "Tip", "size": [500, 200]}],
        "components": {"PositionAdjuster": {"m_Root": "Tip", "m_CenterVec": [0, 0]}}})");
    Tap(kCenter + Vec2(50, 300));
    adjuster.AdjustPosition();
    // The same tap gave x = 0 above; measured from the corner, the popup keeps the side towards
    // the middle.
    EXPECT_EQ(adjuster.node().child(0).pivot(), Vec2(1, 1));

    // By default from its middle: just above the middle of a low area, it still fits below the pointer, which it
    // would not from its upper edge.
    auto& low = Add<PositionAdjuster>(R"({"size": [720, 400], "children": [{"name": "Tip", "size": [500, 200]}],
        "components": {"PositionAdjuster": {"m_Root": "Tip"}}})");
    Tap(kCenter + Vec2(-300, 50));
    low.AdjustPosition();
    EXPECT_EQ(low.node().child(0).pivot(), Vec2(0, 1));
}

// The trigger starts at 10 and the position is 22. A step of 5 fires at 10, 15 and 20 and then
// waits at 25, which 24.9 has not reached. A step of zero or less would never get past 22, so the
// update has to stop after one call instead of looping for ever.
TEST(PositionTriggerTest, FiresForEachStepPassedAndSurvivesAStepOfZero) {
    for (const auto& [step, expected] : {std::pair(5.f, 3), {0.f, 1}, {-1.f, 1}}) {
        int fired = 0;
        PositionTrigger trigger;
        const auto onPassed = [&fired, step = step] { return ++fired, step; };
        trigger.Init(
            {0, 10}, [] { return Vec3(0, 22); }, onPassed, PositionTrigger::DirMode::Y);
        trigger.Update();
        EXPECT_EQ(fired, expected);
        EXPECT_EQ(trigger.IsPassTrigger({0, 24.9f}), step <= 0);
    }
}

TEST(Rect2DTest, IncludesItsEdgesAndFollowsItsSize) {
    // The first two arguments are the centre: x reaches from -1 to 1 and y from -2 to 2, so (1, 2)
    // is a corner. A new width leaves the centre where it is.
    Rect2D rect(0, 0, 2, 4);
    EXPECT_TRUE(rect.IsInRect(1, 2));
    EXPECT_FALSE(rect.IsInRect(1.01f, 0));
    rect.SetWidth(4);
    EXPECT_EQ(rect.xMin(), -2);
}

TEST_F(PlacementWidgets, NodesFollowPointsSizesAndProgress) {
    Node& root = Add(R"({"children": [
        {"name": "Lead", "components": {"RectTransformModify": {}}},
        {"name": "Frame", "components": {"SizeAdjuster": {"m_Target": "../Lead", "m_Offset": [10, 20]},
            "FollowTarget": {"m_Target": "../Lead", "m_Axis": [1, 0, 1], "m_Offset": [1, 1002]}}},
        {"name": "Marker", "components": {"ProgressPositionSetter": {"m_Target": ".",
            "m_StartLocalPosition": [10, 0], "m_EndLocalPosition": [20, 40]}}}]})");
    const Vec3 corners[] = {{360, 640}, {0, 640}, {0, 0}, {360, 0}};
    // The points span 360 by 640 from the middle of the screen to its upper right corner, so the
    // centre of Lead comes to (180, 320).
    root.child(0).GetComponent<RectTransformModify>()->SetLocatingPoints(corners);
    root.child(2).GetComponent<ProgressPositionSetter>()->SetProgress(1.5f);
    RunFrames();

    const auto [low, high] = RectTransformHelper::GetRectTransformViewPort(root.child(0));
    EXPECT_THAT(low * 100, IsAt(50, 50));
    EXPECT_THAT(high * 100, IsAt(100, 100));
    EXPECT_THAT(root.child(1).size(), IsAt(370, 660));
    // In x, the target's 180 and an offset of 1 unit, or 100 pixels, make 280. The zero in m_Axis
    // keeps the target's 320 out of y.
    EXPECT_THAT(root.child(1).localPosition(), IsAt(280, 200));
    // Progress beyond 1 is not clamped: 10 + 1.5 * 10 = 25 and 0 + 1.5 * 40 = 60.
    EXPECT_THAT(root.child(2).localPosition(), IsAt(25, 60));
}

TEST_F(PlacementWidgets, ACameraDrawsBackOnANarrowScreen) {
    const auto sizeFor = [&](const std::string& fields) {
        const Node& node = Build(R"({"components": {"Camera": {}, "CameraSizeAdjuster": {
            "m_ReferenceResolution": [1080, 1920], )" +
                                 fields + "}}}");
        return node.GetComponent<Camera>()->orthographicSize();
    };
    EXPECT_NEAR(sizeFor(R"("m_MatchMode": "Height")"), 9.6, 1e-3);
    Screen::SetWindowSize(720, 1560);
    // The size grows by as much as the window is narrower in shape than the reference: 9.6 * (1560
    // / 720) / (1920 / 1080) = 11.7.
    EXPECT_NEAR(sizeFor(R"("m_MatchMode": "Height")"), 11.7, 1e-3);
    EXPECT_NEAR(sizeFor(R"("m_NeedFit": false)"), 9.6, 1e-3);
    EXPECT_NEAR(sizeFor(R"("m_MatchMode": "Width")"), 9.6, 1e-3);
    EXPECT_NEAR(sizeFor(R"("m_MatchMode": "Width", "m_NeedFit": false)"), 7.8, 1e-3);
}

TEST_F(PlacementWidgets, PagesSnapToTheNearestAndHalvesToTheEvenOne) {
    auto& pages = Add<ScrollRectAutoAdjustPosition>(R"({"size": [400, 400], "components": {
        "ScrollRect": {"content": "Content", "horizontal": true, "vertical": false},
        "ScrollRectAutoAdjustPosition": {"m_Layout": "Horizontal", "m_ScrollRect": "."}},
        "children": [{"name": "Content", "size": [2000, 400]}]})");
    const auto settled = [&] {
        RunSeconds(1);
        return pages.node().GetComponent<ScrollRect>()->horizontalNormalizedPosition();
    };
    pages.EnableAutoAdjust(1);
    pages.Move2Next();
    EXPECT_NEAR(settled(), 0.5, 1e-4);
    pages.EnableAutoAdjust(5);
    // Five pages stand 0.25 apart. 0.875 is halfway between pages 3 and 4 and goes to 4, at 1;
    // 0.625 is halfway between 2 and 3 and goes to 2, at 0.5. A target of 1.3 ends on the last
    // page.
    for (const auto& [target, page] : {std::pair(0.875f, 1.f), {0.625f, 0.5f}, {1.3f, 1.f}}) {
        pages.Move2Target(target);
        EXPECT_NEAR(settled(), page, 1e-4);
    }
    pages.Move2Pre();
    EXPECT_NEAR(settled(), 0.75, 1e-4);
    Drag(kCenter, kCenter + Vec2{100, 0});
    // The drag covers 100 of the 1600 units of travel, which leads from 0.75 to 0.6875. That is
    // still nearest to 0.75, yet the view must go on to the page before.
    EXPECT_NEAR(settled(), 0.5, 1e-4);
}

TEST_F(PlacementWidgets, AnInnerDragMovesTheOuterViewWhichIsKeptInRange) {
    auto& outer = Add<ScrollRect>(R"({"size": [400, 400],
        "components": {"ScrollRect": {"content": "Content"}, "ScrollRectProtect": {}},
        "children": [{"name": "Content", "size": [400, 1400], "children": [
            {"size": [400, 200], "components": {"RaycastArea": {}, "MultiScrollRect": {}}}]}]})");
    RunFrames();
    EXPECT_EQ(PointerRouter::TopHit(kCenter), &outer.content()->child(0));
    Drag(kCenter, kCenter + Vec2{0, 100});
    // The content can travel 1400 - 400 = 1000 units, so 100 upwards take the position from 0.5 to
    // 0.4.
    EXPECT_NEAR(outer.verticalNormalizedPosition(), 0.4, 0.03);
    // From the middle there are only 500 units to either end, so this would read 1.2 if nothing
    // held it.
    outer.content()->SetAnchoredPosition({0, -700});
    RunFrames();
    EXPECT_NEAR(outer.verticalNormalizedPosition(), 1, 1e-4);
}

TEST_F(PlacementWidgets, AViewOutOfItsRangeIsPutBackOnTheNearestEdge) {
    auto& view = Add<ScrollRect>(R"({"size": [400, 400],
        "components": {"ScrollRect": {"content": "Content", "horizontal": true}, "ScrollRectProtect": {}},
        "children": [{"name": "Content", "size": [1000, 1400]}]})");
    const std::pair<Vec2, Vec2> cases[] = {
        {{0.5f, 1.2f}, {0.5f, 1}}, {{-0.1f, 0.5f}, {0, 0.5f}}, {{0.3f, 0.7f}, {0.3f, 0.7f}}, {{1.5f, -2}, {1, 0}}};
    for (const auto& [given, kept] : cases) {
        view.SetNormalizedPosition(given);
        // Setting a position does not clamp it. Without this check before the frames run, the test
        // could not tell that the correction comes afterwards.
        ASSERT_THAT(view.normalizedPosition(), IsAt(given.x, given.y));
        RunFrames();
        EXPECT_THAT(view.normalizedPosition(), IsAt(kept.x, kept.y));
    }
}

TEST_F(PlacementWidgets, AnUnderlineSpansItsTextAndIsMadeOnce) {
    for (const int size : {32, 0}) {
        auto& text = Add<Text>(R"({"components": {"Text": {"text": "__________", "fontSize": )" + std::to_string(size) +
                               R"(}, "TextUnderLine": {"targetText": "."}}})");
        // Several frames pass, so that a line made anew in a later frame would show up as a third
        // Text.
        RunFrames(5);
        const auto texts = text.node().GetComponentsInChildren<Text>();
        ASSERT_EQ(texts.size(), 2u);
        // Ten underscores of text get a line of eleven. At font size 0 the count must still come
        // out as one.
        EXPECT_EQ(texts[1]->text(), std::string(size ? 11 : 1, '_'));
    }
}

TEST_F(PlacementWidgets, OnlyALetteredFontIsScaledToItsSize) {
    AddAsset("digit.sprite",
             Testing::SpriteFile({.width = 20, .height = 32}, Testing::Filled(20, 32, {0, 255, 0, 255})));
    const Node& plain = Add(R"({"components": {"Text": {"fontSize": 48}, "BitmapFontScaling": {}}})");
    const Node& lettered = Add(R"({"components": {"BitmapFontScaling": {},
        "BitmapText": {"text": "0?0", "fontSize": 48, "sprites": ["digit"]}}})");
    RunFrames();
    EXPECT_EQ(plain.localScale().x, 1);
    EXPECT_EQ(lettered.localScale().x, 1.5f);
    EXPECT_EQ(HueAt({26, 20}), "g");
    // Only the two zeros take up room: 2 * 20 * 1.5 = 60 pixels, from -30 to 30. If the question
    // mark had a glyph's width too, the text would reach 45 and cover this point.
    EXPECT_EQ(HueAt({34, 20}), "");
}

TEST_F(PlacementWidgets, AnIconAndItsTextAreCentredTogetherWithTheirGap) {
    AddAsset("coin.sprite",
             Testing::SpriteFile({.width = 40, .height = 40}, Testing::Filled(40, 40, {0, 255, 0, 255})));
    Node& pair =
        Add(R"({"children": [{"name": "Icon", "position": [300, 7], "components": {"Image": {"sprite": "coin"}}},
        {"name": "Label", "pivot": [0, 0.5], "position": [300, 9], "components": {"Text": {"text": "1.234,56"}}}]})");
    auto& icon = *pair.child(0).GetComponent<Image>();
    auto& label = *pair.child(1).GetComponent<Text>();
    for (const float gap : {10.f, 0.f, -5.f}) {
        UICenterHelper::CenterImageWithText(icon, label, gap);
        const float iconLeft = icon.node().localPosition().x - 20;
        const float textLeft = label.node().localPosition().x;
        EXPECT_NEAR(textLeft - (iconLeft + 40), gap, 1e-3);
        // The outer edges of the pair lie equally far from zero: a text 100 wide with a gap of 10
        // would reach from -75 to 75.
        EXPECT_NEAR(iconLeft, -(textLeft + label.preferredWidth()), 1e-3);
        EXPECT_EQ(icon.node().localPosition().y, 7);
        EXPECT_EQ(label.node().localPosition().y, 9);
    }
    EXPECT_GT(label.preferredWidth(), 40);
}

TEST_F(PlacementWidgets, AnImageIsStretchedBetweenFourPoints) {
    Node& node = Add(R"({"size": [20, 20], "components": {"Image": {"color": "#f00"},
        "UIMeshModify": {"m_BindPos": [[100, 0], [100, 50], [300, 200], [300, 0]]}}})");
    // Both halves of the quad: (0, 1, 2) and (0, 2, 3).
    EXPECT_EQ(HueAt({150, 70}), "rgb");
    EXPECT_EQ(HueAt({280, 150}), "rgb");
    EXPECT_EQ(HueAt({120, 150}), "");
    EXPECT_EQ(HueAt({0, 0}), "");
    // This relies on UIMeshModify being the last component of the node. Without it the red square
    // of 20 by 20 is back in the middle.
    node.components().back()->SetEnabled(false);
    EXPECT_EQ(HueAt({0, 0}), "r");
}

}  // namespace
}  // namespace Dorvi
