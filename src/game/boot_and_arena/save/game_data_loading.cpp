// How `GameData` is stored, repaired, and carried into a new day.

#include <algorithm>
#include <numeric>

#include "core/base/log.h"
#include "core/time/time_extensions.h"
#include "game/boot_and_arena/save/game_data.h"
#include "game/define.h"
#include "platform/json_record.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"

namespace Tallowin::Game {
namespace {

using Platform::DateTime;
namespace Clock = Platform::Clock;

constexpr std::string_view kDatePattern = "yyyy-MM-dd";
/// Beyond this a stored day count is damage rather than history.
constexpr int kMostDays = 36500;

}  // namespace

GameData::GameData() : phoneList(Define::DEFAULT_PICTURE_NUM), PhoneTenTiemsList(Define::DEFAULT_PICTURE_NUM) {
    std::iota(PhoneTenTiemsList.begin(), PhoneTenTiemsList.end(), 0);
}

void GameData::InitWithEmptyData() {
    SetWithdrawTargetCount(WithdrawType::FiveHundred);
    HourPartyTime = Clock::Now().ToString();
}

void GameData::OnDataLoadFinish() {
    if (strFirstStartTime.empty()) strFirstStartTime = Clock::Now().ToString(kDatePattern);
    Repair();
    taskData.InitAll();
    ResetDailyData();
    ResetDailyParams();
}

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
    fields("userPrizeCupData", userPrizeCupData)("listVirtualUserDatas", listVirtualUserDatas);
    fields("m_CurPrizeCupEndTimeStamp", m_CurPrizeCupEndTimeStamp)("userLastRank", userLastRank);
    fields("m_IsGetRankPrize", m_IsGetRankPrize)("m_IsStart", m_IsStart);
}

int GameData::GetPassDay() const {
    const DateTime now = Clock::Now();
    return (now - DateTime::Parse(strFirstStartTime).value_or(now).date()).days();
}

void GameData::SetGetOrderTime() {
    Store(getOrderTime, Clock::Now().ToString(kDatePattern));
}

void GameData::Repair() {
    if (!DateTime::Parse(strFirstStartTime)) {
        Log::w("The saved first-start date \"{0}\" is unreadable and is set anew", strFirstStartTime);
        // Dated back by the days already counted, or no day would be new until the count was caught up with.
        passDay = std::clamp(passDay, -1, kMostDays);
        strFirstStartTime = Clock::Now().AddDays(-std::max(passDay, 0)).ToString(kDatePattern);
    }
    if (!Platform::ParseFloat(PaypalCount)) {
        Log::w("The saved balance \"{0}\" is unreadable and is set to zero", PaypalCount);
        PaypalCount = "0";
    }
    if (std::ssize(phoneList) < Define::DEFAULT_PICTURE_NUM) phoneList.resize(Define::DEFAULT_PICTURE_NUM);
    std::erase(listVirtualUserDatas, nullptr);
    std::erase_if(PhoneTenTiemsList, [](int place) { return place < 0 || place >= Define::DEFAULT_PICTURE_NUM; });
}

void GameData::ResetDailyData() {
    const int today = GetPassDay();
    if (passDay >= today) return;
    passDay = today;
    ++playedDays;
    UseTurnCount = kDailySpins;
    TreasureBoxCount = kDailyTreasureBoxes;
    UseAnyOrSuckTotalCount = 0;
    DailyWatchADCount = 0;
    GuaGuaADCount = 0;
    CashWithDrawData.AddTaskDay();
}

void GameData::ResetDailyParams() {
    if (CustomExtensions::CheckIsNewDay(Define::SIGN_DAY_KEY) <= 0) return;
    Platform::Preferences::SetInt("HasRate", 0);
    SetDataDirty();
}

}  // namespace Tallowin::Game
