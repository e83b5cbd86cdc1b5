/*
 * Parses small tables written inline and checks lookups by id and by position within a cell. A
 * cell holds several values split by bars, and the accessors count them from zero. Past the last
 * value a task gives -1, a skin its last price and a withdrawal no value. Expected log messages
 * are declared before the call that causes them.
 */
#include <gtest/gtest.h>

#include "game/economy/tables/task_table.h"
#include "game/economy/tables/withdraw_tables.h"
#include "support/platform/platform_test.h"
#include "support/resources/table_text.h"

namespace Tallowin::Game {
namespace {

using Testing::TableText;
using GameTablesTest = Testing::PlatformTest;

TEST_F(GameTablesTest, ATaskGivesEachLevelItsTargetAndRewardAndMinusOneBeyond) {
    ExpectError("Invaild,  TDTaskTable Id already exists 2");
    // The third row repeats id 2: it is reported and dropped, so Task_2 keeps its values and the
    // count is 2.
    TDTaskTable::Parse(TableText("Id,Title,AchieveCount,RewardName,RewardCount,Extra",
                                 {"2,Task_2,10|20|30,7,40|50|60,x", "3,Task_3,4|8,7,15|25,x", "2,Task_9,1,7,1,x"}));
    EXPECT_EQ(TDTaskTable::count(), 2);
    const TDTask& task = *TDTaskTable::GetData(2);
    EXPECT_EQ(task.title, "Task_2");
    EXPECT_EQ(task.GetAchieveCount(1), 20);
    EXPECT_EQ(task.GetRewardCount(2), 60);
    EXPECT_EQ(TDTaskTable::dataList().back()->GetRewardCount(1), 25);

    ExpectError("id 2所在行配置错误");
    EXPECT_EQ(task.GetAchieveCount(3), -1);
    ExpectError("id 3所在行配置错误");
    // Task 3 lists only two rewards, so index 2 is already beyond its end, though it is valid for
    // task 2.
    EXPECT_EQ(TDTaskTable::GetData(3)->GetRewardCount(2), -1);
}

TEST_F(GameTablesTest, AGameHasOneSkinForEachPriceAndPastTheEndTheLastPrice) {
    TDSkinDiamondWithdrawTable::Parse(
        TableText("Id,GameIconPrefix,CostCount,SkinNamePrefix,SkinBigBg,SkinNormalButton,Unknown",
                  {"4,skin_4_,300|700|900,Skin_4_,backdrop,game_icon_4,x"}));
    const TDSkinDiamondWithdraw& game = *TDSkinDiamondWithdrawTable::GetData(4);
    EXPECT_EQ(game.GetSkinCount(), 3);
    EXPECT_EQ(game.GetNeedDiamondCount(0), "300");
    EXPECT_EQ(game.GetNeedDiamondCount(1), "700");
    // Index 5 is past the three prices and falls back to the last one.
    EXPECT_EQ(game.GetNeedDiamondCount(5), "900");
    EXPECT_EQ(game.gameIconPrefix, "skin_4_");
    EXPECT_EQ(game.skinNamePrefix, "Skin_4_");
    EXPECT_EQ(game.skinNormalButton, "game_icon_4");

    ExpectWarning("Can't find key 8 in TDSkinDiamondWithdraw");
    EXPECT_EQ(TDSkinDiamondWithdrawTable::GetData(8), nullptr);
}

TEST_F(GameTablesTest, ASpareWithdrawalTableGivesNoneForAMissingEntry) {
    TDDiamondWithdrawTable::Parse(TableText("Id,CostCount,GetCount", {"6,5|9|13,2|3"}));
    const TDDiamondWithdraw& row = *TDDiamondWithdrawTable::GetData(6);
    EXPECT_EQ(row.GetCostCount(2), "13");
    EXPECT_EQ(row.GetGetCount(1), "3");
    ExpectError("id 6所在行配置错误");
    // The two lists may differ in length: index 2 has a cost, 13, but no matching amount.
    EXPECT_EQ(row.GetGetCount(2), std::nullopt);
}

}  // namespace
}  // namespace Tallowin::Game
