/*
 * Checks which node a touch reaches and which handlers then hear of it. The fixture puts a button
 * with an icon in the centre and counts its clicks; tests cover it with full-size sheets, disable
 * it or destroy it midway. TopHit shows the target without sending an event, while taps and drags
 * go the whole way from input to listener.
 */
#include "engine/input/gestures.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphic_raycaster.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_space.h"
#include "support/engine/canvas_test.h"

namespace Engine {
namespace {

using PointerRouter::TopHit;

class Recorder final : public Component, public PressHandler, public ClickHandler {
public:
    void OnPointerDown(const PointerEvent&) override { heard += "down "; }
    void OnPointerUp(const PointerEvent&) override { heard += "up "; }
    void OnPointerClick(const PointerEvent&) override { heard += "click "; }

    std::string heard;
};

class Hole final : public Component, public RaycastFilter {
public:
    // The node takes touches except where the other one lies, so that one must be set before a
    // raycast comes.
    bool IsRaycastLocationValid(Vec2 point, const Camera&) const override { return !ContainsScreenPoint(*over, point); }

    Ref<Node> over;
};

class PointerTest : public Testing::CanvasTest {
protected:
    static constexpr std::string_view kButton = R"({"size": [200, 100], "components": {"Button": {}},
        "children": [{"name": "Icon", "size": [50, 50], "components": {"Image": {}}}]})";
    static constexpr std::string_view kSheet = R"({"anchor": "stretch", "margin": 0,
        "components": {"Canvas": {"overrideSorting": true}, "GraphicRaycaster": {}, "Image": {}}})";

    PointerTest() {
        // Added first, so it has counted a click before listeners that a test adds are called.
        m_Button->onClick.Add([this] { ++m_Clicks; });
    }

    Ref<Button> m_Button = Add<Button>(kButton);
    int m_Clicks = 0;
};

TEST_F(PointerTest, EventsBubbleAndAClickMustBeginAndEndOnTheNode) {
    const Recorder& recorder = m_Button->node().AddComponent<Recorder>();
    Tap(kCenter);
    // Begins on the icon and ends beside it, still on the button. The click goes by the node that
    // handles it, not by the child that was hit.
    Drag(kCenter, kCenter + Vec2{80, 0});
    EXPECT_EQ(recorder.heard, "down up click down up click ");
    // The button reaches 50 up from the centre, so this release is outside and gives no click; the
    // next drag begins outside and is not heard at all.
    Drag(kCenter, kCenter + Vec2{0, 200});
    Drag(kCenter + Vec2{0, 200}, kCenter);
    EXPECT_EQ(recorder.heard, "down up click down up click down up ");
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(PointerTest, AButtonMayDestroyItselfInItsOwnClickOrPress) {
    // The listener after this one must still be called, which makes two counts for one tap.
    m_Button->onClick.Add(m_Button.Get(), [this] { m_Button->node().Destroy(); });
    m_Button->onClick.Add([this] { ++m_Clicks; });
    Tap(kCenter);
    EXPECT_FALSE(m_Button);
    EXPECT_EQ(m_Clicks, 2);
    EXPECT_EQ(TopHit(kCenter), nullptr);

    Node& held = Add(kButton);
    Input::PostPointerDown(kCenter);
    RunInput();
    held.Destroy();
    RunFrames();
    // Lies in the same place as the button that was pressed, so the release hits it without a
    // press of its own.
    Add<Button>(kButton).onClick.Add([this] { ++m_Clicks; });
    Input::PostPointerUp(kCenter);
    RunInput();
    EXPECT_EQ(m_Clicks, 2) << "the release belongs to no button that came later";
}

TEST_F(PointerTest, AThrowingListenerIsLoggedAndTheNextTapWorks) {
    m_Button->onClick.Add([] { throw std::runtime_error("broken listener"); });
    // The second tap shows that the exception left no press behind in the router.
    for (int tap = 0; tap < 2; ++tap) {
        ExpectException("broken listener");
        Tap(kCenter);
    }
    EXPECT_EQ(m_Clicks, 2);
}

TEST_F(PointerTest, TheHighestSortingOrderTakesTheTouchAndThenTheLaterCanvas) {
    Canvas &first = Add<Canvas>(kSheet), &second = Add<Canvas>(kSheet);
    first.SetSortingOrder(20);
    second.SetSortingOrder(10);
    EXPECT_EQ(TopHit(kCenter), &first.node());
    second.SetSortingOrder(20);
    EXPECT_EQ(TopHit(kCenter), &second.node());
    // With equal orders the later sibling wins, so moving this one to the front of the list puts
    // it behind.
    second.node().SetSiblingIndex(0);
    EXPECT_EQ(TopHit(kCenter), &first.node());

    first.node().GetComponent<GraphicRaycaster>()->SetEnabled(false);
    EXPECT_EQ(TopHit(kCenter), &second.node());
    // Without an order of its own it sorts by its place among the siblings, which is now before
    // the button.
    second.SetOverrideSorting(false);
    EXPECT_EQ(TopHit(kCenter), m_Button->node().Find("Icon")) << "it is now under the button in one canvas";

    std::vector<Node*> hits;
    first.node().GetComponent<GraphicRaycaster>()->Raycast(kCenter, hits);
    EXPECT_THAT(hits, testing::ElementsAre(&first.node())) << "a disabled raycaster still answers when asked";
}

TEST_F(PointerTest, AFilterLetsTouchesThroughItsHoleOnly) {
    Node& sheet = Add(kSheet);
    Tap(kCenter);
    EXPECT_EQ(m_Clicks, 0);
    sheet.AddComponent<Hole>().over = m_Button->node().Find("Icon");
    // On the button but outside the icon, whose half width is 25, so the sheet still takes it.
    Tap(kCenter + Vec2{80, 0});
    EXPECT_EQ(m_Clicks, 0);
    Tap(kCenter);
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(PointerTest, ADisabledButtonSwallowsTouchesAndAGroupMayLetThemThrough) {
    CanvasGroup& group = m_Canvas.AddComponent<CanvasGroup>();
    group.SetInteractable(false);
    Tap(kCenter);
    group.SetInteractable(true);
    m_Button->SetInteractable(false);
    Tap(kCenter);
    // A click sent directly is refused by a disabled button as well.
    PointerRouter::SendClick(m_Button->node());
    EXPECT_EQ(m_Clicks, 0);
    EXPECT_TRUE((Gesture{kCenter, kCenter}.IsOverUIElement()));

    m_Button->SetInteractable(true);
    group.SetBlocksRaycasts(false);
    EXPECT_FALSE((Gesture{kCenter, kCenter}.IsOverUIElement()));
    // Reaches the node without a raycast, so it works although touches now pass through the group.
    PointerRouter::SendClick(m_Button->node());
    EXPECT_EQ(m_Clicks, 1);
}

TEST_F(PointerTest, TheCanvasFollowsATallerWindowAndACollapsedNodeTakesNothing) {
    m_Button->node().SetAnchors({0.5f, 1}, {0.5f, 1});
    m_Button->node().SetAnchoredPosition({0, -50});
    Screen::SetWindowSize(360, 780);
    // The canvas is 720 units wide, so its height becomes 720 * 780 / 360 = 1560, and the button's
    // centre is 50 below that.
    Tap({360, 1510});
    EXPECT_EQ(m_Clicks, 1);
    // An empty vector sets the scale to zero, which leaves no area to hit.
    m_Button->node().SetLocalScale({});
    EXPECT_EQ(TopHit({360, 1510}), nullptr);
}

}  // namespace
}  // namespace Engine
