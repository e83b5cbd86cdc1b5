/*
 * Lists the saved draw times as rows and scrolls to the newest. The list is rebuilt from the
 * player's data on every opening, so the panel keeps no copy of the orders. When it was opened
 * with `kGuideMarker`, closing it sends the event on which the wallet screen shows its guide.
 */
#include "game/economy/wallet/task_draw_order_panel.h"

#include "engine/scene/fields.h"
#include "engine/scene/template.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_rect.h"
#include "engine/ui/layout_group.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/wallet/brazilpayment_ctl.h"
#include "game/economy/wallet/task_draw_order_row.h"

namespace Tallowin::Game {

void TaskDrawOrderPanel::OnClickClose() {
    PopupAnimBasePanel::OnClickClose();
    if (isShowGuide) SendEvent(EventID::OnTaskPagSmailGudie);
}

void TaskDrawOrderPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_WalletBtn", m_WalletBtn)("m_NoOrderObj", m_NoOrderObj);
    fields("m_List", m_List)("m_RowTemplate", m_RowTemplate);
}

void TaskDrawOrderPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &TaskDrawOrderPanel::OnClickClose);
    m_WalletBtn->onClick.Add(BrazilpaymentCtl::S(), &BrazilpaymentCtl::OnClickWallet);
}

void TaskDrawOrderPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    OpenMaskBelow();
    FillList();
    if (!args.empty() && args[0].As<int>() == kGuideMarker) isShowGuide = true;
}

void TaskDrawOrderPanel::FillList() {
    Node& rows = *m_List->content();
    for (const auto& row : rows.children()) {
        // Hidden first, so that an old row is not seen among the new ones even if its node
        // outlives this call.
        row->SetActive(false);
        row->Destroy();
    }
    bool isEmpty = true;
    for (const std::string& entry : PlayerInfoMgr::data()->OrderList) {
        const auto time = Platform::DateTime::Parse(entry);
        // An entry that does not parse is skipped and does not count, so a list of nothing but
        // such entries still shows the empty note.
        if (!time) continue;
        m_RowTemplate->Instantiate(&rows).GetComponent<TaskDrawOrderRow>()->Show(*time);
        isEmpty = false;
    }
    m_NoOrderObj->SetActive(isEmpty);

    // The newest order is the one that the player has come to see.
    LayoutController::ArrangeAll();
    // 0 is the bottom end, as the rows run from oldest to newest.
    m_List->SetVerticalNormalizedPosition(0);
}

}  // namespace Tallowin::Game
