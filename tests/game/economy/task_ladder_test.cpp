#include <gtest/gtest.h>

#include "game/economy/tables/task_table.h"
#include "support/game/panel_lines.h"
#include "support/resources/table_text.h"

// A task row of a ladder longer than the shipped one: the row never shows more than the fifth level.
namespace Tallowin::Game {
namespace {

using TaskLadderTest = Testing::PanelLinesTest;

TEST_F(TaskLadderTest, ARowPastTheFifthLevelOfALongerLadderShowsTheFifth) {
    Boot(R"({"taskData": {"TaskRewardsList": [{"id": 3, "level": 6, "count": 9}]}})");
    TDTaskTable::Parse(Testing::TableText("Id,Title,AchieveCount,RewardName,RewardCount",
                                          {"1,Task_Title_01,1|2|3|5|8,1,2000|3000|5000|8000|12000",
                                           "2,Task_Title_02,3|6|10|15|25,1,500|800|1200|2000|3000",
                                           "3,Task_Title_03,2|4|6|8|11|13|17,1,120|240|360|480|650|770|890"}));
    Do("tap GamingPanel m_TaskBtn\n until TaskPanel");

    // Level 6 of 7 is not the last: the row shows level 5's goal and reward, and the way back to the game.
    const std::string row = "Frame/Content/List/content/Task3";
    ExpectLines("TaskPanel", {{row + "/Label", "Use a special ball\n11 times"},
                              {row + "/Reward", "650"},
                              {row + "/Bar/Label", "9/11"},
                              Shown(row + "/Bar/Fill").WithFill(9.0 / 11),
                              Shown(row + "/Go"),
                              Hidden(row + "/Done")});
}

}  // namespace
}  // namespace Tallowin::Game
