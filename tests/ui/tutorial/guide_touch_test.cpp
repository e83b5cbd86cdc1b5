/*
 * Plays guides against simulated touches and checks what a player can still tap while a pause, a
 * highlight or the pointing hand is up. The fixture adds a guide of three steps and a restart that
 * keeps only saved data, so that resuming can be tested. The middle tests take a step's trigger or
 * target away and expect the input lock to go with it. The last ones open the hand, mask and words
 * panels directly and check how they react to their arguments.
 */
#include "core/persistence/data_record.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/screen_space.h"
#include "platform/preferences.h"
#include "support/ui/tutorial_test.h"
#include "ui/tutorial/guides/guide_mgr.h"
#include "ui/tutorial/panels/guide_highlight_mask.h"

namespace Dorvi {
namespace {

using testing::ElementsAre;

class GuideTouchTest : public Testing::TutorialTest {
protected:
    /// A pause, then a forced tap on Play, which opens the shop and is a key frame, then a tap on Buy.
    void StartThreeSteps() {
        Start({"1 TopPanelTrigger:Home - 0 -"},
              {"11 1 EmptyTrigger EventPauseCommand;DelayCommand:2 - 0 0",
               "12 1 UINodeVisibleTrigger:#0 HighlightUICommand:#0;GuideHandCommand:#0;ButtonHackCommand:#0 "
               "UINodeFinder:Home,Play 11 1",
               "13 1 TopPanelTrigger:Shop HighlightUICommand:#0;GuideHandCommand:#0,true,0|-30|0;ButtonCommand:#0 "
               "UINodeFinder:Shop,Buy 12 0"});
        RunFrames(3);
    }

    /// Leaves nothing but what has reached the disk.
    void Restart() {
        // The guide manager and the panels go first, and a frame passes so that they are really
        // gone. Only then are the preferences unloaded and the record read again, so nothing in
        // memory can stand in for saved progress.
        GuideMgr::S()->node().Destroy();
        ui().DestroyAllPanel();
        RunFrames();
        Platform::Preferences::Unload();
        DataRecord::S()->Init();
        // Starting again registers the commands a second time, which would otherwise show up as
        // unexpected warnings.
        m_Log.Allow("Already Add Creator");
        m_Reports.clear();
        OpenHome();
    }

    /// Touches the target whether or not it could be tapped.
    void Touch(UIKey panel, std::string_view target) {
        Tap(Target(panel, target));
        RunFrames(3);
    }

