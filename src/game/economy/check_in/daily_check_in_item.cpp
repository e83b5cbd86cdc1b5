/*
 * Draws one check-in reward from the saved counts and the remote configuration, and redeems it
 * when its button is tapped. An item's index is its place in line: those below the redeemed count
 * are hidden, the one equal to it gathers days, and later ones are locked. Redeeming raises that
 * count, opens the account step and fires the event on which the panel closes, so the next item is
 * unlocked at the following `Init`.
 */
#include "game/economy/check_in/daily_check_in_item.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/util/helper.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/order_popup.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "resources/language/language_table.h"

namespace Tallowin::Game {
namespace {

// Days and rewards are two lists split at "|" and read by the same index, so an item needs an
// entry in both. With "1|3|7" and "10|20", index 2 has no reward and its item stays hidden.
bool HasEntry(const RewardConfig& config, int index) {
    const auto reaches = [index](const std::string& list) {
        return index < std::ssize(Helper::String2ListInt(list, "|"));
    };
    return reaches(config.DailyCheckIn_Day) && reaches(config.DailyCheckIn_Reward);
}

}  // namespace

void DailyCheckInItem::Bind(Fields& fields) {
    fields("m_LockObj", m_LockObj)("m_EffectObj", m_EffectObj)("m_BadgeObj", m_BadgeObj)("m_TitleTex", m_TitleTex);
    fields("m_SliderImg", m_SliderImg)("m_SliderTex", m_SliderTex)("m_RewardTex", m_RewardTex);
    fields("m_RedeemBtn", m_RedeemBtn);
}

void DailyCheckInItem::OnCreate() {
    m_RedeemBtn->onClick.Add(this, &DailyCheckInItem::Redeem);
}

void DailyCheckInItem::Init(int index) {
    const GameData& data = *PlayerInfoMgr::data();
    const GamingRewardRemoteConfMgr& config = *GamingRewardRemoteConfMgr::S();
    node().SetActive(index >= data.DailyChekInRedeemedCount && HasEntry(config.data(), index));
    if (!node().activeSelf()) return;

    const bool isCurrent = index == data.DailyChekInRedeemedCount;
    const int needed = config.GetDailyCheckIn_Day(index);
    // Days beyond the need are shown as they are: they count until the item is redeemed.
    const int days = isCurrent ? data.DailyCheckInCount : 0;
    const bool isEarned = isCurrent && days >= needed;
    m_Reward = config.GetDailyCheckIn_Reward(index);

    m_LockObj->SetActive(!isCurrent);
    m_EffectObj->SetActive(isCurrent);
    m_BadgeObj->SetActive(days > 0);
    m_TitleTex->SetText(TDLanguageTable::GetFormat("DailyCheckInPanel_desc03", needed));
    m_SliderTex->SetText(fmt::format("{}/{}", days, needed));
    // The `max` keeps a locked item with a need of 0 from dividing by zero. 2 days of 5 fill 0.4
    // of the bar; 6 of 5 read "6/5" over a full one.
    m_SliderImg->SetFillAmount(isEarned ? 1 : static_cast<float>(days) / static_cast<float>(std::max(needed, 1)));
    m_RewardTex->SetText(isEarned ? TDLanguageTable::Get("PhonePanel_desc05")
                                  : TDLanguageTable::GetFormat("LastStepPanel_cs02", m_Reward));
    m_RedeemBtn->SetInteractable(isEarned);
}

void DailyCheckInItem::Redeem() {
    // Comes first, so that a second tap cannot redeem the item twice.
    m_RedeemBtn->SetInteractable(false);
    PlayerInfoMgr::data()->AddDailyChekInRedeemedCount();
    OpenAccountStep({m_Reward, CashTypeName(LanguageCashType())});
    onRedeemed();
}

}  // namespace Tallowin::Game
