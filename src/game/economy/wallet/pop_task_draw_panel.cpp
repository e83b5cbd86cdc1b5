/*
 * Confirms the draw after the wheel has stopped: the OK button needs a bound wallet, then passes
 * the request to `DailyDraw`.
 */
#include "game/economy/wallet/pop_task_draw_panel.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "game/economy/wallet/brazilpayment_ctl.h"
#include "game/economy/wallet/daily_draw.h"

namespace Tallowin::Game {

void PopTaskDrawPanel::Bind(Fields& fields) {
    PopupAnimBasePanel::Bind(fields);
    fields("m_OkBtn", m_OkBtn);
}

void PopTaskDrawPanel::OnUIInit() {
    PopupAnimBasePanel::OnUIInit();
    m_OkBtn->onClick.Add(this, &PopTaskDrawPanel::OnClickOk);
}

void PopTaskDrawPanel::OnPanelOpen(const Args& args) {
    PopupAnimBasePanel::OnPanelOpen(args);
    m_OkBtn->SetInteractable(true);
    OpenMaskBelow();
}

// Without a wallet the popup stays open for another tap. Otherwise it closes without waiting,
// since `DailyDraw::OnAnswered` shows the outcome.
void PopTaskDrawPanel::OnClickOk() {
    if (!BrazilpaymentCtl::S()->RequireWallet()) return;
    DailyDraw::Withdraw();
    CloseSelfPanel();
}

}  // namespace Tallowin::Game