    static Vec2 Hand() { return ScreenCenter(Target(EngineUI::GuideHandPanel, "m_HandImage")); }
};

TEST_F(GuideTouchTest, ThreeStepsRunThroughTouchesAndResumeAfterARestart) {
    StartThreeSteps();
    Touch(kHome, "Play");
    // The first step still pauses input, so the touch on Play is lost.
    EXPECT_EQ(m_Clicks, "");

    // The limit of 3 seconds leaves room for the delay of 2 in the first step.
    ASSERT_TRUE(UntilOpen(EngineUI::GuideHandPanel, 3));
    const Vec2 play = ScreenCenter(Target(kHome, "Play"));
    const Vec2 other = ScreenCenter(Target(kHome, "Other"));
    EXPECT_LT((Hand() - play).length(), 16);
    Touch(kHome, "Other");
    // Neither a drag that ends on Play nor one that begins there may count as a tap on it.
    Drag(other, play);
    Drag(play, other);
    EXPECT_EQ(m_Clicks, "");
    Touch(kHome, "Play");
    EXPECT_EQ(m_Clicks, "Play;");
    EXPECT_THAT(m_Reports, ElementsAre("Start_11", "Finish_11", "Start_12", "Finish_12", "Start_13"));
    // Highlighting must leave no Canvas behind on the target once the step is over.
    EXPECT_FALSE(Target(kHome, "Play").GetComponent<Canvas>());

    Restart();
    StartThreeSteps();
    // Step 12 was a key frame, so the guide resumes at 13, which waits for the shop. This touch on
    // Play is an ordinary one that opens it.
    Touch(kHome, "Play");
    EXPECT_THAT(PanelNames(), ElementsAre("Home", "Shop", "HighlightMaskPanel", "GuideHandPanel"));
    EXPECT_FALSE(CanTap(kHome, "Other"));
    Tap(kShop, "Buy");
    RunFrames(2);
    EXPECT_THAT(m_Reports, ElementsAre("Start_13", "Finish_13"));
    // Restart does not clear the clicks, so the first Play still comes from the run before.
    EXPECT_EQ(m_Clicks, "Play;Play;Buy;");
    EXPECT_THAT(PanelNames(), ElementsAre("Home", "Shop"));

    Restart();
    StartThreeSteps();
    Touch(kHome, "Play");
    // The guide finished in the second run, so the third reports nothing even with the shop open.
    EXPECT_TRUE(m_Reports.empty());
}

TEST_F(GuideTouchTest, AStepWhoseTriggerLapsesUndoesItselfAndComesBack) {
    Start({"1 EmptyTrigger - 0 -"},
          {"11 1 TopPanelTrigger:Home HighlightUICommand:#0,false;GuideHandCommand:#0,false;DelayCommand:2 "
           "UINodeFinder:Home,Other 0 0",
           "12 1 EmptyTrigger DelayCommand:99 - 0 0"});
    RunSeconds(1);
    // Opening the shop takes Home off the top halfway through the delay of 2, and step 11 loses
    // its trigger.
    ui().OpenTopPanel(kShop);
    RunFrames(2);
    // Neither this event nor the 3 seconds after it may finish the step that was undone; the only
    // new report is the start of step 12.
    EventSystem::S()->Send(EngineEventID::OnWorldHandBeClick);
    RunSeconds(3);
    EXPECT_THAT(PanelNames(), ElementsAre("Home", "Shop"));
    EXPECT_THAT(m_Reports, ElementsAre("Start_11", "Start_12"));

    ui().ClosePanelAsUIID(kShop);
    // Step 11 begins afresh with its full delay of 2, so 2.2 seconds are just enough.
    RunSeconds(2.2);
    EXPECT_THAT(m_Reports, ElementsAre("Start_11", "Start_12", "Start_11", "Finish_11"));
    EXPECT_THAT(PanelNames(), ElementsAre("Home", "HighlightMaskPanel", "GuideHandPanel")) << "kept for the next step";
}

TEST_F(GuideTouchTest, AVanishedTargetNeverLeavesInputLocked) {
    Start({"1 EmptyTrigger - 0 -"},
          {"11 1 EmptyTrigger HighlightUICommand:#0;GuideHandCommand:#0;ButtonHackCommand:#0;ButtonHackCommand "
           "UINodeFinder:Home,Play 0 0"});
    Node& play = Target(kHome, "Play");
    for (const bool isThere : {true, false, true}) {
        play.SetActive(isThere);
        RunFrames(3);
        // Other can be tapped exactly when the target is absent, so the lock must lift with the
        // target and return with it.
        EXPECT_NE(CanTap(kHome, "Other"), isThere);
        EXPECT_EQ(IsShown(EngineUI::GuideHandPanel, "m_HandImage"), isThere);
    }
    // Destroying the target is the harder case, as the commands can no longer reach the node they
    // were given.
    play.Destroy();
    RunFrames(3);
    EXPECT_TRUE(CanTap(kHome, "Other"));
}

TEST_F(GuideTouchTest, AnInvisibleTouchAreaCanBeATarget) {
    // The area has only a RaycastArea and no picture, yet it must serve as a target for the hand
    // and the tap.
    Node& area =
        Build(R"({"name": "Area", "position": [0, 400], "size": [200, 100], "components": {"RaycastArea": {}}})",
              &Panel(kHome).node());
    Start({"1 EmptyTrigger - 0 -"},
          {"11 1 EmptyTrigger GuideHandCommand:#0;ButtonHackCommand:#0 UINodeFinder:Home,Area 0 0"});
    RunFrames(3);
    EXPECT_FALSE(CanTap(kHome, "Other"));
    EXPECT_TRUE(IsShown(EngineUI::GuideHandPanel, "m_HandImage"));
    Tap(area);
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideTouchTest, TwoStepsInARowHighlightTheSameNode) {
    // The text lacks the step's id in front and its last two columns behind; the second step fills
    // in 11 there to wait for the first.
    const std::string step = " 1 EmptyTrigger HighlightUICommand:#0;ButtonCommand:#0 UINodeFinder:Home,Other ";
    Start({"1 EmptyTrigger - 0 -"}, {"11" + step + "0 0", "12" + step + "11 0"});
    for (int tap = 0; tap < 2; ++tap) {
        RunFrames(3);
        EXPECT_FALSE(GuideMgr::IsGuideFinish(1));
        // In the second round this shows that the end of step 11 did not take away the highlight
        // step 12 needs on the same node.
        EXPECT_FALSE(CanTap(kHome, "Play"));
        Tap(kHome, "Other");
    }
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
}

TEST_F(GuideTouchTest, TheHandFindsATargetAtTheOriginAndABareHandTakesATapAnywhere) {
    Node& origin = Node::Create("Origin");
    Open(EngineUI::GuideHandPanel, {&origin});
    EXPECT_LT(Target(EngineUI::GuideHandPanel, "m_HandImage").position().xy().length(), 0.2f);

    Start({"1 EmptyTrigger - 0 -"}, {"11 1 EmptyTrigger GuideHandCommand:#0 UINodeFinder:Home,Play 0 0"});
    RunFrames();
    Touch(kHome, "Other");
    // The hand points at Play, so a touch elsewhere does not finish the step.
    EXPECT_FALSE(GuideMgr::IsGuideFinish(1));
    // Opened again without arguments, the hand has no target, and the same touch on Other now
    // finishes the step.
    ui().OpenTopPanel(EngineUI::GuideHandPanel);
    RunFrames();
    Touch(kHome, "Other");
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
    // Only one of the two touches arrives at the button.
    EXPECT_EQ(m_Clicks, "Other;");
}

TEST_F(GuideTouchTest, TheMaskCatchesTouchesWhateverHappensAndShowsItsTargetThroughAHole) {
    constexpr int kMask = 7;
    UIDataTable::AddPanelData(kMask, nullptr, "GuideMaskPanel");
    auto& mask = *Open(kMask).node().GetComponent<GuideHighlightMask>();
    ui().SetTopPanelHideMask(PanelHideMask::UnInteractive);
    RunFrames(2);
    // The mask has to catch touches even though panels below the top one were just made
    // non-interactive.
    EXPECT_TRUE(PointerRouter::IsOverUI({10, 10}));

    Node& list = Build(R"({"position": [0, 300], "size": [600, 100], "layer": 5, "components": {"ScrollRect": {}},
        "children": [{"name": "Row", "size": [200, 200], "components": {"RawImage": {}}}]})",
                       &Panel(kHome).node());
    Node& row = list.child(0);
    // The row's plain image is bright, so a high red value means that the mask does not darken
    // this point.
    const auto isClear = [&](Vec2 offset) { return PixelAt(ScreenCenter(row) + offset).r > 200; };
    mask.SetTarget(&row);
    RunFrames();
    EXPECT_TRUE(isClear({90, 40}));
    // The row reaches 100 above its centre but the scroll view only 50, so a point at 80 lies on
    // the row and is still covered.
    EXPECT_FALSE(isClear({0, 80})) << "outside the scroll view";

