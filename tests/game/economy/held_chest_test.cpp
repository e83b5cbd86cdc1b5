#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "engine/ui/screen_space.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/prize_cup/long_press_button.h"
#include "game/economy/prize_cup/prize_cup_mgr.h"
#include "game/uiid.h"
#include "support/game/panel_lines.h"
#include "ui/panels/registry/ui_data_table.h"

namespace Tallowin::Game {
namespace {

class HeldChestTest : public Testing::PanelLinesTest {};

// The chest on the player's row is drawn pressed in while the finger is on it, and springs back out when it
// lifts, whether it was tapped or held long enough for its tip.
TEST_F(HeldChestTest, TheChestSpringsBackWhenTheFingerLifts) {
    Boot();
    UIDataTable::AddPanelData(UIID::PrizeCupPanel, nullptr, "PrizeCupPanel/PrizeCupPanel");
    PlayerInfoMgr::data()->InitUserCupData();
    PrizeCupMgr::S()->ShowPrizeCupPanelWithMatch();
    Do("wait 3.2");
    // The first three have a chest.
    PrizeCupMgr::S()->AddPrizeCup(20);
    Do("wait 2");
    const Engine::Node& node = Target(UIID::PrizeCupPanel, "Own/Chest");
    const LongPressButton& chest = *node.GetComponent<LongPressButton>();
    const Vec2 centre = ScreenCenter(node);
    for (const double held : {0.1, 0.8}) {
        SCOPED_TRACE(held);
        Input::PostPointerDown(centre);
        Do("wait " + std::to_string(held));
        EXPECT_TRUE(chest.isPressed());
        Input::PostPointerUp(centre);
        Do("wait 0.05");
        EXPECT_FALSE(chest.isPressed());
    }
    Do("expect /toast has \"first three\"");
}

}  // namespace
}  // namespace Tallowin::Game
