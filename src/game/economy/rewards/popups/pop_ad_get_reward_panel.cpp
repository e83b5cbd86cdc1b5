/*
 * Shows a prize, plays an ad when the button is pressed and, once the ad reports back, hands the
 * prize to the reward popup and closes. The base class holds the prize's type and amount between
 * these steps, and each step is logged to analytics.
 */
#include "game/economy/rewards/popups/pop_ad_get_reward_panel.h"

#include "ads/ad_calls.h"
#include "core/util/helper.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/analytics/my_custom_event_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/event_id.h"

namespace Tallowin::Game {

void PopAdGetRewardPanel::Bind(Fields& fields) {
    PrizePopup::Bind(fields);
    fields("m_GetBtn", m_GetBtn);
}

void PopAdGetRewardPanel::OnUIInit() {
    PrizePopup::OnUIInit();
    m_GetBtn->onClick.Add(this, &PopAdGetRewardPanel::AskForAd);
    m_BtnClose->onClick.Add(this, &PopAdGetRewardPanel::OnClickClose);
}

void PopAdGetRewardPanel::OnPanelOpen(const Args& args) {
    PrizePopup::OnPanelOpen(args);
    // Without a prize on show, neither the analytics event nor the banner may follow.
    if (!ShowPrize(args, "PopAdGetRewardPanel_cs01")) return;
    MyCustomEventMgr::S()->VendriEvt_ShowADSence("balloon", Helper::String2Float(m_RewardCount));
    GameExtensions::ShowBanner();
}

void PopAdGetRewardPanel::AskForAd() {
    MyCustomEventMgr::S()->VendriEvt_ClickAD(EnumName(ADSence::Balloon), Helper::String2Float(m_RewardCount));
    CustomExtensions::PlayAd("", {this, &PopAdGetRewardPanel::OnAdWatched});
}

// The argument is ignored, since the call itself is what earns the prize.
void PopAdGetRewardPanel::OnAdWatched(bool) {
    // An answer that arrives while the panel is closing is dropped: it logs no success and opens
    // no reward popup.
    if (isClosing()) return;
    MyCustomEventMgr::S()->VendriEvt_ADSuccess(EnumName(ADSence::Balloon), 0);
    RewardMgr::S()->ShowPopRewardPanel(m_Type, m_RewardCount, "Balloon");
    OnClickClose();
    SendEvent(EventID::OnTaskDrawBalloon);
}

}  // namespace Tallowin::Game
