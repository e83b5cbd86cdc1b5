#include <gtest/gtest.h>

#include "game/economy/tables/task_table.h"
#include "support/game/panel_lines.h"
#include "support/resources/table_text.h"

// Task rows at the ends of their ladders: the row never shows more than the fifth level, and a ladder climbed to its
// top is done.
namespace Tallowin::Game {
namespace {

using TaskLadderTest = Testing::PanelLinesTest;

TEST_F(TaskLadderTest, ARowPastTheFifthLevelOfALongerLadderShowsTheFifth) {
    Boot(R"({"taskData": {"TaskRewardsList": [{"id": 1, "level": 5, "count": 3}, {"id": 2, "level": 1, "count": 7},
                                              {"id": 3, "level": 6, "count": 9}]}})");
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

    // Five levels of five claimed: the row keeps the last level's goal and reward, and is done.
    const std::string done = "Frame/Content/List/content/Task1";
    ExpectLines("TaskPanel", {{done + "/Label", "Make a 2048 ball\nGoal: 8"},
                              {done + "/Reward", "12000"},
                              {done + "/Bar/Label", "3/8"},
                              Shown(done + "/Bar/Fill").WithFill(3.0 / 8),
                              Shown(done + "/Done"),
                              Hidden(done + "/Go"),
                              Hidden(done + "/Get")});
    // The second level reached and not yet claimed.
    const std::string ready = "Frame/Content/List/content/Task2";
    ExpectLines("TaskPanel", {{ready + "/Label", "Spin the wheel\n6 times"},
                              {ready + "/Reward", "800"},
                              {ready + "/Bar/Label", "7/6"},
                              Shown(ready + "/Get").Playing("Pulse"),
                              Hidden(ready + "/Go"),
                              Hidden(ready + "/Done")});
}

}  // namespace
}  // namespace Tallowin::Game
