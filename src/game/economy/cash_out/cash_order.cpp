/*
 * Derives the order's state from two saved fields, the start time and the amount. `Start` fills
 * both and deducts the amount, `Check` clears the time once enough ads were watched, and `Confirm`
 * clears the amount. The time left is for display and changes no state.
 */
#include "game/economy/cash_out/cash_order.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/util/helper.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "platform/time/clock.h"
#include "resources/language/date_format_helper.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

constexpr auto kOrderTime = Platform::TimeSpan::FromDays(7);
/// For an order that was saved without its amount.
constexpr int kDefaultAmount = 500;

// An empty text counts as no time, because that is how `Check` clears it.
bool HasStartTime(const GameData& data) {
    return data.getOrderTime && !data.getOrderTime->empty();
}

}  // namespace

// A running order has a start time and an amount, and a redeemable one only the amount.
CashOrder::State CashOrder::Check() {
    GameData& data = *PlayerInfoMgr::data();
    if (!HasStartTime(data)) return data.OrderAmount > 0 ? State::Redeemable : State::None;
    // With a target of 20, 19 ads leave the order running and the 20th makes it redeemable.
    if (adsWatched() < adTarget()) return State::Running;
    // Has to come before the time is cleared: for an order saved without its amount, `amount()`
    // gives 500 only while there is a start time, and 0 after that.
    data.SetOrderAmount(amount());
    data.SetGetOrderTime("");
    return State::Redeemable;
}

int CashOrder::amount() {
    const GameData& data = *PlayerInfoMgr::data();
    if (data.OrderAmount > 0) return data.OrderAmount;
    return HasStartTime(data) ? kDefaultAmount : 0;
}

int CashOrder::adsWatched() {
    return PlayerInfoMgr::data()->GetWatchADGettingReward();
}

int CashOrder::adTarget() {
    return Helper::String2Int(GamingRewardRemoteConfMgr::S()->GetWithDrawCount());
}

float CashOrder::progress() {
    const int target = adTarget();
    // A target of zero or less counts as reached, which also avoids a division by zero.
    return target > 0 ? Clamp01(static_cast<float>(adsWatched()) / static_cast<float>(target)) : 1;
}

int64_t CashOrder::secondsLeft() {
    const auto start = Platform::DateTime::Parse(PlayerInfoMgr::data()->getOrderTime.value_or(""));
    // A missing or unreadable start time leaves nothing to count down.
    if (!start) return 0;
    const Platform::TimeSpan left = kOrderTime - (Platform::Clock::Now() - *start);
    // Eight days after the start, minus one day becomes 0. A clock set back to before the start
    // cannot show more than seven days.
    return static_cast<int64_t>(std::clamp(left, {}, kOrderTime).totalSeconds());
}

std::string CashOrder::ProgressText() {
    // Ads beyond the target are not shown: 23 of 20 reads "20/20".
    return fmt::format("{}/{}", std::min(adsWatched(), adTarget()), adTarget());
}

std::string CashOrder::TimeLine() {
    return TDLanguageTable::GetFormat("PaypalPanel_Time", DateFormatHelper::FormatMaxUnitDayOutTwo(secondsLeft()));
}

bool CashOrder::CanAfford(int amount) {
    return PlayerInfoMgr::data()->balance() >= static_cast<float>(amount);
}

bool CashOrder::Start(int amount) {
    if (amount <= 0 || Check() != State::None || !CanAfford(amount)) return false;
    GameData& data = *PlayerInfoMgr::data();
    data.SetOrderAmount(amount);
    data.SetGetOrderTime(Platform::Clock::Now().ToString());
    // Saved before the deduction below, so it still shows the balance that includes the amount.
    data.SetHourWithDrawCount(PlayerInfoMgr::GetShowCash());
    const auto value = static_cast<float>(amount);
    data.SetPaypalCount(-value);
    MyCustomEventMgr::S()->VendriEvt_UseReward("cash", value, fmt::format("withdraw{}", amount));
    return true;
}

std::optional<int> CashOrder::Confirm() {
    if (Check() != State::Redeemable) return std::nullopt;
    // Read before the amount is cleared, as it would be 0 afterwards.
    const int redeemed = amount();
    GameData& data = *PlayerInfoMgr::data();
    data.SetOrderAmount(0);
    data.CashWithDrawData.SetGettingBigCount(0);
    return redeemed;
}

}  // namespace Tallowin::Game
