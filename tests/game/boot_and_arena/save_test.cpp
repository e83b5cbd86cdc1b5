/*
 * Starts the game on prepared preferences and save data and checks what the load makes of them.
 * The tests built on SavedStocksTest write an encrypted save file with LayIn, announce the
 * warnings they expect and only then call Boot, which reads the file and logs them. A damaged
 * value is set back or dropped by itself while its neighbours are kept, and a member that cannot
 * be read also leaves a copy of the file aside.
 */
#include "core/persistence/save_cipher.h"
#include "core/persistence/serialize_helper.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/uiid.h"
#include "platform/files/file.h"
#include "platform/preferences.h"
#include "resources/settings/app_config.h"
#include "support/game/game_test.h"
#include "support/game/panel_lines.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

// One stored day, with what the next start makes of the rating mark and of the day itself.
struct DayMark {
    const char* name;
    /// The day that the last start counted, as the preferences keep it; empty for none.
    const char* startDate;
    // HasRate after the start, which is 1 before it: 1 means kept, 0 means cleared.
    int hasRate;
    /// What the preferences keep after the start.
    const char* kept = "03/01/2026";
};

class DailyParamsTest : public Testing::GameTest, public testing::WithParamInterface<DayMark> {};

// The clock stands at 03/01/2026. A day stored far ahead of it was written by a clock set far ahead.
TEST_P(DailyParamsTest, TheRatingMarkIsClearedByTheFirstStartOfADay) {
    Platform::Preferences::SetInt("HasRate", 1);
    // With an empty day the key is not written at all, as before the very first start.
    if (*GetParam().startDate) Platform::Preferences::SetString("Gameplay_StartDate", GetParam().startDate);
    // Only the day years ahead is warned about; 03/31/2026, 30 days ahead, is accepted.
    if (std::string_view(GetParam().name) == "FarAhead") ExpectWarning("03/01/2031 that the preferences hold");
    Boot();
    EXPECT_EQ(Platform::Preferences::GetInt("HasRate"), GetParam().hasRate);
    EXPECT_EQ(Platform::Preferences::GetString("Gameplay_StartDate"), GetParam().kept);
}

// A stored day before 03/01/2026 clears the mark and moves on to today. A day ahead does not count
// as a new day, so the mark stays. 03/31/2026 is then left as stored, but 03/01/2031 is put back
// to today, or no new day would be counted for five years.
INSTANTIATE_TEST_SUITE_P(, DailyParamsTest,
                         testing::Values(DayMark{"FirstStart", "", 0}, DayMark{"NextDay", "02/28/2026", 0},
                                         DayMark{"SameDay", "03/01/2026", 1},
                                         DayMark{"SetBackAMonth", "03/31/2026", 1, "03/31/2026"},
                                         DayMark{"FarAhead", "03/01/2031", 1}),
                         [](const auto& info) { return info.param.name; });

struct Balance {
    bool isEnglish;
    const char* shown;
};

class BalanceTest : public Testing::GameTest, public testing::WithParamInterface<Balance> {
protected:
    // Set in the constructor, so that the language is chosen before the test body boots the game.
    BalanceTest() { m_Options.isEnglish = GetParam().isEnglish; }
};

