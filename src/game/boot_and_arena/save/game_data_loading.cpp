// How `GameData` is stored, repaired, and carried into a new day.

#include <algorithm>
#include <limits>
#include <numeric>
#include <optional>

#include <fmt/core.h>

#include "core/base/enum_name.h"
#include "core/base/log.h"
#include "core/time/time_extensions.h"
#include "game/boot_and_arena/arena/ball_info_table.h"
#include "game/boot_and_arena/save/game_data.h"
#include "game/define.h"
#include "game/economy/remote_config/ab_type.h"
#include "platform/json_record.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"

namespace Tallowin::Game {
namespace {

using Platform::DateTime;
namespace Clock = Platform::Clock;

// Stored without a time of day, so a date read back stands for its midnight and day differences
// count calendar days.
constexpr std::string_view kDatePattern = "yyyy-MM-dd";
/// Beyond this a stored day count is damage rather than history.
constexpr int kMostDays = 36500;

/// A stock, count, day or group of a record, and the least and most values that it can hold.
template <class Record>
struct Count {
    // Used in warnings only; the keys of the save file are spelled out in `MapJson`.
    std::string_view key;
    // A pointer to the member, so that one loop can check any `int` field of the record type.
    int Record::*field;
    int least = 0;
    int most = std::numeric_limits<int>::max();
};

/// The A/B groups, or -1 before they are drawn.
constexpr int kLastRewardGroup = static_cast<int>(ABType::abkeyF);
// Bounds are inclusive. A group added to either enum after these enumerators would be set back to
// -1 on load until its bound moves too.
constexpr int kLastWithdrawGroup = static_cast<int>(WithDrawABType::abkeyball);

// A row without bounds allows 0 up to the largest `int`, so only a negative value fails. A new
// count of the record is checked only once it has a row here. The upper end of `maxLevel` depends
// on the ball table and is left to `RepairArena`.
constexpr Count<GameData> kCounts[] = {
    {"playedDays", &GameData::playedDays},
    {"passDay", &GameData::passDay, -1},
    {"maxLevel", &GameData::maxLevel, 1},
    {"ScoreCount", &GameData::ScoreCount},
    {"Merge2048Count", &GameData::Merge2048Count},
    {"UseAnyBallCount", &GameData::UseAnyBallCount},
    {"UseSuckBallCount", &GameData::UseSuckBallCount},
    {"UseAnyOrSuckTotalCount", &GameData::UseAnyOrSuckTotalCount},
    {"DiamondCount", &GameData::DiamondCount},
    {"GetPaypalCount", &GameData::GetPaypalCount},
    {"WithdrawTargetCount", &GameData::WithdrawTargetCount},
    {"FirstMergeReward", &GameData::FirstMergeReward},
    {"cardRewardBsse", &GameData::cardRewardBsse},
    {"TreasureBoxCount", &GameData::TreasureBoxCount},
    {"UseTurnCount", &GameData::UseTurnCount},
    {"totalAdCount", &GameData::totalAdCount},
    {"IpuCount", &GameData::IpuCount, 1},
    {"GuaGuaADCount", &GameData::GuaGuaADCount},
    {"DailyWatchADCount", &GameData::DailyWatchADCount},
    {"DailyCheckInCount", &GameData::DailyCheckInCount},
    {"DailyChekInRedeemedCount", &GameData::DailyChekInRedeemedCount},
    {"progressPhone", &GameData::progressPhone},
    {"ClickPhoneCount", &GameData::ClickPhoneCount},
    {"WatchADGettingReward", &GameData::WatchADGettingReward},
    {"OrderAmount", &GameData::OrderAmount},
    {"IsGettedOrder", &GameData::IsGettedOrder},
    {"AbRewardType", &GameData::AbRewardType, -1, kLastRewardGroup},
    {"AbWithDrawType", &GameData::AbWithDrawType, -1, kLastWithdrawGroup},
    {"userLastRank", &GameData::userLastRank},
};

// These keys hold their full path, as `RepairCounts` is called for them without a `where`.
constexpr Count<CashWithDrawData> kDayCounts[] = {
    {"CashWithDrawData/TaskDay", &CashWithDrawData::TaskDay, -1},
    {"CashWithDrawData/GettedIndex", &CashWithDrawData::GettedIndex},
    {"CashWithDrawData/AchieveCount", &CashWithDrawData::AchieveCount},
    {"CashWithDrawData/GettingBigCount", &CashWithDrawData::GettingBigCount},
};

// Which task is meant comes from `where`: for the task with id 7 the warning names "task 7 level".
constexpr Count<TaskRecorder> kTaskCounts[] = {
    {"level", &TaskRecorder::level},
    {"count", &TaskRecorder::count},
};

// Serves the player's entry and the listed entrants alike; `where` tells them apart.
constexpr Count<PrizeCupData> kCupCounts[] = {
    {"prizeCupCount", &PrizeCupData::prizeCupCount},
    {"initVal", &PrizeCupData::initVal},
    {"currentAddVal", &PrizeCupData::currentAddVal},
    {"maxCupCount", &PrizeCupData::maxCupCount},
};

// Takes both values as text, so that it serves the counts and the balances kept as strings.
void Warn(std::string_view key, std::string_view saved, std::string_view first) {
    Log::w("The saved {0} {1} is out of range and is set to {2}", key, saved, first);
}

/// Sets each count that a save holds outside its range back to its value in a new record. `where` goes before the
/// keys in the warnings.
template <class Record, std::size_t N>
void RepairCounts(Record& record, const Record& fresh, const Count<Record> (&counts)[N], std::string_view where = {}) {
    for (const Count<Record>& count : counts) {
        int& value = record.*count.field;
        if (value >= count.least && value <= count.most) continue;
        // The warning comes before the assignment, which overwrites the damaged value that it
        // reports. A `DiamondCount` of -5 is logged as -5 and becomes 0.
        Warn(fmt::format("{}{}", where, count.key), std::to_string(value), std::to_string(fresh.*count.field));
        value = fresh.*count.field;
    }
}

/// A number of the save that must be finite and not negative.
bool IsStock(std::string_view text) {
    const std::optional<float> value = Platform::ParseFloat(text);
    // Text that yields no number fails, and so does NaN, for which the comparison is false.
    return value && *value >= 0;
}

}  // namespace

// Round brackets matter here: they make a list of that many zeros, where braces would make a list
// holding that one number. The second list is then filled with 0, 1, 2 and so on, so each place is
// waiting to be drawn once.
GameData::GameData() : phoneList(Define::DEFAULT_PICTURE_NUM), PhoneTenTiemsList(Define::DEFAULT_PICTURE_NUM) {
    std::iota(PhoneTenTiemsList.begin(), PhoneTenTiemsList.end(), 0);
}

// The first-start date stays empty here and is filled in by `OnDataLoadFinish`.
void GameData::InitWithEmptyData() {
    SetWithdrawTargetCount(WithdrawType::FiveHundred);
    HourPartyTime = Clock::Now().ToString();
}

// The order counts: the first-start date and the day of the last reset must be sound before
// `ResetDailyData` compares them, or a damaged day could hold back the reset.
void GameData::OnDataLoadFinish() {
    // An empty date belongs to a new record and is no damage, so it is filled before `Repair`
    // would warn about it.
    if (strFirstStartTime.empty()) strFirstStartTime = Clock::Now().ToString(kDatePattern);
    Repair();
    // Besides adding the missing tasks, this marks the record as changed. `Repair` and
    // `ResetDailyData` write fields directly, without `Store`, and rely on that mark to be saved.
    taskData.InitAll();
    ResetDailyData();
    ResetDailyParams();
}

// Renaming a key here cuts old saves off from its value, and a field that is not named is not
// stored. `cupState` is left out because `InitUserCupData` works it out again.
void GameData::MapJson(Platform::JsonFields& fields) {
    fields("playedDays", playedDays)("maxLevel", maxLevel)("lastPlayTimeString", lastPlayTimeString);
    fields("lstBall", lstBall)("taskData", taskData)("volumeFlag", volumeFlag)("ScoreCount", ScoreCount);
    fields("DiamondCount", DiamondCount)("PaypalCount", PaypalCount)("IpuCount", IpuCount);
    fields("WithdrawTargetCount", WithdrawTargetCount)("FirstMergeReward", FirstMergeReward);
    fields("UseAnyBallCount", UseAnyBallCount)("UseSuckBallCount", UseSuckBallCount);
    fields("UseAnyOrSuckTotalCount", UseAnyOrSuckTotalCount)("TreasureBoxCount", TreasureBoxCount);
    fields("UseTurnCount", UseTurnCount)("passDay", passDay)("strFirstStartTime", strFirstStartTime);
    fields("cardRewardBsse", cardRewardBsse)("Merge2048Count", Merge2048Count)("getOrderTime", getOrderTime);
    fields("GetPaypalCount", GetPaypalCount)("AbRewardType", AbRewardType)("AbWithDrawType", AbWithDrawType);
    fields("progressPhone", progressPhone)("ClickPhoneCount", ClickPhoneCount)("phoneList", phoneList);
    fields("PhoneTenTiemsList", PhoneTenTiemsList)("DailyWatchADCount", DailyWatchADCount);
    fields("DailyCheckInCount", DailyCheckInCount)("DailyChekInRedeemedCount", DailyChekInRedeemedCount);
    fields("totalAdCount", totalAdCount)("HourPartyTime", HourPartyTime)("WatchADGettingReward", WatchADGettingReward);
    fields("HourWithDrawCount", HourWithDrawCount)("OrderAmount", OrderAmount)("IsGettedOrder", IsGettedOrder);
    fields("UserSelectSkinIDList", UserSelectSkinIDList)("CashWithDrawData", CashWithDrawData);
    fields("GuaGuaADCount", GuaGuaADCount)("OrderList", OrderList)("OwedRewards", OwedRewards);
    // Loading gives the player's entry as two separate objects. Until `RetakePlayerEntry` joins
    // them, cups added to one do not show in the other.
    fields("userPrizeCupData", userPrizeCupData)("listVirtualUserDatas", listVirtualUserDatas);
    fields("m_CurPrizeCupEndTimeStamp", m_CurPrizeCupEndTimeStamp)("userLastRank", userLastRank);
    fields("m_IsGetRankPrize", m_IsGetRankPrize)("m_IsStart", m_IsStart);
}

int GameData::GetPassDay() const {
    const DateTime now = Clock::Now();
    // An unreadable date counts as today and gives 0. With a first start at 23:00, half past
    // midnight is already day 1, since 24.5 hours have passed since the stored midnight. A clock
    // set back before the first start can make the result negative.
    return (now - DateTime::Parse(strFirstStartTime).value_or(now).date()).days();
}

void GameData::SetGetOrderTime() {
    Store(getOrderTime, Clock::Now().ToString(kDatePattern));
}

// Works from the date outwards: first one that parses, then days that agree with it, then the
// counts and lists.
void GameData::Repair() {
    if (!DateTime::Parse(strFirstStartTime)) {
        Log::w("The saved first-start date \"{0}\" is unreadable and is set anew", strFirstStartTime);
        // Dated back by the days already counted, or no day would be new until the count was caught up with.
        passDay = std::clamp(passDay, -1, kMostDays);
        // With a `passDay` of 12 the first start is put 12 days back, so today is day 12 again and
        // tomorrow is the next new day. A `passDay` of -1 dates it today, which is then day 0 and
        // new.
        strFirstStartTime = Clock::Now().AddDays(-std::max(passDay, 0)).ToString(kDatePattern);
    }
    // Needs a date that parses, as `GetPassDay` would quietly take any other for today.
    RepairDays();
    RepairStocks();
    // `GetProgressPhone` throws for a place that is not in the list. A longer list is left as it
    // is.
    if (std::ssize(phoneList) < Define::DEFAULT_PICTURE_NUM) phoneList.resize(Define::DEFAULT_PICTURE_NUM);
    // Sorting, ranking and growth all follow these pointers without a check, so no null may stay.
    std::erase(listVirtualUserDatas, nullptr);
    // Keeps 0 to `DEFAULT_PICTURE_NUM` - 1, the places that the constructor deals out.
    std::erase_if(PhoneTenTiemsList, [](int place) { return place < 0 || place >= Define::DEFAULT_PICTURE_NUM; });
}

void GameData::RepairDays() {
    // A clock that was set far ahead for one start would otherwise hold back every new day until it came round.
    const int today = GetPassDay();
    const bool isDateDamaged = today < -CustomExtensions::kMostDaysBack || today > kMostDays;
    // With today as day 10, a `passDay` of 10 + `kMostDaysBack` is still accepted and one more is
    // damage. While the clock stands before the first start, today counts as 0 here.
    const bool isDayDamaged = passDay > std::max(today, 0) + CustomExtensions::kMostDaysBack || passDay > kMostDays;
    if (!isDateDamaged && !isDayDamaged) return;
    Log::w("The saved first-start date {0} and day {1} lie after today or too far back, and are dated today",
           strFirstStartTime, passDay);
    // Comes before `GetPassDay` is asked again below: a new date makes today 0, so a `passDay` of
    // 400 drops to 0. If only the day was damaged, the date stays, and on day 10 the 400 becomes
    // 10.
    if (isDateDamaged) strFirstStartTime = Clock::Now().ToString(kDatePattern);
    // Today counts as the day of the last reset, so the next day is the first new one.
    passDay = std::min(passDay, std::max(GetPassDay(), 0));
}

void GameData::RepairStocks() {
    // The field initialisers of a new record are the one source of the values to go back to.
    const GameData fresh;
    RepairCounts(*this, fresh, kCounts);
    RepairCounts(CashWithDrawData, fresh.CashWithDrawData, kDayCounts);
    // List elements have no member pointer, so they cannot be rows of `kCounts`.
    for (std::size_t place = 0; place < phoneList.size(); ++place) {
        if (phoneList[place] >= 0) continue;
        Warn(fmt::format("phoneList/{}", place), std::to_string(phoneList[place]), "0");
        phoneList[place] = 0;
    }
    if (!IsStock(PaypalCount)) {
        Warn("balance", fmt::format("\"{}\"", PaypalCount), fresh.PaypalCount);
        PaypalCount = fresh.PaypalCount;
    }
    // Having no amount is a valid state here, so a damaged one is removed rather than set to zero.
    if (HourWithDrawCount && !IsStock(*HourWithDrawCount)) {
        Warn("HourWithDrawCount", fmt::format("\"{}\"", *HourWithDrawCount), "none");
        HourWithDrawCount.reset();
    }
    RepairArena();
    // A level past the last of its ladder is a task done with, which a longer ladder may take up again.
    for (TaskRecorder& task : taskData.TaskRewardsList) {
        RepairCounts(task, TaskRecorder(), kTaskCounts, fmt::format("task {} ", task.id));
    }
    // The pointer is null when the save holds no entry for the player.
    if (userPrizeCupData) RepairCounts(*userPrizeCupData, PrizeCupData(), kCupCounts, "userPrizeCupData/");
    for (std::size_t place = 0; place < listVirtualUserDatas.size(); ++place) {
        // `Repair` removes the nulls only after this loop, so they are skipped here and the places
        // in the warnings match those in the file.
        if (!listVirtualUserDatas[place]) continue;
        RepairCounts(*listVirtualUserDatas[place], PrizeCupData(), kCupCounts,
                     fmt::format("listVirtualUserDatas/{}/", place));
    }
    // An owed reward whose amount is no stock would pay it all the same: it goes, and the rest stay owed.
    std::erase_if(OwedRewards, [](const EarnedReward& owed) {
        // Only cash and diamonds are judged; an owed reward of another type stays, whatever its
        // text.
        const bool isAmount = owed.type == RewardType::Cash || owed.type == RewardType::Diamond;
        if (!isAmount || IsStock(owed.count)) return false;
        Log::w("The saved owed reward of \"{0}\" {1} is out of range and is dropped", owed.count, EnumName(owed.type));
        return true;
    });
}

void GameData::RepairArena() {
    // Levels count from 1, so with 11 balls in the table level 11 is kept and level 12 is not.
    // `kCounts` has already ruled out a `maxLevel` below 1.
    const int lastLevel = TDBallInfoTable::count();
    if (lastLevel == 0) return;  // Without the ball table there is nothing to tell a level by.
    if (maxLevel > lastLevel) {
        Warn("maxLevel", std::to_string(maxLevel), "1");
        maxLevel = 1;
    }
    std::erase_if(lstBall, [lastLevel](const BallData& ball) {
        if (ball.level >= 1 && ball.level <= lastLevel) return false;
        Log::w("The saved ball of level {0} at \"{1}\" is out of range and is dropped", ball.level, ball.posVec);
        return true;
    });
}

void GameData::ResetDailyData() {
    const int today = GetPassDay();
    // Also returns when the clock was set back. A new record has -1, so its first load on day 0
    // goes on and makes `playedDays` 1.
    if (passDay >= today) return;
    passDay = today;
    // Counts days on which the game was loaded, not days gone by: from `passDay` 3 to day 7 it
    // adds one. `AddTaskDay` below likewise runs once for the whole gap.
    ++playedDays;
    UseTurnCount = kDailySpins;
    TreasureBoxCount = kDailyTreasureBoxes;
    UseAnyOrSuckTotalCount = 0;
    DailyWatchADCount = 0;
    GuaGuaADCount = 0;
    CashWithDrawData.AddTaskDay();
}

void GameData::ResetDailyParams() {
    // This check goes by its own key and not by `passDay`, so it need not agree with
    // `ResetDailyData`.
    if (CustomExtensions::CheckIsNewDay(Define::SIGN_DAY_KEY) <= 0) return;
    // Kept in the preferences, outside the save record.
    Platform::Preferences::SetInt("HasRate", 0);
    SetDataDirty();
}

}  // namespace Tallowin::Game
