/*
 * Drives a hidden element called Shop through showing and hiding, and logs its four events as
 * words in one string, so that a single comparison covers which events came, how often and in what
 * order. Start events are expected at the call itself, while finish events need frames to run.
 */
#include "engine/ui/ui_element.h"

#include "engine/ui/pointer_router.h"
#include "support/engine/canvas_test.h"

namespace Engine {
namespace {

class UIElementTest : public Testing::CanvasTest {
protected:
    UIElementTest() {
        m_Element->onInAnimationsStart.Add([this] { m_Heard += "showing "; });
        m_Element->onInAnimationsFinish.Add([this] { m_Heard += "shown "; });
        m_Element->onOutAnimationsStart.Add([this] { m_Heard += "hiding "; });
        m_Element->onOutAnimationsFinish.Add([this] { m_Heard += "hidden "; });
        // The listeners are in place before these first frames, so an event raised by starting
        // hidden would spoil the log.
        RunFrames();
    }

    Ref<UIElement> m_Element = Add<UIElement>(
        R"({"name": "Shop", "size": [200, 200], "components": {"Image": {}, "UIElement": {"startHidden": true}}})");
    std::string m_Heard;
};

TEST_F(UIElementTest, ShowsAndHidesByNameWithItsFourEvents) {
    // None of these three calls may raise an event: the names do not fit, or the element is hidden
    // already.
    UIElement::ShowNamed("Other");
    UIElement::ShowNamed("Shop", "Other");
    UIElement::HideNamed("Shop");
    EXPECT_FALSE(PointerRouter::IsOverUI(kCenter));

    UIElement::ShowNamed("Shop");
    EXPECT_EQ(m_Heard, "showing ");
    RunSeconds(1);
    EXPECT_TRUE(PointerRouter::IsOverUI(kCenter));
    UIElement::HideNamed("Shop");
    UIElement::HideNamed("Shop");
    EXPECT_FALSE(PointerRouter::IsOverUI(kCenter));
    RunSeconds(1);
    // No frame runs after this, so both events must come within the call.
    m_Element->Show(true);
    EXPECT_EQ(m_Heard, "showing shown hiding hidden showing shown ");
}

TEST_F(UIElementTest, AnAnimationCutShortNeverFinishesAndTheLastMayDestroyTheElement) {
    m_Element->onOutAnimationsFinish.Add([this] { m_Element->node().Destroy(); });
    m_Element->Show();
    RunFrames(3);
    // Three frames are too few for the showing to end, so its finish event must not follow.
    m_Element->Hide();
    RunSeconds(1);
    EXPECT_EQ(m_Heard, "showing hiding hidden ");
    EXPECT_FALSE(m_Element);
}

}  // namespace
}  // namespace Engine
