/*
 * Asks for the same text twice and, once both entries match, hands the order on to the
 * confirmation panel. Each field reports its text when its editing ends, a tap on the button
 * compares the two copies, and the argument list kept since the opening is passed on unchanged.
 */
#include "game/economy/cash_out/real_name_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/input_field.h"
#include "game/economy/cash_out/cash_order.h"
#include "game/economy/common/panel_helpers.h"
#include "game/uiid.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

void RealNamePanel::Bind(Fields& fields) {
    OrderPopup::Bind(fields);
    fields("m_FirstInput", m_FirstInput)("m_SecondInput", m_SecondInput)("m_RedeemBtn", m_RedeemBtn);
}

void RealNamePanel::OnUIInit() {
    OrderPopup::OnUIInit();
    m_FirstInput->onEndEdit.Add(this, [this](const std::string& text) { FirstStr = text; });
    m_SecondInput->onEndEdit.Add(this, [this](const std::string& text) { SecondStr = text; });
    m_RedeemBtn->onClick.Add(this, &RealNamePanel::OnClickRedeem);
}

void RealNamePanel::OnPanelOpen(const Args& args) {
    OrderPopup::OnPanelOpen(args);
    OpenMaskBelow();
    m_Order = args;
    if (!args.empty()) ShowOrder("Information_", args);
}

void RealNamePanel::OnClickRedeem() {
    // A tap that fits into one frame gets here before the field has noticed it.
    m_FirstInput->EndEdit();
    m_SecondInput->EndEdit();
    if (FirstStr.empty() || FirstStr != SecondStr) return ShowToast("float_show_msg_12");

    // The marker sits where a skin's order has its game id, so both the length and the type are
    // checked. A check-in's list of two goes on without `Confirm`; a marked one goes on only if
    // `Confirm` succeeds. The form closes either way.
    const bool isForCashOrder = m_Order.size() > 2 && m_Order[2].Is<ForCashOrder>();
    if (!isForCashOrder || CashOrder::Confirm()) UIMgr::S()->OpenPanel(UIID::GetOrderPanel, m_Order);
    OnClickClose();
}

}  // namespace Tallowin::Game
