/*
 * Shows how far the day's ads have come towards the next target, or the time until tomorrow once
 * the targets are used up. Show loads the targets and sets the resting look, and a second later
 * UpdateView takes over; after that it runs whenever its owner calls it. UpdateView picks between
 * progress and countdown by comparing the index of the next target with the length of the list.
 * The countdown and the retry of the guide share m_TimerID, so at most one of them is pending.
 */
#include "game/economy/hud/wallet_bar.h"

#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/guide/my_guide_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr float kFirstUpdateDelay = 1;
constexpr float kGuideRetryDelay = 0.5f;

CashWithDrawData& Ladder() {
    return PlayerInfoMgr::data()->CashWithDrawData;
}

// A day without a configured list gives an empty one, which the callers here treat as having no
// ladder.
std::vector<int> TargetsOfDay(int day) {
    return GamingRewardRemoteConfMgr::S()->GetwithdrawSmallRequireF_new_IndexList(day).value_or(std::vector<int>());
}

}  // namespace

void WalletBar::Show(bool hasLadder) {
    if (hasLadder) m_withdrawSmallRequireF_new_Index = TargetsOfDay(Ladder().TaskDay);
    const bool hasTargets = !m_withdrawSmallRequireF_new_Index.empty();
    m_DesTex->SetText(hasLadder ? TDLanguageTable::Get("GamingPanel_Wallet") : "PicPay");
    m_CashOutObj->SetActive(!hasTargets);
    m_msiorObj->SetActive(hasTargets);
    m_PerObj->SetActive(hasTargets);
    // Both tips stay hidden until the first UpdateView decides which of them applies.
    m_TipObj->SetActive(false);
    m_TimeTipObj->SetActive(false);
    if (hasTargets) Timer::S()->Post2Scale({this, [this](int) { UpdateView(); }}, kFirstUpdateDelay);
}

void WalletBar::UpdateView() {
    const std::vector<int>& targets = m_withdrawSmallRequireF_new_Index;
    if (targets.empty()) return;
    const auto next = static_cast<size_t>(Ladder().GettedIndex);
    // With three targets, indexes 0 to 2 are still open and 3 means done. The check also guards
    // the lookup of targets[next] below.
    const bool isDone = next >= targets.size();
    m_TipObj->SetActive(!isDone);
    m_PerObj->SetActive(!isDone);
    m_TimeTipObj->SetActive(isDone);
    // Stops a running countdown or a waiting guide retry first; otherwise each update would add
    // another timer beside the old one.
    Timer::Cancel(m_TimerID);
    if (isDone) return ShowCountdown();
    ShowProgress(Ladder().AchieveCount, targets[next]);
    OfferGuide();
}

Vec3 WalletBar::barPosition() const {
    return m_PicpaySliderImg->node().position();
}

bool WalletBar::IsGuideDue() {
    // Compares with the first target of day 0, whatever the current day is. The flag is tested
    // first, so no list is fetched once the guide has been shown.
    return !Ladder().isShowGuide && Ladder().AchieveCount >= TargetsOfDay(0).at(0);
}

void WalletBar::ShowGuide(const Args& target) {
    // The step comes first and the caller's target follows it, in the order given.
    Args args{GuideStep::kWalletBar};
    args.insert(args.end(), target.begin(), target.end());
    UIMgr::S()->OpenTopPanel(UIID::MyGuidePanel, nullptr, std::move(args));
    Ladder().SetisShowGuide();
}

void WalletBar::Bind(Fields& fields) {
    fields("m_PicpaySliderImg", m_PicpaySliderImg)("m_PicpaySliderTex", m_PicpaySliderTex)("m_DesTex", m_DesTex);
    fields("m_TipTex", m_TipTex)("m_TimeTex", m_TimeTex)("m_msiorObj", m_msiorObj)("m_PerObj", m_PerObj);
    fields("m_TipObj", m_TipObj)("m_TimeTipObj", m_TimeTipObj)("m_CashOutObj", m_CashOutObj);
}

void WalletBar::ShowProgress(int achieved, int target) {
    // 3 of 4 gives a share of 0.75, shown as 75 percent. A target of zero counts as reached, which
    // avoids a division by zero.
    const float share = target > 0 ? static_cast<float>(achieved) / static_cast<float>(target) : 1;
    m_PicpaySliderImg->SetFillAmount(share);
    m_PicpaySliderTex->SetText(Platform::Format("{0}%", share * 100));
    m_TipTex->SetText(TDLanguageTable::GetFormat("TaskCashWithDrawPanel_cs8", achieved, target));
}

void WalletBar::ShowCountdown() {
    const auto tick = [this](int) { m_TimeTex->SetText(CustomExtensions::GetFormatTimeString2NextDay()); };
    // Writes the time at once, since the timer's first tick comes only after a second.
    tick(0);
    m_TimerID = Timer::S()->Post2Really({this, tick}, 1, -1);
}

void WalletBar::OfferGuide() {
    if (!IsGuideDue()) return;
    // The day's one hint is kept for when no popup covers the wallet.
    if (UIMgr::S()->HasTopPanelInPanel(UIID::GamingPanel)) {
        // Each retry runs the whole check again, so the guide is dropped if it is no longer due by
        // then.
        m_TimerID = Timer::S()->Post2Scale({this, [this](int) { OfferGuide(); }}, kGuideRetryDelay);
    } else {
        ShowGuide({node().GetComponent<Button>()});
    }
}

}  // namespace Tallowin::Game