    // The row keeps its place on screen but leaves the scroll view. Setting the target again lets
    // the hole grow past the old clipping.
    row.SetParent(list.parent(), Node::Keep::World);
    mask.SetTarget(&row);
    mask.SetShape(GuideHighlightMask::Shape::Circle);
    RunFrames();
    EXPECT_TRUE(isClear({0, 80}));
    // This corner is about 120 from the centre. It lies within the square row but outside the
    // circle, while the point at 80 is inside.
    EXPECT_FALSE(isClear({85, 85}));
}

TEST_F(GuideTouchTest, TheBubbleFollowsItsArguments) {
    constexpr int kWords = 7;
    UIDataTable::AddPanelData(kWords, nullptr, "GuideWordsPanel");
    struct Case {
        Args args;
        float height;
        bool isDark;
        bool isBlocking;
    };
    // Top gives 300, Mid 0, and an unknown or absent place -485. A place without a third argument
    // brings no mask; "true" brings a mask that blocks touches, unless a fourth "false" lets them
    // through. With no place given, the bubble is dark and blocking.
    const Case cases[] = {{{"Guide_1", "Top"}, 300, false, false},
                          {{"Guide_1", "Mid", "true", "false"}, 0, true, false},
                          {{"Guide_1", "Odd", "true"}, -485, true, true},
                          {{"Guide_1"}, -485, true, true},
                          {{}, -485, true, true}};
    for (const Case& c : cases) {
        Open(kWords, c.args);
        const Node& bubble = Target(kWords, "m_TranTalk");
        // The bubble opens small and must have grown to its exact full size 0.3 seconds later.
        EXPECT_LT(bubble.localScale().x, 0.5f);
        RunSeconds(0.3);
        EXPECT_EQ(bubble.localScale().x, 1);
        EXPECT_EQ(bubble.localPosition().y, c.height);
        EXPECT_EQ(IsShown(kWords, "m_Mask"), c.isDark);
        EXPECT_NE(CanTap(kHome, "Play"), c.isBlocking);
        EXPECT_THAT(TextOf(kWords, "m_TxtContent"), testing::HasSubstr("diamantes"));
    }
    // Five openings leave a single report.
    EXPECT_THAT(m_Reports, ElementsAre("1 finish"));
}

}  // namespace

}  // namespace Dorvi
