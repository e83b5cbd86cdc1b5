/*
 * Shows an order's last step in one of two modes, chosen by the third argument: an order with its
 * ad progress and remaining days, or a win with the time left of the hour party. Opening in order
 * mode also starts the order. A repeating timer then refreshes the time until the panel is closed.
 */
#include "game/economy/cash_out/last_step_panel.h"

#include "core/time/timer.h"
#include "core/util/helper.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/economy/cash_out/cash_order.h"
#include "game/economy/check_in/hour_party_panel.h"
#include "game/economy/common/panel_helpers.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "resources/language/date_format_helper.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

void LastStepPanel::Bind(Fields& fields) {
    OrderPopup::Bind(fields);
    fields("m_DescTex", m_DescTex)("m_CashTex", m_CashTex)("m_AdSliderObj", m_AdSliderObj);
    fields("m_AdSliderImg", m_AdSliderImg)("m_AdTex", m_AdTex)("m_TimeTex", m_TimeTex)("m_OrderBtn", m_OrderBtn);
}

void LastStepPanel::OnUIInit() {
    OrderPopup::OnUIInit();
    // The button only answers with a toast and leaves the order as it is.
    m_OrderBtn->onClick.Add([] { ShowToast(HasAccountOnFile() ? "float_show_msg_09" : "float_show_msg_08"); });
}

void LastStepPanel::OnPanelOpen(const Args& args) {
    OrderPopup::OnPanelOpen(args);
    OpenMaskBelow();
    if (args.empty()) return;
    count = args[0].ToString();
    isToGet = args[2].As<bool>();
    CallBack = args.size() > 3 ? args[3].As<Action>() : nullptr;

    if (isToGet) {
        // The result is ignored because false can also mean that an order exists already. The
        // check below tells that case from a refused one, which leaves no order to show.
        CashOrder::Start(Helper::String2Int(count));
        if (CashOrder::Check() == CashOrder::State::None) {
            ShowToast("float_show_msg_10");
            return CloseSelfPanel();
        }
        // An existing order wins over the requested amount: with 500 on order, opening for 1000
        // shows 500.
        count = std::to_string(CashOrder::amount());
    }
    ShowOrder(isToGet ? "OrderActivate_" : "WinReslCash_", {count, args[1]});
    ShowSteps();
    ShowTimeLeft();
    // Reopening without a close would otherwise leave the earlier timer running beside the new
    // one.
    StopCountdown();
    TimerID = Timer::S()->Post2Really({this, [this](int) { ShowTimeLeft(); }}, 1, -1);
}

void LastStepPanel::OnClickClose() {
    // A second click during closing would open the next panel and run the callback twice.
    if (isClosing()) return;
    StopCountdown();
    OrderPopup::OnClickClose();
    // Every group but `abkeyF` is led on to the cash-out panel, which is requested before the
    // caller's callback runs.
    if (RewardMgr::S()->GetPaypalRewardAbBase() != ABType::abkeyF) UIMgr::S()->OpenPanel(UIID::PaypalPanel);
    CallBack();
}

void LastStepPanel::ShowSteps() {
    m_DescTex->SetText(isToGet ? TDLanguageTable::GetFormat("LastStepPanel_cs04", CashOrder::adTarget(), count)
                               : TDLanguageTable::Get("PaypalPanel_desc04"));
    m_CashTex->SetText(TDLanguageTable::Get("CashMark") + count);
    m_AdSliderObj->SetActive(isToGet);
    m_AdSliderImg->SetFillAmount(CashOrder::progress());
    m_AdTex->SetText(CashOrder::ProgressText() + " " + TDLanguageTable::Get("LastStepPanel_cs05"));
}

void LastStepPanel::ShowTimeLeft() {
    const std::string left = isToGet ? DateFormatHelper::FormatMaxUnitDayOutTwo(CashOrder::secondsLeft())
                                     : DateFormatHelper::FormatTime(HourPartySecondsLeft(), true);
    m_TimeTex->SetText(TDLanguageTable::Get("LastStepPanel_cs06") + ": " + left);
}

void LastStepPanel::StopCountdown() {
    // Resetting the id along with the cancel makes a repeated call harmless, as both opening and
    // closing come here.
    if (TimerID != kNoTimer) Timer::Cancel(std::exchange(TimerID, kNoTimer));
}

}  // namespace Tallowin::Game
