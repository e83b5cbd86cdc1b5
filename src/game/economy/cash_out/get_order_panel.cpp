/*
 * Shows a created order and, for a payout service, reports it and marks it in the save record. The
 * OK button closes the popup through the same handler as the base class.
 */
#include "game/economy/cash_out/get_order_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Tallowin::Game {

void GetOrderPanel::Bind(Fields& fields) {
    OrderPopup::Bind(fields);
    fields("m_OKBtn", m_OKBtn);
}

void GetOrderPanel::OnUIInit() {
    OrderPopup::OnUIInit();
    m_OKBtn->onClick.Add(this, &GetOrderPanel::OnClickClose);
}

void GetOrderPanel::OnPanelOpen(const Args& args) {
    OrderPopup::OnPanelOpen(args);
    OpenMaskBelow();
    // With arguments, both the amount and the type must be there.
    if (args.empty()) return;
    ShowOrder("CreatOrder_", args);
    // A skin is shown like any order but neither reported nor marked.
    if (CashTypeFrom(args[1]) == CashType::GameSkin) return;
    DataAnalysisMgr::S()->CustomEvent("CreateOrder", args[0].ToString());
    PlayerInfoMgr::data()->SetIsGettedOrder(1);
}

}  // namespace Tallowin::Game
