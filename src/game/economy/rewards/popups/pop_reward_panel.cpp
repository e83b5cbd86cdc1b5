/*
 * Shows the reward that RewardMgr has put aside and sees that it is credited once. PlayEffect and
 * OnClose both fetch it with TakePresented, which empties the slot, so whichever runs first gets
 * the reward and the other finds nothing owed. Opening also reports a first reward to the rewards
 * service, and closing by a button may bring up the wallet tip.
 */
#include "game/economy/rewards/popups/pop_reward_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "game/boot_and_arena/effects/effect_control.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "services/rewards/rich_ox_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

// Under this key and the next, any number but 0 means that the step is done for good.
constexpr char kWalletTipKey[] = "IsPopTaskDrawTipPanel";
constexpr char kMissionDoneKey[] = "DoVariableMission_Rox";
constexpr double kMissionAmount = 10;

/// Tells the rewards service of a first reward, until it has accepted that once.
void ReportMissionOnce() {
    if (Platform::Preferences::GetInt(kMissionDoneKey) != 0) return;
    // The flag is written in the success callback, so after a failed call the next prize tries
    // again.
    RichOXMgr::S()->DoVariableMission(
        "drawp", kMissionAmount, IfSuccess([](const auto&) { Platform::Preferences::SetInt(kMissionDoneKey, 1); }));
}

void ShowWalletTipOnce() {
    if (RewardMgr::S()->GetPaypalRewardAbBase() != ABType::abkeyF) return;
    if (Platform::Preferences::GetInt(kWalletTipKey) != 0) return;
    UIMgr::S()->OpenPanel(UIID::TaskDrawTipPanel);
    // Marked as shown once it is opened, however the player leaves it.
    Platform::Preferences::SetInt(kWalletTipKey, 1);
}

}  // namespace

void PopRewardPanel::PlayEffect() {
    // Taken before the panel closes, or OnClose would credit it ahead of the flight.
    const EarnedReward reward = RewardMgr::S()->TakePresented();
    if (reward.isOwed() && (reward.type == RewardType::Cash || reward.type == RewardType::Diamond)) {
        // The callback keeps its own copy of the reward, because the panel closes while the icons
        // are still flying.
        EffectControl::S()->PlayFlyEffect(
            reward.type, m_OKBtn->node().position(), [reward] { reward.Credit(); }, false);
    } else {
        reward.Credit();
    }
    OnClickClose();
}

void PopRewardPanel::OnClickClose() {
    PrizePopup::OnClickClose();
    ShowWalletTipOnce();
}

void PopRewardPanel::Bind(Fields& fields) {
    PrizePopup::Bind(fields);
    fields("m_OKBtn", m_OKBtn)("m_TitleImg", m_TitleImg);
}

void PopRewardPanel::OnUIInit() {
    PrizePopup::OnUIInit();
    m_OKBtn->onClick.Add(this, &PopRewardPanel::PlayEffect);
    // The close button does the same as OK: the prize cannot be turned down here.
    m_BtnClose->onClick.Add(this, &PopRewardPanel::PlayEffect);
}

void PopRewardPanel::OnPanelOpen(const Args& args) {
    PrizePopup::OnPanelOpen(args);
    // Without a prize there is no banner and no report to the service.
    if (!ShowPrize(args, "PopRewardPanel_cs01")) return;
    GameExtensions::ShowBanner();
    ShowLettering(*this, *m_TitleImg, "Congratulations_");
    ReportMissionOnce();
}

void PopRewardPanel::OnClose() {
    PrizePopup::OnClose();
    // Catches a close that did not come from a button. On quit the reward is left alone, and
    // RewardMgr::Init calls CreditAll at the next start.
    if (!MonoSingleton::isApplicationQuit()) RewardMgr::S()->TakePresented().Credit();
}

}  // namespace Tallowin::Game
