/*
 * Changes the player's saved counters and tells the rest of the game. Most count setters take a
 * change, not a new value, and pass through AddAndAnnounce, which stores the sum and then sends an
 * event. Some also report to analytics, open a panel or switch the audio.
 */
#include "game/boot_and_arena/save/game_data.h"

#include <algorithm>
#include <limits>

#include "core/events/event_system.h"
#include "core/util/helper.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/uiid.h"
#include "platform/text/numbers.h"
#include "resources/audio/audio_mgr.h"
#include "services/analytics/data_analysis_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

/// Reaching this ball in a game asks for a rating.
constexpr int kRateLevel = 5;

/// The score is never reset, so it stops at the top rather than wrap.
int SaturatingSum(int a, int b) {
    using Limits = std::numeric_limits<int>;
    // Added in 64 bits, where two ints cannot overflow, then clamped: 2147483647 + 1 stays
    // 2147483647.
    return static_cast<int>(std::clamp<int64_t>(int64_t{a} + b, Limits::min(), Limits::max()));
}

}  // namespace

void GameData::SetScoreCount(int delta) {
    Store(ScoreCount, SaturatingSum(ScoreCount, delta));
    EventSystem::S()->Send(EventID::OnScoreCountChange, {ScoreCount});
}

void GameData::SetDiamondCount(int delta) {
    AddAndAnnounce(DiamondCount, delta, EventID::OnDiamondCountUpdate);
}

void GameData::SetMaxLevel(int level) {
    // Any other level is stored, even a lower one. The rating panel needs exactly kRateLevel, so a
    // jump from 4 to 6 passes it by.
    if (level == maxLevel) return;
    Store(maxLevel, level);
    if (level == kRateLevel && GameplayMgr::S()->usertype() == UserType::InOrganic) {
        UIMgr::S()->OpenPanel(UIID::RatePanel);
    }
    MyCustomEventMgr::S()->VendriEvt_GameProcess("newcreation_" + std::to_string(level), ScoreCount);
}

void GameData::AddMerge2048Count() {
    AddAndAnnounce(Merge2048Count, 1, EventID::OnMerge2048CountUpdate);
    DataAnalysisMgr::S()->CustomEvent("Merge2048Count", Merge2048Count);
    EventSystem::S()->Send(EventID::OnTaskDrawMerge2048);
}

float GameData::balance() const {
    return Helper::String2Float(PaypalCount);
}

void GameData::SetPaypalCount(float delta) {
    // Tests the balance before this payment is added, so the payment that reaches the threshold
    // does not itself set IpuCount to 1.
    if (balance() >= GamingRewardRemoteConfMgr::S()->GetParmClearCount(0)) IpuCount = 1;
    // The balance lives as text with two decimals, and each sum starts from that text, so smaller
    // fractions do not build up.
    PaypalCount = Platform::FormatNumber(balance() + delta, "0.00");
    AddAndAnnounce(GetPaypalCount, 1, EventID::OnPaypalCountUpdate);
}

void GameData::SetIpuCount(int n) {
    IpuCount += n;
    GuaGuaADCount += n;
    // Counts one ad whatever `n` is, while the other three counters grow by `n`.
    CashWithDrawData.AddAchieveCount();
    AddAndAnnounce(totalAdCount, n, EventID::OnADCountUpdate);
}

void GameData::AddDailyWatchADCount() {
    const int needed = GamingRewardRemoteConfMgr::S()->GetDailyCheckInWatchAdCout();
    if (DailyWatchADCount >= needed) return;
    Store(DailyWatchADCount, DailyWatchADCount + 1);
    // Passed only by the ad that completes the day. With 3 needed, going from 2 to 3 adds a
    // check-in, and a fourth ad returns at the top.
    if (DailyWatchADCount < needed) return;
    AddAndAnnounce(DailyCheckInCount, 1, EventID::OnCheckInCountUpdate);
    DataAnalysisMgr::S()->CustomEvent("signin", DailyCheckInCount);
}

void GameData::AddDailyChekInRedeemedCount() {
    DailyCheckInCount = 0;
    Store(DailyChekInRedeemedCount, DailyChekInRedeemedCount + 1);
}

void GameData::SetGetOrderTime(const std::string& time) {
    // A new order notes the ad total at its start. An empty time clears the order but keeps that
    // note.
    if (!time.empty()) WatchADGettingReward = totalAdCount;
    Store(getOrderTime, time.empty() ? std::nullopt : std::optional(time));
}

void GameData::SetOrderList(std::string time) {
    OrderList.push_back(std::move(time));
    SetDataDirty();
}

void GameData::SetUseAnyBallCount(int delta) {
    AddAndAnnounce(UseAnyBallCount, delta, EventID::OnAnyOrSuckCountUpdate);
}

void GameData::SetUseSuckBallCount(int delta) {
    AddAndAnnounce(UseSuckBallCount, delta, EventID::OnAnyOrSuckCountUpdate);
}

void GameData::SubTreasureBoxCount() {
    AddAndAnnounce(TreasureBoxCount, -1, EventID::OnUseTreasureBoxCountUpdate);
}

void GameData::SubUseTurnCount() {
    AddAndAnnounce(UseTurnCount, -1, EventID::OnUseTurnCountUpdate);
}

void GameData::AddProgressPhone(int index) {
    // Counts the kinds of piece owned, so only the first of a kind adds one. `at` throws on a bad
    // index before anything changes, which also covers the plain access below.
    if (phoneList.at(index) == 0) ++progressPhone;
    AddAndAnnounce(phoneList[index], 1, EventID::OnPhoneScrapCountUpdate);
}

void GameData::SubPhoneTenTiemsList(int position) {
    // `position` is a place in the list, not a piece's value; later entries move down by one after
    // the removal.
    if (position < 0 || position >= std::ssize(PhoneTenTiemsList)) throw std::out_of_range("No such phone piece");
    PhoneTenTiemsList.erase(PhoneTenTiemsList.begin() + position);
    SetDataDirty();
}

void GameData::SetLastPlayTime(const std::string& stamp) {
    // Compared as numbers, since as text "9" would come after "10". An equal or older stamp is
    // ignored.
    if (Helper::String2Int64(stamp) > Helper::String2Int64(lastPlayTimeString)) Store(lastPlayTimeString, stamp);
}

void GameData::SetMusicState(bool on) {
    Store(volumeFlag, on);
    AudioMgr::S()->SetSoundEnable(on);
    AudioMgr::S()->SetMusicEnable(on);
}

void GameData::AddAndAnnounce(int& field, int delta, EventID event) {
    // Stored before the event goes out, so a listener that reads the field gets the new value.
    Store(field, SaturatingSum(field, delta));
    EventSystem::S()->Send(event);
}

}  // namespace Tallowin::Game
