/*
 * Checks the tutorial guide: which steps it skips, which taps it lets through, what it shows, and
 * where its hand, speech bubble and round holes lie on the screen. Some tests start a whole guide
 * through MyGuideMgr, while others open MyGuidePanel directly with a step and a target button, so
 * that one step can be tried alone. The targets are on GamingPanel, so the game must be booted
 * before they are looked up.
 */
#include <gtest/gtest.h>

#include "engine/render/screen.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/screen_space.h"
#include "game/economy/guide/circle_shader_control.h"
#include "game/economy/guide/my_guide_mgr.h"
#include "game/economy/guide/my_guide_panel.h"
#include "game/uiid.h"
#include "support/game/game_test.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

class GuideTest : public Testing::GameTest {
protected:
    // The lookup result is used unchecked, so GamingPanel has to exist by then.
    static Node& CashButton() { return *MyGuidePanel::FindTransformInPanel("GamingPanel", "bg/Top/P"); }

    // Passes the step and its button straight to the panel, without the manager's sequence, and
    // gives the guide a second to settle.
    void PointAtTheCash(int step) {
        UIMgr::S()->OpenTopPanel(UIID::MyGuidePanel, nullptr, {step, CashButton().GetComponent<Button>()});
        RunSeconds(1);
    }
};

TEST_F(GuideTest, StepsWhoseButtonsAreHiddenOrMissingAreSkipped) {
    Boot("{}", R"({"LocalServices": {"install": "organic"}})");
    // One message is expected for each step, ending in its number, such as 引导按钮为空3 for step 3.
    // They are announced before Init starts the guide that reports them.
    for (int step = 1; step <= 5; ++step) ExpectError("引导按钮为空" + std::to_string(step));
    MyGuideMgr::S()->Init();
    Do("until MyGuidePanel\n until-closed MyGuidePanel 3");

    // A guide that has run through must not start again, even though its steps were skipped.
    MyGuideMgr::S()->Init();
    RunFrames(5);
    EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(UIID::MyGuidePanel));
}

TEST_F(GuideTest, APopupOverTheTargetCanBeClosedAndTheStepThenGoesOn) {
    Boot(R"({"AbRewardType": 0})");
    UIMgr::S()->OpenPanel(UIID::DailyCheckInPanel);
    PointAtTheCash(GuideStep::kWalletPage);
    Do("tap DailyCheckInPanel m_BtnClose\n until-closed DailyCheckInPanel\n wait 0.1");
    // With the popup gone the guide still holds the screen: a tap on a button other than its
    // target throws. The target itself then opens the wallet and ends the guide.
    EXPECT_THROW(Do("tap GamingPanel m_DiamondBtn"), std::runtime_error);
    Do("tap GamingPanel m_PaypalBtn\n until PaypalPanel\n expect /panels lacks \"MyGuidePanel\"");
}

TEST_F(GuideTest, TheWalletBarsHintHoldsNothingUp) {
    Boot();
    PointAtTheCash(GuideStep::kWalletBar);
    // Unlike the wallet page's step, this one lets a tap on another button through and stays up
    // while that button's panel opens.
    Do("tap GamingPanel m_DiamondBtn\n until MobDiamondWithdrawPanel\n expect /panels has \"MyGuidePanel\"");
}

// The wallet bar's hint is the hand alone; the wallet screen's has its words on a dark screen.
TEST_F(GuideTest, TheWalletHintsShowTheirOwnParts) {
    Boot();
    PointAtTheCash(GuideStep::kWalletBar);
    EXPECT_FALSE(Target(UIID::MyGuidePanel, "m_TalkObj").activeInHierarchy());
    EXPECT_FALSE(Target(UIID::MyGuidePanel, "m_BgObj").activeInHierarchy());
    // Tapping the target ends the first hint, but it also opens PaypalPanel, which has to be
    // closed before the second hint can point at the same button.
    Do("tap GamingPanel m_PaypalBtn\n until-closed MyGuidePanel 1");
    Do("tap PaypalPanel m_BtnClose\n until-closed PaypalPanel");

    PointAtTheCash(GuideStep::kWalletPage);
    EXPECT_TRUE(Target(UIID::MyGuidePanel, "m_TalkObj").activeInHierarchy());
    EXPECT_TRUE(Target(UIID::MyGuidePanel, "m_BgObj").activeInHierarchy());
    EXPECT_EQ(TextOf(UIID::MyGuidePanel, "m_TxtContent"), "Tap here to open your play wallet.");
}

