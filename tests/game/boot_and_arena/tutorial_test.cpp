/*
 * Runs a short guide on the game's own panels and checks that isGuideActive in the settings turns
 * it on or off. StartTutorial boots the game, puts its own guide tables in place and then starts
 * the guide; the tables have to be there before StartGuide.
 */
#include "support/ui/tutorial_test.h"

#include "game/boot_and_arena/boot/game_mgr.h"
#include "support/game/game_test.h"
#include "support/sdk/journal_reader.h"
#include "ui/tutorial/guide_module.h"

namespace Tallowin::Game {
namespace {

class GameTutorialTest : public Testing::GameTest {
protected:
    /// A tap on the gift box, after which the settings open by themselves.
    void StartTutorial(std::string_view settings) {
        Boot("{}", settings);
        Testing::SetGuideTables({"1 TopPanelTrigger:GamingPanel - 0 -"},
                                {"11 1 EmptyTrigger HighlightUICommand:#0;GuideHandCommand:#0;ButtonCommand:#0 "
                                 "UINodeFinder:GamingPanel,bg/Bottom/Bg/GiftBoxBtn 0 0",
                                 "12 1 EmptyTrigger OpenPanelCommand:Tallowin.Game.UIID,SettingPanel - 11 0"});
        GameMgr::S()->StartGuide();
        Do("wait 0.5");
    }
};

TEST_F(GameTutorialTest, RunsOnTheGamesOwnPanelsAndReportsItsSteps) {
    StartTutorial(R"({"AppConfig": {"isGuideActive": true}})");
    Do("until HighlightMaskPanel\ntap GamingPanel m_GiftBoxBtn\nuntil SettingPanel");
    EXPECT_TRUE(GuideModule::GuideIsFinish());
    // Other events may be in the journal too, so only the start of the first step and the end of
    // the last are required.
    EXPECT_THAT(Testing::ReportedEvents(), testing::IsSupersetOf({"Guide:Start_11", "Guide:Finish_12"}));
}

TEST_F(GameTutorialTest, StaysOffWhenTheSettingsSaySo) {
    StartTutorial(R"({"AppConfig": {"isGuideActive": false}})");
    // The mask comes up with the first step when the guide runs, and StartTutorial has already
    // given it half a second.
    EXPECT_FALSE(UIMgr::S()->HasPanelActiveInScene(EngineUI::HighlightMaskPanel));
}

}  // namespace
}  // namespace Tallowin::Game
