/*
 * Shows the first goal of the daily ladder as an invitation, and its OK button swaps this panel
 * for the wallet screen.
 */
#include "game/economy/wallet/task_draw_tip_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

void TaskDrawTipPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_OkBtn", m_OkBtn)("m_SliderTex", m_SliderTex)("m_DescTex", m_DescTex);
}

void TaskDrawTipPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &TaskDrawTipPanel::OnClickClose);
    m_OkBtn->onClick.Add(this, [this] {
        CloseSelfPanel();
        UIMgr::S()->OpenPanel(UIID::TaskWithDrawPanel);
    });
}

void TaskDrawTipPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    // Index 0 is asked for whatever the player's own `TaskDay` is. With steps {3, 5} the text
    // reads "0/3"; the zero is fixed and not the player's count. `front()` needs the list to hold
    // at least one step.
    const auto steps = GamingRewardRemoteConfMgr::S()->GetwithdrawSmallRequireF_new_IndexList(0);
    // Leaves before the mask is opened, as there is no goal to show.
    if (!steps) return CloseSelfPanel();
    OpenMaskBelow();
    m_SliderTex->SetText(fmt::format("0/{}", steps->front()));
    m_DescTex->SetText(TDLanguageTable::GetFormat("Wallet_TipGoal", steps->front()));
}

}  // namespace Tallowin::Game