TEST_P(BalanceTest, TheHudShowsTwoDecimalsAfterTheSeparatorOfTheLanguage) {
    // Saved with one decimal, so the HUD has to add the second as well as choose the separator.
    Boot(R"({"PaypalCount": "12.5"})");
    EXPECT_EQ(TextOf(UIID::GamingPanel, "m_PaypalTex"), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(, BalanceTest, testing::Values(Balance{true, "12.50"}, Balance{false, "12,50"}),
                         [](const auto& info) { return info.param.isEnglish ? "English" : "Portuguese"; });

// Writes a save file before the start, so that Boot without arguments loads it from disk through
// the game's own decryption and checks.
class SavedStocksTest : public Testing::PanelLinesTest {
protected:
    /// Writes the save file as the game writes it, for the next start to read.
    static void LayIn(std::string_view save) {
        ASSERT_TRUE(Dorvi::AppConfig::S());  // Which holds the file's key.
        // As written, for what no JSON writer here would write.
        Platform::ReplaceFile(PlayerInfoMgr::dataFilePath(), Dorvi::SaveCipher::Current().Encrypt(save));
    }
};

TEST_F(SavedStocksTest, AStockBelowItsLeastStartsAgainFromItsFirstValueAndTheRestIsKept) {
    // Sound values stand among the damaged ones, such as UseSuckBallCount 4 and AchieveCount 3
    // beside GettedIndex -1, to show that a bad value does not take its neighbours or its whole
    // object with it.
    LayIn(R"({"passDay": 0, "DiamondCount": -100, "PaypalCount": "-1000000000.00", "ScoreCount": -5,
        "UseAnyBallCount": -3, "UseSuckBallCount": 4, "TreasureBoxCount": -1, "UseTurnCount": -2, "maxLevel": 0,
        "DailyCheckInCount": -1, "DailyChekInRedeemedCount": 2, "Merge2048Count": 6, "phoneList": [2, -1],
        "CashWithDrawData": {"TaskDay": 1, "GettedIndex": -1, "AchieveCount": 3},
        "OwedRewards": [{"type": 1, "count": "-50"}, {"type": 0, "count": "nan"}, {"type": 1, "count": "25"}]})");
    const char* const damaged[] = {"DiamondCount -100",
                                   "balance \"-1000000000.00\"",
                                   "ScoreCount -5",
                                   "UseAnyBallCount -3",
                                   "TreasureBoxCount -1",
                                   "UseTurnCount -2",
                                   "maxLevel 0",
                                   "DailyCheckInCount -1",
                                   "phoneList/1 -1",
                                   "CashWithDrawData/GettedIndex -1",
                                   "owed reward of \"-50\"",
                                   "owed reward of \"nan\""};
    for (const char* field : damaged) ExpectWarning(field);
    Boot();
    // The count must match exactly, so that a warning about a sound field fails the test too.
    EXPECT_EQ(m_Log.Count("The saved "), std::ssize(damaged));

    const GameData& save = *PlayerInfoMgr::data();
    EXPECT_EQ(save.PaypalCount, "0");
    // The stock is set back before the reward is paid: -100 becomes 0, and 0 + 25 gives 25. Paid
    // onto the damaged stock, the reward would leave -75.
    EXPECT_EQ(save.DiamondCount, 25);  // The one owed reward that holds a stock is paid.
    EXPECT_EQ(save.ScoreCount, 0);
    EXPECT_EQ(save.maxLevel, 1);
    EXPECT_EQ(save.DailyCheckInCount, 0);
    // Only the damaged entry becomes 0; the 2 before it stays in its place.
    EXPECT_THAT(std::vector(save.phoneList.begin(), save.phoneList.begin() + 2), testing::ElementsAre(2, 0));
    EXPECT_EQ(save.CashWithDrawData.GettedIndex, 0);
    EXPECT_EQ(save.CashWithDrawData.AchieveCount, 3);
    EXPECT_EQ(save.DailyChekInRedeemedCount, 2);
    EXPECT_EQ(save.Merge2048Count, 6);
    // The paid reward leaves the list as the refused ones do, so that the next start does not pay
    // it again.
    EXPECT_TRUE(save.OwedRewards.empty());
    // First values differ from stock to stock: the universal balls go back to 1, the spins to 10
    // and the boxes to 20. The 4 magnets are the saved number.
    ExpectLines("GamingPanel", {{"bg/Top/Diamond/Label", "25"},
                                {"bg/Tools/AnyBallBtn/Badge/Label", "1"},
                                {"bg/Tools/MagnetBtn/Badge/Label", "4"},
                                {"bg/Bottom/Bg/WheelBtn/Badge/Label", "10"},
                                {"bg/Bottom/Bg/GiftBoxBtn/Badge/Label", "20"}});
    EXPECT_EQ(TextOf(UIID::GamingPanel, "m_PaypalTex"), "0.00");
}

TEST_F(SavedStocksTest, TaskLevelsCupCountsGroupsAndBallsOutOfRangeStartAgainAndTheRestIsKept) {
    // Many of these values lie just past an end of their range, such as AbRewardType 4 where 3 is
    // the highest. A ball of level 4 is kept between two of levels 0 and 12, which are not.
    LayIn(R"({"passDay": 0, "maxLevel": 12, "AbRewardType": 4, "AbWithDrawType": -2, "HourWithDrawCount": "lots",
        "lstBall": [{"level": 0, "posVec": "0.5000,-3.0000,0.0000"}, {"level": 4, "posVec": "1.0000,-3.0000,0.0000"},
                    {"level": 12, "posVec": "1.5000,-3.0000,0.0000"}],
        "taskData": {"TaskRewardsList": [{"id": 1, "level": -1, "count": 3}, {"id": 2, "level": 5, "count": -5},
                                         {"id": 3, "level": 1, "count": 2}]},
        "userPrizeCupData": {"ID": 999, "prizeCupCount": -4, "currentAddVal": 2},
        "listVirtualUserDatas": [{"ID": 3, "prizeCupCount": 5, "initVal": -1, "maxCupCount": -2}]})");
    // Each warning tells what the field becomes.
    const char* const damaged[] = {"AbRewardType 4 is out of range and is set to -1",
                                   "AbWithDrawType -2 is out of range and is set to -1",
                                   "HourWithDrawCount \"lots\" is out of range and is set to none",
                                   "maxLevel 12 is out of range and is set to 1",
                                   "ball of level 0 at \"0.5000,-3.0000,0.0000\" is out of range and is dropped",
                                   "ball of level 12 at \"1.5000,-3.0000,0.0000\" is out of range and is dropped",
                                   "task 1 level -1 is out of range and is set to 0",
                                   "task 2 count -5 is out of range and is set to 0",
                                   "userPrizeCupData/prizeCupCount -4 is out of range and is set to 0",
                                   "listVirtualUserDatas/0/initVal -1 is out of range and is set to 0",
                                   "listVirtualUserDatas/0/maxCupCount -2 is out of range and is set to 0"};
    for (const char* field : damaged) ExpectWarning(field);
    Boot();
    EXPECT_EQ(m_Log.Count("The saved "), std::ssize(damaged));

    const GameData& save = *PlayerInfoMgr::data();
    // A group set back to none is drawn anew as the game starts.
    EXPECT_THAT(save.AbRewardType, testing::AllOf(testing::Ge(-1), testing::Le(3)));
    // Either none or a group drawn at the start is accepted, since the draw is not fixed here.
    EXPECT_THAT(save.AbWithDrawType, testing::AllOf(testing::Ge(-1), testing::Le(1)));
    EXPECT_FALSE(save.HourWithDrawCount);
    EXPECT_EQ(save.maxLevel, 1);
    // Balls out of range are removed, not set to another level, so the middle one of the three
    // moves to index 0.
    ASSERT_EQ(save.lstBall.size(), 1u);
    EXPECT_EQ(save.lstBall[0].level, 4);

    TaskData tasks = save.taskData;
    // Level and count are checked separately: task 1 loses its level of -1 but keeps its count of
    // 3, and task 2 keeps level 5 while its count of -5 becomes 0.
    EXPECT_EQ(tasks.GetRecorder(1)->level, 0);
    EXPECT_EQ(tasks.GetRecorder(1)->count, 3);
    EXPECT_EQ(tasks.GetRecorder(2)->count, 0);
    // A count of 0 means complete, so setting a damaged count back also finishes the task.
    EXPECT_TRUE(tasks.GetRecorder(2)->isComplete());
    EXPECT_EQ(tasks.GetRecorder(2)->level, 5);
    EXPECT_EQ(tasks.GetRecorder(3)->level, 1);
    EXPECT_EQ(tasks.GetRecorder(3)->count, 2);

    ASSERT_TRUE(save.userPrizeCupData);
    EXPECT_EQ(save.userPrizeCupData->prizeCupCount, 0);
    EXPECT_EQ(save.userPrizeCupData->currentAddVal, 2);
    // Looked up by ID, so that the check does not depend on the entrant's place in the list after
    // the start.
    const auto virtualEntrant =
        std::ranges::find(save.listVirtualUserDatas, 3, [](const auto& entrant) { return entrant->ID; });
    ASSERT_NE(virtualEntrant, save.listVirtualUserDatas.end());
    EXPECT_EQ((*virtualEntrant)->prizeCupCount, 5);
    EXPECT_EQ((*virtualEntrant)->initVal, 0);
    EXPECT_EQ((*virtualEntrant)->maxCupCount, 0);
}

