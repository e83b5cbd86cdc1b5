/*
 * Feeds the tutorial system rows of config text and checks what a player would then see, hear or
 * finish. Triggers are either built directly with LoadTrigger and asked for isReady, or run inside
 * guides that Start takes as guide rows and step rows. Simulated time then passes, a tap or an
 * engine event may be sent, and the outcome is read from GuideMgr::IsGuideFinish, the open panels,
 * sorting orders and audio sources.
 */
#include <ostream>

#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/screen_space.h"
#include "support/ui/tutorial_test.h"
#include "ui/tutorial/config/guide_config_param_process.h"
#include "ui/tutorial/guides/guide_analytics.h"
#include "ui/tutorial/guides/guide_mgr.h"
#include "ui/tutorial/triggers/trigger.h"

namespace Dorvi {
namespace {

using GuideConfigParamProcess::LoadTrigger;

bool IsSounding() {
    return std::ranges::any_of(Scene::FindComponents<AudioSource>(), &AudioSource::isPlaying);
}

using TutorialMembers = Testing::TutorialTest;

// Home is on top of the hand and the mask in the first scene, and under the shop in the second, where its own node is
// also switched off.
TEST_F(TutorialMembers, TriggersAndFindersAreReadyWhereTheyLook) {
    struct Case {
        const char* trigger;
        const char* common;
        bool isReadyOverHome;
        bool isReadyUnderShop;
    };
    // Finders form a list split by semicolons, and #0 or #1 picks one by position: in
    // "UINodeFinder:Home;UINodeFinder:" the #1 picks the second, which names nothing and so is
    // ready in neither scene. Rows without a usable finder, such as "plain", expect false rather
    // than a failure.
    const Case cases[] = {
        {"TopPanelTrigger:Home", "", true, false},
        {"TopPanelTrigger:Shop", "", false, true},
        {"TopPanelTrigger:Nowhere", "", false, false},
        {"EmptyTrigger", "", true, true},
        {"UINodeVisibleTrigger:#0", "UINodeFinder:Home", true, true},
        {"UINodeVisibleTrigger:#0", "UINodeFinder:Home,Other", true, true},
        {"UINodeVisibleTrigger:#0", "UINodeFinder:Home,Play", false, false},
        {"UINodeVisibleTrigger:#0", "UINodeFinder:Home,Missing", false, false},
        {"UINodeVisibleTrigger:#0", "UINodeFinder:Shop,Buy", false, true},
        {"UINodeVisibleTrigger:#0", "UINodeFinder:Nowhere", false, false},
        {"UINodeVisibleTrigger:#1", "UINodeFinder:Home;UINodeFinder:", false, false},
        {"UINodeVisibleTrigger:#0", "plain", false, false},
        {"UINodeVisibleTrigger", "", false, false},
    };
    GuideMgr::S();
    ExpectWarning("UINodeFinder Init With Invalid Param.");
    // Each trigger is loaded once and asked in both scenes, so an answer kept from the first would
    // fail the second. The pointers stay valid because cases outlives this vector.
    std::vector<std::pair<const Case*, std::shared_ptr<ITrigger>>> triggers;
    for (const Case& c : cases) triggers.emplace_back(&c, LoadTrigger(c.trigger, c.common)[0]);

    Target(kHome, "Play").SetActive(false);
    ui().OpenTopPanel(EngineUI::HighlightMaskPanel);
    ui().OpenTopPanel(EngineUI::GuideHandPanel);
    RunFrames(2);
    for (const auto& [c, trigger] : triggers) EXPECT_EQ(trigger->isReady(), c->isReadyOverHome) << c->common;

    ui().DestroyAllPanel();
    RunFrames();
    OpenHome();
    // DestroyAllPanel threw away the earlier Home, so Play has to be switched off again in the new
    // one.
    Target(kHome, "Play").SetActive(false);
    Open(kShop);
    // The rows for Home and for Home,Other still expect true after this, unlike the one for Play,
    // which is switched off itself.
    Panel(kHome).node().SetActive(false);
    for (const auto& [c, trigger] : triggers) EXPECT_EQ(trigger->isReady(), c->isReadyUnderShop) << c->trigger;
}

// The event is sent before Start, while started and after Stop, yet one report is expected, from
// the middle one. Stop ends the listening but does not clear the readiness already reached, which
// belongs to this trigger and not to a new one made from the same text.
TEST_F(TutorialMembers, AnEventTriggerHearsOnlyWhileStartedAndThenStaysReady) {
    GuideMgr::S();
    const auto make = [] { return LoadTrigger("EventTrigger:Dorvi.EngineEventID,OnShare2Social", "")[0]; };
    const auto share = [] { EventSystem::S()->Send(EngineEventID::OnShare2Social); };
    std::vector<bool> reports;
    const auto trigger = make();
    share();
    trigger->Start([&](bool ready, ITrigger*) { reports.push_back(ready); });
    EXPECT_FALSE(trigger->isReady());
    share();
    trigger->Stop();
    share();
    EXPECT_TRUE(trigger->isReady());
    EXPECT_THAT(reports, testing::ElementsAre(true));
    EXPECT_FALSE(make()->isReady());
}

// The label carries the id of the step, not of its guide: guide 4 owns step 47, and the events end
// in 47. ElementsAre also pins their order and rules out extra events.
TEST_F(TutorialMembers, AStepReportsItsStartAndFinishUnderTheGuideEvent) {
    std::vector<std::string> events;
    GuideAnalytics::customEvent = [&](std::string_view name, std::string_view label) {
        events.push_back(fmt::format("{}:{}", name, label));
    };
    Start({"4 EmptyTrigger - 0 -"}, {"47 4 EmptyTrigger DelayCommand:1 - 0 0"});
    RunSeconds(1.1);
    EXPECT_THAT(events, testing::ElementsAre("Guide:Start_47", "Guide:Finish_47"));
}

/// The hand rests at its target moved by the offset, and bounces 15 up in a second, from its rest each time. Each step
/// ends when the hand is clicked, and the next one points elsewhere.
TEST_F(TutorialMembers, TheHandPointsWhereItsArgumentsSay) {
    struct Case {
        const char* target;
        Vec2 offset;
    };
    // The first three rows match the three steps below in order, and a step writes its offset with
    // bars: "40|25|0" is {40, 25} here. The null target is a hand that no step has aimed, measured
    // from its panel's own node.
    const Case cases[] = {{"Other", {0, 0}}, {"Play", {0, -30}}, {"Other", {40, 25}}, {nullptr, {0, -150}}};
    Start({"1 EmptyTrigger - 0 -"},
          {"11 1 EmptyTrigger GuideHandCommand:#0 UINodeFinder:Home,Other 0 0",
           "12 1 EmptyTrigger GuideHandCommand:#0,true,0|-30|0 UINodeFinder:Home,Play 11 0",
           "13 1 EmptyTrigger GuideHandCommand:#0,false,40|25|0 UINodeFinder:Home,Other 12 0"});
    for (const Case& c : cases) {
        const Node* target = c.target ? &Target(kHome, c.target) : nullptr;
        // The guide is finished after the third click, but its hand panel is still open. Closing
        // and reopening it gives the last case a fresh hand.
        if (!target) {
            EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
            EXPECT_TRUE(IsOpen(EngineUI::GuideHandPanel)) << "kept by the last step";
            ui().ClosePanelAsUIID(EngineUI::GuideHandPanel);
            RunFrames();
            ui().OpenTopPanel(EngineUI::GuideHandPanel);
        }
        ASSERT_TRUE(RunUntil([] { return IsOpen(EngineUI::GuideHandPanel); }, 1));
        EXPECT_EQ(IsShown(EngineUI::GuideHandPanel, "m_Button"), !target);
        if (!target) target = &Panel(EngineUI::GuideHandPanel).node();
        const Vec2 rest = LocalToScreen(*target, {}) + c.offset;
        const auto expectHandAt = [&](float lift) {
            const Vec2 hand = ScreenCenter(Target(EngineUI::GuideHandPanel, "m_HandImage"));
            EXPECT_LT((hand - rest - Vec2{0, lift}).length(), 0.6) << c.offset.y << " lifted " << lift;
        };
        // Frames last a sixtieth of a second and the lift grows evenly, so after one frame it is
        // 15 / 60 = 0.25. Half a second later it is 7.75, and after another 0.75 s it would be 19,
        // which wraps at 15 to 4. A hand that sank back instead of jumping to its rest would be at
        // 11.
        expectHandAt(0.25f);
        RunSeconds(0.5);
        expectHandAt(7.75f);
        RunSeconds(0.75);
        expectHandAt(4);
        EventSystem::S()->Send(EngineEventID::OnWorldHandBeClick);
        RunFrames();
    }
}

// The badge already has a Canvas, so the command has to borrow that one and restore its order. A
// highlight does not end a step by itself, so DelayCommand:1 is joined to it to do so.
TEST_F(TutorialMembers, AHighlightLiftsACanvasOfItsOwnAboveTheMaskAndPutsItBack) {
    Build(R"({"name": "Badge", "size": [100, 100], "components": {"Canvas": {}}})", &Panel(kHome).node());
    RunFrames();
    const Canvas& badge = *Target(kHome, "Badge").GetComponent<Canvas>();
    const int before = badge.sortingOrder();
    Start({"1 EmptyTrigger - 0 -"},
          {"11 1 EmptyTrigger HighlightUICommand:#0;DelayCommand:1 UINodeFinder:Home,Badge 0 0"});
    ASSERT_TRUE(UntilOpen(EngineUI::HighlightMaskPanel, 0.5));
    RunSeconds(0.5);
    EXPECT_EQ(badge.sortingOrder(),
              Panel(EngineUI::HighlightMaskPanel).node().GetComponent<Canvas>()->sortingOrder() + 1);
    RunSeconds(0.6);
    EXPECT_TRUE(GuideMgr::IsGuideFinish(1));
    EXPECT_FALSE(ui().FindPanel(EngineUI::HighlightMaskPanel));
    // Compares addresses, since the badge must keep the component it started with. It also guards
    // the next line, where a replaced component would leave the reference dangling.
    ASSERT_EQ(Target(kHome, "Badge").GetComponent<Canvas>(), &badge);
    EXPECT_EQ(badge.sortingOrder(), before);
}

enum class Poke { None, TapPlay, TapOther, ClickHand };

// The poke comes a frame after the guide starts, and seconds runs from the poke to the moment when
// isFinished and isSounding are read. An empty warning means none is expected, and an empty common
// goes into the step as "-".
struct CommandCase {
    const char* command;
    const char* common;
    Poke poke;
    double seconds;
    bool isFinished;
    bool isSounding;
    const char* warning;

