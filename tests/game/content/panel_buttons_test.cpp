/*
 * Opens the popups of the shared list that close by a button, taps that button through the game
 * script and requires the panel to be gone. Where closing one leads to another panel, that one is
 * awaited and closed as well, so that the next popup starts from the plain game screen.
 */
#include <string>

#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/uiid.h"
#include "support/game/game_popups.h"
#include "support/game/game_test.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

class PanelButtonsTest : public Testing::GameTest {
protected:
    static bool IsOpen(UIID id) { return UIMgr::S()->HasPanelActiveInScene(id); }
};

TEST_F(PanelButtonsTest, EveryCloseButtonClosesItsPanel) {
    Boot(R"({"UseAnyBallCount": 0})");
    for (const Testing::GamePopup& closing : Testing::GamePopups()) {
        if (!closing.closesByButton) continue;
        const std::string name(EnumName(closing.id));
        SCOPED_TRACE(name);
        UIMgr::S()->OpenPanel(closing.id, closing.args);
        // Long enough for the close buttons that appear late.
        Do("until " + name + "\n wait 2.5\n tap " + name + " m_BtnClose\n until-closed " + name);
        EXPECT_FALSE(IsOpen(closing.id));
        if (closing.closeLeadsTo) {
            Do("until " + std::string(EnumName(*closing.closeLeadsTo)));
            UIMgr::S()->ClosePanelAsUIID(*closing.closeLeadsTo);
            Do("until-closed " + std::string(EnumName(*closing.closeLeadsTo)));
        }
    }
    // A panel that any turn of the loop left behind would be listed here beside GamingPanel.
    EXPECT_EQ(Do("state")["panels"].Dump(), R"(["GamingPanel"])");
}

}  // namespace
}  // namespace Tallowin::Game
