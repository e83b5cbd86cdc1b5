/*
 * Shows the daily ladder as one card, either the due step with its ad progress or a countdown when
 * all steps are paid. `Init` picks the view from `DailyDraw::state()`, and the countdown holds a
 * timer that `Close` must stop. A tap does not pay by itself: it opens the wheel, which leads to
 * the popup that calls `DailyDraw::Withdraw`.
 */
#include "game/economy/wallet/task_with_draw_small_item.h"

#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/wallet/brazilpayment_ctl.h"
#include "game/economy/wallet/daily_draw.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

using enum DailyDraw::State;

void TaskWithDrawSmallItem::Init() {
    // A timer from an earlier `Init` must go first, or its id would be overwritten and it could no
    // longer be cancelled.
    Close();
    const DailyDraw::State state = DailyDraw::state();
    if (state == NoLadder) return node().SetActive(false);

    m_StepTex->node().SetActive(state != AllPaid);
    m_AdObj->SetActive(state != AllPaid);
    m_DoneObj->SetActive(state == AllPaid);
    // Covers `Paying` as well, so the card is dull while the service's answer is awaited.
    m_DullObj->SetActive(state != Payable);
    if (state != AllPaid) return ShowDueStep();
    // Called once directly, so that the card does not wait for the first tick to show the time.
    ShowCountdown();
    TimerID = Timer::S()->Post2Really({this, &TaskWithDrawSmallItem::ShowCountdown}, 1, -1);
}

void TaskWithDrawSmallItem::Close() {
    // The id goes back to 0, the mark for no timer, so a second `Close` cannot cancel the same id
    // again.
    Timer::Cancel(std::exchange(TimerID, 0));
}

void TaskWithDrawSmallItem::Bind(Fields& fields) {
    fields("m_Btn", m_Btn)("m_BtnTex", m_BtnTex)("m_StepTex", m_StepTex)("m_DescTex", m_DescTex);
    fields("m_AdCountTex", m_AdCountTex)("m_AdObj", m_AdObj)("m_DullObj", m_DullObj)("m_AdBar", m_AdBar);
    fields("m_DoneObj", m_DoneObj);
}

void TaskWithDrawSmallItem::OnCreate() {
    m_Btn->onClick.Add(this, &TaskWithDrawSmallItem::OnClick);
}

// Needs a due step, which holds for `Collecting`, `Payable` and `Paying`. With `GettedIndex` 1 and
// 4 of 5 ads, it shows step 2, "4/5" and a bar at 0.8. The amount on the button is the same for
// every step.
void TaskWithDrawSmallItem::ShowDueStep() {
    const CashWithDrawData& data = PlayerInfoMgr::data()->CashWithDrawData;
    const int requireCount = DailyDraw::requireCount();
    m_StepTex->SetText(TDLanguageTable::GetFormat("Wallet_Step", data.GettedIndex + 1));
    m_DescTex->SetText(TDLanguageTable::GetFormat("TaskCashWithDrawPanel_cs7", data.AchieveCount, requireCount));
    m_BtnTex->SetText("R$ 10");
    m_AdCountTex->SetText(fmt::format("{}/{}", data.AchieveCount, requireCount));
    // A requirement of 0 counts as reached, which also avoids dividing by zero.
    m_AdBar->SetFillAmount(requireCount > 0 ? static_cast<float>(data.AchieveCount) / static_cast<float>(requireCount)
                                            : 1);
}

void TaskWithDrawSmallItem::ShowCountdown(int /*tick*/) {
    const std::string time = CustomExtensions::GetFormatTimeString2NextDay();
    m_DescTex->SetText(TDLanguageTable::GetFormat("Wallet_Countdown", time));
    m_BtnTex->SetText(time);
}

void TaskWithDrawSmallItem::OnClick() {
    const DailyDraw::State state = DailyDraw::state();
    if (state == AllPaid) return ShowToast("TaskCashWithDrawPanel_cs6");
    if (state == Collecting) return ShowToast("CashWithDrawPanel_cs11");
    // The state is tested first, so that the binding page does not open for a step that cannot be
    // paid. In `Paying` a tap does nothing.
    if (state == Payable && BrazilpaymentCtl::S()->RequireWallet()) UIMgr::S()->OpenPanel(UIID::TaskDrawTurntablePanel);
}

}  // namespace Tallowin::Game