    // GoogleTest finds this by argument-dependent lookup when it prints a parameter, and would
    // otherwise show the struct as raw bytes.
    friend void PrintTo(const CommandCase& c, std::ostream* os) { *os << c.command << " after " << c.seconds; }
};

class TutorialCommands : public Testing::TutorialTest, public testing::WithParamInterface<CommandCase> {};

TEST_P(TutorialCommands, FinishTheirStepAsTheirArgumentsSay) {
    const CommandCase& c = GetParam();
    if (*c.warning) ExpectWarning(c.warning);
    m_Log.Allow("No enumeration");
    Start({"1 EmptyTrigger - 0 -"},
          {fmt::format("11 1 EmptyTrigger {} {} 0 0", c.command, *c.common ? c.common : "-")});
    RunFrames();
    switch (c.poke) {
        case Poke::None: break;
        case Poke::TapPlay: Tap(Target(kHome, "Play")); break;
        case Poke::TapOther: Tap(Target(kHome, "Other")); break;
        case Poke::ClickHand: EventSystem::S()->Send(EngineEventID::OnWorldHandBeClick); break;
    }
    RunSeconds(c.seconds);
    EXPECT_EQ(GuideMgr::IsGuideFinish(1), c.isFinished);
    EXPECT_EQ(IsSounding(), c.isSounding);
}

// Some rows bracket a moment: DelayCommand:2 is unfinished at 1.9 s and finished at 2.05 s.
// PopRewardSou sounds at 1 s and is over by 2 s without finishing its step, but with "true" its
// end finishes the step, by 1.8 s. Joined to DelayCommand:0.5 it is silent at 0.6 s, so the end of
// a step cuts its sound off. Commands that warn of an invalid parameter leave their step
// unfinished, while OpenPanelCommand finishes even when it can't find its panel.
INSTANTIATE_TEST_SUITE_P(
    EachArgument, TutorialCommands,
    testing::Values(
        CommandCase{"DelayCommand:2", "", Poke::None, 1.9, false, false, ""},
        CommandCase{"DelayCommand:2", "", Poke::None, 2.05, true, false, ""},
        CommandCase{"DelayCommand:", "", Poke::None, 0.05, true, false, ""},
        CommandCase{"DelayCommand:0.5,9", "", Poke::None, 0.55, true, false, ""},
        CommandCase{"PlayAudioCommand:PopRewardSou", "", Poke::None, 1, false, true, ""},
        CommandCase{"PlayAudioCommand:PopRewardSou", "", Poke::None, 2, false, false, ""},
        CommandCase{"PlayAudioCommand:PopRewardSou,true", "", Poke::None, 1.3, false, true, ""},
        CommandCase{"PlayAudioCommand:PopRewardSou,true", "", Poke::None, 1.8, true, false, ""},
        CommandCase{"PlayAudioCommand:PopRewardSou;DelayCommand:0.5", "", Poke::None, 0.6, true, false, ""},
        CommandCase{"PlayAudioCommand:", "", Poke::None, 0.5, false, false,
                    "PlayAudioCommand Init With Invalid Param."},
        CommandCase{"OpenPanelCommand:Dorvi.EngineUI,Nowhere", "", Poke::None, 0.05, true, false, ""},
        CommandCase{"OpenPanelCommand:Dorvi.Nowhere,MaskPanel", "", Poke::None, 0.05, true, false, ""},
        CommandCase{"OpenPanelCommand", "", Poke::None, 0.05, true, false, ""},
        CommandCase{"ButtonCommand:#0", "UINodeFinder:Home,Play", Poke::TapPlay, 0.05, true, false, ""},
        CommandCase{"ButtonCommand:#0", "UINodeFinder:Home", Poke::TapPlay, 0.5, false, false, ""},
        CommandCase{"ButtonHackCommand:#0", "UINodeFinder:Home,Play", Poke::TapOther, 0.5, false, false, ""},
        CommandCase{"ButtonHackCommand:#0", "UINodeFinder:Home,Play", Poke::TapPlay, 0.05, true, false, ""},
        CommandCase{"GuideHandCommand:#0", "UINodeFinder:Home,Play", Poke::TapPlay, 0.5, false, false, ""},
        CommandCase{"GuideHandCommand:#0", "UINodeFinder:Home,Play", Poke::ClickHand, 0.05, true, false, ""},
        CommandCase{"GuideHandCommand:", "", Poke::ClickHand, 0.5, false, false,
                    "GuideHandCommand Init With Invalid Param."},
        CommandCase{"HighlightUICommand:", "", Poke::TapPlay, 0.5, false, false,
                    "HighlightUICommand Init With Invalid Param."},
        CommandCase{"HighlightUICommand:#0", "UINodeFinder:Home,Play", Poke::TapPlay, 0.5, false, false, ""},
        CommandCase{"EventPauseCommand", "", Poke::TapPlay, 3, false, false, ""},
        CommandCase{"MonoFuncCall:#0,Dorvi.AbstractPanel,ShowSelfPanel", "UINodeFinder:Home", Poke::None, 1, false,
                    false, ""}));

}  // namespace
}  // namespace Dorvi