// The picture has 36 pieces, so a piece still to be drawn is one of 0 to 35; any other could never be found.
TEST_F(SavedStocksTest, PiecesOutsideThePictureAreDroppedFromTheEarlyDraws) {
    // -1 and 36 lie one step outside either end of the range, so both bounds are tested.
    LayIn(R"({"passDay": 0, "ClickPhoneCount": 0, "PhoneTenTiemsList": [-1, 36, 2, 99]})");
    Boot();
    EXPECT_EQ(PlayerInfoMgr::data()->PhoneTenTiemsList, std::vector{2});
}

// A member whose type or size does not fit its field, and what the load is to say and keep.
struct BadMember {
    const char* name;
    /// Laid in after the good members, over the one of the same key.
    const char* member;
    // Part of the warning: the path of the member within the save, then the reason.
    const char* warned;
    // DiamondCount after the load: 0 where that is the broken member, or the 40 laid in where
    // another one is.
    int diamonds = 0;
};

class BadMemberTest : public SavedStocksTest, public testing::WithParamInterface<BadMember> {};

TEST_P(BadMemberTest, OnlyTheMemberThatCannotBeReadStartsAfreshAndTheFileIsKeptAside) {
    LayIn(std::string(R"({"passDay": 0, "ScoreCount": 500, "DiamondCount": 40, "maxLevel": 3, "PaypalCount": "12.50",
        "lstBall": [{"level": 3, "posVec": "0.5000,-3.0000,0.0000", "rotVec": "0.0000,0.0000,0.0000"}],
        "OrderList": ["03/01/2026 09:00:00"], )") +
          GetParam().member + "}");
    // Two warnings belong to such a load, one for the member and one for the copy of the file.
    ExpectWarning(GetParam().warned);
    ExpectWarning("is kept as");
    Boot();
    const GameData& save = *PlayerInfoMgr::data();
    EXPECT_EQ(save.DiamondCount, GetParam().diamonds);
    EXPECT_EQ(save.ScoreCount, 500);
    EXPECT_EQ(save.maxLevel, 3);
    EXPECT_EQ(save.PaypalCount, "12.50");
    ASSERT_EQ(save.lstBall.size(), 1u);
    EXPECT_EQ(save.lstBall[0].level, 3);
    // The last entry is the sound order in both kinds of case, whether it stands alone or after an
    // entry that cannot be read.
    EXPECT_EQ(save.OrderList.back(), "03/01/2026 09:00:00");

    // Saving writes the main file again and must leave the damaged copy beside it, which still
    // holds what the load could not read.
    PlayerInfoMgr::Save();
    EXPECT_TRUE(std::filesystem::exists(PlayerInfoMgr::dataFilePath() + ".damaged"));
    EXPECT_TRUE(std::filesystem::exists(PlayerInfoMgr::dataFilePath()));
}

// 2147483648 is one more than a 32-bit int can hold. 1e400 is beyond the largest double, about
// 1.8e308, and is read as infinity. A bare NaN is not valid JSON, yet it costs only its own member
// and not the whole save. In the last case the path goes down to the entry, /OrderList/0.
INSTANTIATE_TEST_SUITE_P(
    , BadMemberTest,
    testing::Values(
        BadMember{"Fraction", R"("DiamondCount": 2.5)", "/DiamondCount: expected an integer"},
        BadMember{"Text", R"("DiamondCount": "100")", "/DiamondCount: expected an integer"},
        BadMember{"AboveInt", R"("DiamondCount": 2147483648)", "/DiamondCount: 2147483648 is out of range"},
        BadMember{"NotANumber", R"("DiamondCount": "NaN")", "/DiamondCount: expected an integer"},
        BadMember{"BeyondADouble", R"("DiamondCount": 1e400)", "/DiamondCount: expected an integer, found inf"},
        BadMember{"BareNaN", R"("DiamondCount": NaN)", "/DiamondCount: expected an integer, found nan"},
        BadMember{"Order", R"("OrderList": [{}, "03/01/2026 09:00:00"])", "/OrderList/0: expected a string", 40}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tallowin::Game
