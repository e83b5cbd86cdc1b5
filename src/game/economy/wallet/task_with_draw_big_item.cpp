/*
 * Shows one fixed amount and drives its cash-out. All the items share the single `CashOrder`, so
 * each one compares itself with the order's owner to decide whether to show progress, offer the
 * redemption or stay dull. A tap goes to `StartOrder` or `RedeemOrder` by the same state. `Init`
 * may be called at any time to redraw the item, and the wallet screen does so on a timer.
 */
#include "game/economy/wallet/task_with_draw_big_item.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/cash_order.h"
#include "game/economy/cash_out/cash_type.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/wallet/brazilpayment_ctl.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

using enum CashOrder::State;

void TaskWithDrawBigItem::Init() {
    const CashOrder::State order = CashOrder::Check();
    const bool isRunning = IsGetting() && order == Running;
    const bool isActived = IsGetting() && order == Redeemable;
    m_AmountTex->SetText(AmountLine(m_DrawCount));
    m_BtnTex->SetText(isActived ? TDLanguageTable::Get("RealNamePanel_desc02") : CashOutButtonText(m_DrawCount));
    m_BtnTex->node().SetActive(!isRunning);
    // Dull means that a tap can neither start nor redeem. With another item's order running, this
    // one is dull even if the balance would cover it.
    m_DullObj->SetActive(!isActived && (order != None || !CashOrder::CanAfford(m_DrawCount)));
    m_GettingObj->SetActive(isRunning);
    if (!isRunning) return;
    m_ProgressBar->SetFillAmount(CashOrder::progress());
    m_ProgressTex->SetText(CashOrder::ProgressText());
    m_TimeTex->SetText(CashOrder::TimeLine());
}

Image& TaskWithDrawBigItem::icon() const {
    return *m_Icon;
}

void TaskWithDrawBigItem::Bind(Fields& fields) {
    fields("m_DrawCount", m_DrawCount)("m_Btn", m_Btn)("m_Icon", m_Icon)("m_ProgressBar", m_ProgressBar);
    fields("m_AmountTex", m_AmountTex)("m_BtnTex", m_BtnTex)("m_ProgressTex", m_ProgressTex)("m_TimeTex", m_TimeTex);
    fields("m_GettingObj", m_GettingObj)("m_DullObj", m_DullObj);
}

// Added here and not in `Init`, which runs again and again and would add the handler each time.
void TaskWithDrawBigItem::OnCreate() {
    m_Btn->onClick.Add(this, &TaskWithDrawBigItem::OnClick);
}

// With an owner of 200, the item of 200 claims the order whatever its amount is. With owner 0 and
// an order of 100, the item of 100 claims it.
bool TaskWithDrawBigItem::IsGetting() const {
    if (CashOrder::Check() == None) return false;
    // An order from the cash-out panel has no owner, and goes by its amount.
    const int owner = PlayerInfoMgr::data()->CashWithDrawData.GettingBigCount;
    return (owner != 0 ? owner : CashOrder::amount()) == m_DrawCount;
}

void TaskWithDrawBigItem::OnClick() {
    const CashOrder::State order = CashOrder::Check();
    if (order == None) return StartOrder();
    if (order == Redeemable && IsGetting()) return RedeemOrder();
    // Reached by this item's own order while it is running, and by an order of another item in
    // either state.
    ShowToast("CashWithDrawPanel_cs11");
}

void TaskWithDrawBigItem::StartOrder() {
    if (!CashOrder::CanAfford(m_DrawCount)) return ShowToast("float_show_msg_10");
    if (!BrazilpaymentCtl::S()->RequireWallet()) return;
    // The owner is noted before there is an order. Until one exists `IsGetting` still answers
    // false, because it checks for `None` first.
    PlayerInfoMgr::data()->CashWithDrawData.SetGettingBigCount(m_DrawCount);
    const Action callback(this, &TaskWithDrawBigItem::Init);
    UIMgr::S()->OpenPanel(UIID::LastStepPanel, {m_DrawCount, CashTypeName(LanguageCashType()), true, callback});
}

void TaskWithDrawBigItem::RedeemOrder() {
    if (const auto amount = CashOrder::Confirm())
        UIMgr::S()->OpenPanel(UIID::GetOrderPanel, {*amount, CashType::Picpay});
    // Redraws the item even when `Confirm` gave no amount.
    Init();
}

}  // namespace Tallowin::Game