TEST_F(GuideTest, TheWithdrawGuideEndsAtThePanelThatIsNotThere) {
    Boot(R"({"AbRewardType": 0})");
    UIMgr::S()->OpenPanel(UIID::DailyCheckInPanel);
    // Cleared after the check-in popup has opened, so that the guide's start is the only event
    // left to compare.
    Testing::ClearJournal();
    MyGuideMgr::S()->StartDarwGuide();
    EXPECT_EQ(Testing::ReportedEvents(), std::vector<std::string>{"Withdraw_guide"});
    ExpectError("引导按钮为空21");
    Do("until MyGuidePanel\n tap GamingPanel m_PaypalBtn\n until-closed MyGuidePanel 1");
    // Only GamingPanel may be left. The check-in popup must be gone as well, though the test never
    // closes it.
    Do("tap PaypalPanel m_BtnClose\n expect /panels == [\"GamingPanel\"]");
}

TEST_F(GuideTest, TheHandStaysOnTheScreenAndTheBubblesTailPointsAtTheTarget) {
    Boot();
    // The three targets lie in different parts of the screen, so the hand and the bubble have to
    // adapt to each.
    for (const char* path : {"bg/Settings", "bg/Top/P", "bg/Bottom/Bg/TaskBtn"}) {
        SCOPED_TRACE(path);
        Node& button = *MyGuidePanel::FindTransformInPanel("GamingPanel", path);
        UIMgr::S()->OpenTopPanel(UIID::MyGuidePanel, nullptr, {GuideStep::kWalletPage, button.GetComponent<Button>()});
        RunSeconds(1);
        const Node& finger = Target(UIID::MyGuidePanel, "View/Hand/Finger");
        for (const Vec2 corner : {finger.rect().min(), finger.rect().max()}) {
            const Vec2 point = LocalToScreen(finger, corner);
            EXPECT_TRUE(Screen::rect().Contains(point)) << point.x << ", " << point.y;
        }
        const Node& tail = Target(UIID::MyGuidePanel, "Talk/TailMirror/Point");
        const float tailX = LocalToScreen(tail, tail.rect().center()).x;
        const float left = LocalToScreen(button, button.rect().min()).x;
        const float right = LocalToScreen(button, button.rect().max()).x;
        // Only the horizontal position counts: the middle of the tail must fall between the left
        // and right edges of the button.
        EXPECT_TRUE(left <= tailX && tailX <= right) << tailX << " is not over " << left << " to " << right;
        UIMgr::S()->ClosePanelAsUIID(UIID::MyGuidePanel);
        RunSeconds(1);
    }
}

TEST_F(GuideTest, RoundHolesShrinkOntoTheirTargets) {
    Boot();
    Node& canvas = UIMgr::S()->FindPanel(UIID::GamingPanel)->node();
    // A plain image behind the black mask, so that a hole shows as bright and the rest as dark.
    Build(R"({"anchor": "stretch", "margin": 0, "components": {"Image": {}}})", &canvas);
    Node& target = Build(R"({"size": [120, 160], "position": [-200, 0]})", &canvas);
    Node& mask = Build(R"({"anchor": "stretch", "margin": 0, "components": {
        "Image": {"color": "#000000"}, "CircleShaderControl": {}}})",
                       &canvas);
    mask.GetComponent<CircleShaderControl>()->InitTwoTarget(target, {200, 0});
    const auto isDark = [&](float x, float y) { return PixelAt(LocalToScreen(mask, {x, y})).r < 128; };
    // At the start the holes are still wide enough to bare the middle, 200 units from either
    // centre.
    EXPECT_FALSE(isDark(0, 0));
    RunSeconds(0.6);
    // The target is 160 high, so its edge is 80 from its centre; a bright point at 90 shows that
    // the hole clears it. The second hole is tested at the same distance, to the right of its
    // centre at 200.
    EXPECT_FALSE(isDark(-200, 90));
    EXPECT_FALSE(isDark(290, 0));
    EXPECT_TRUE(isDark(0, 0));
    // This point is 90 across and 90 up from the target's centre, about 127 away. A square hole
    // reaching 90 would bare it, but a round one with a radius near 100 leaves it dark.
    EXPECT_TRUE(isDark(-110, 90));
}

}  // namespace
}  // namespace Tallowin::Game
