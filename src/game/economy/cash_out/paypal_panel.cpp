/*
 * Shows the cash-out screen in one of two views, the tiers with the current order or the hour
 * party's offer, and redraws it from the state of the order and the player. Nothing about the
 * order is kept here: `CashOrder` is asked anew at each redraw and tap, so a repeating timer is
 * enough to follow a change made in a popup above. Taps open the next panel with an amount, a
 * service name and a third value that tells that panel what to do. The active state of
 * `m_HourPartyObj` is the only record of which view is on.
 */
#include "game/economy/cash_out/paypal_panel.h"

#include "core/time/timer.h"
#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/boot/gameplay_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "game/economy/cash_out/cash_order.h"
#include "game/economy/cash_out/order_popup.h"
#include "game/economy/cash_out/real_name_panel.h"
#include "game/economy/check_in/hour_party_panel.h"
#include "game/economy/common/panel_helpers.h"
#include "game/uiid.h"
#include "resources/language/date_format_helper.h"
#include "resources/language/language_table.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

struct Tier {
    int amount;
    // Language key of the toast for a tap that the balance does not cover.
    const char* shortToast;
};

// Matched by index with `m_Tiers`, which `Bind` fills, so that list needs at least as many entries
// as this one. `OnUIInit` reads it with `at`, which throws on a shorter list, while the `[]` used
// in the redraws does not check.
constexpr std::array<Tier, 3> kTiers{{
    {500, "float_show_msg_10"},
    {1000, "float_show_msg_11"},
    {2000, "float_show_msg_11"},
}};

/// The whole balance, as it was before the order if there is one.
std::string HourPartyAmount() {
    // A recorded balance counts only while an order stands. With the state at `None`, or with
    // nothing recorded, the current balance is shown.
    const std::optional<std::string>& before = PlayerInfoMgr::data()->HourWithDrawCount;
    return before && CashOrder::Check() != CashOrder::State::None ? *before : PlayerInfoMgr::GetShowCash();
}

}  // namespace

void PaypalPanel::TierView::Bind(Fields& fields) {
    fields("background", background)("amount", amount)("button", button)("buttonText", buttonText);
    fields("dullCover", dullCover);
}

void PaypalPanel::ProgressView::Bind(Fields& fields) {
    fields("bar", bar)("count", count)("time", time);
}

// The time line is passed in because the two views count down different things: the order's own
// time, or what is left of the hour party. The bar and the count come from the order in both.
void PaypalPanel::ProgressView::Show(std::string_view timeLine) const {
    bar->SetFillAmount(CashOrder::progress());
    count->SetText(CashOrder::ProgressText());
    time->SetText(timeLine);
}

void PaypalPanel::Bind(Fields& fields) {
    AbstractAnimPanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_OrderBtn", m_OrderBtn)("m_BalanceTex", m_BalanceTex);
    fields("m_CaptionTex", m_CaptionTex)("m_CashListObj", m_CashListObj)("m_Tiers", m_Tiers)("m_HintObj", m_HintObj);
    fields("m_OrderObj", m_OrderObj)("m_OrderAmountTex", m_OrderAmountTex)("m_OrderCaptionTex", m_OrderCaptionTex);
    fields("m_GettingObj", m_GettingObj)("m_Progress", m_Progress)("m_RedeemBtn", m_RedeemBtn);
    fields("m_HourPartyObj", m_HourPartyObj)("m_HourAmountTex", m_HourAmountTex)("m_HourProgress", m_HourProgress);
    fields("m_HourBtn", m_HourBtn);
}

void PaypalPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &PaypalPanel::CloseSelfPanel);
    m_OrderBtn->onClick.Add(this, &PaypalPanel::OnClickOrders);
    m_RedeemBtn->onClick.Add(this, &PaypalPanel::ShowOrder);
    for (size_t i = 0; i < kTiers.size(); ++i) m_Tiers.at(i).button->onClick.Add(this, [this, i] { OnClickTier(i); });
    // The amount is worked out at the tap and not here, since the balance and the order change
    // while the panel lives.
    m_HourBtn->onClick.Add(this, [this] {
        UIMgr::S()->OpenPanel(UIID::LastStepPanel, {HourPartyAmount(), CashTypeName(m_CashType), false});
    });
    // For the countdown, and for an order that is confirmed in the popups above.
    Timer::S()->Post2Really({this, [this](int) { Refresh(); }}, 1, -1);
}

void PaypalPanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    // Redraws as soon as the event comes, without waiting for the next tick of the timer.
    RegisterEvent(EventID::OnPaypalCountUpdate, {this, [this](int, const Args&) { Refresh(); }});
}

void PaypalPanel::OnPanelOpen(const Args&) {
    OpenMaskBelow();
    // Has to be set before the card sprite is looked up, whose name contains it. The popups opened
    // later are given it as well.
    m_CashType = LanguageCashType();
    m_CaptionTex->SetText(TDLanguageTable::Get("PaypalPanel_desc03"));
    const auto card =
        SpriteHandler::S()->GetSprite("PaypalPaypal", "PaypalPanel_desc01_Img_" + CashTypeName(m_CashType));
    for (size_t i = 0; i < kTiers.size(); ++i) {
        m_Tiers[i].amount->SetText(AmountLine(kTiers[i].amount));
        m_Tiers[i].background->SetSprite(card);
    }
    // Each opening goes back to the tiers, so `ShowHourPartyView` has to be called after this has
    // run, or its view is undone here.
    m_CashListObj->SetActive(true);
    m_HourPartyObj->SetActive(false);
    Refresh();
}

void PaypalPanel::ShowHourPartyView() {
    m_CashListObj->SetActive(false);
    m_HourPartyObj->SetActive(true);
    Refresh();
}

// Draws only the view that is on. While the hour party's view is up, the tiers and the order are
// not updated; the next opening switches back and draws them afresh.
void PaypalPanel::Refresh() {
    m_BalanceTex->SetText(BalanceLine());
    if (m_HourPartyObj->activeSelf()) return UpdateHourPartyView();
    UpdateCashListView();
    UpdateOrderView();
}

void PaypalPanel::UpdateCashListView() {
    const CashOrder::State state = CashOrder::Check();
    for (size_t i = 0; i < kTiers.size(); ++i) {
        const int amount = kTiers[i].amount;
        const bool isOrdered = amount == CashOrder::amount();
        // Without an order a tier is lit if the balance covers it. With one, only the ordered tier
        // is: while 1000 is on order, 500 and 2000 are dulled whatever the balance, and keep their
        // usual button text.
        const bool isLit = state == CashOrder::State::None ? CashOrder::CanAfford(amount) : isOrdered;
        const char* orderKey = state == CashOrder::State::Running ? "PaypalPanel_Running" : "RealNamePanel_desc02";
        m_Tiers[i].buttonText->SetText(isOrdered ? TDLanguageTable::Get(orderKey) : CashOutButtonText(amount));
        m_Tiers[i].dullCover->SetActive(!isLit);
    }
}

void PaypalPanel::UpdateOrderView() {
    const CashOrder::State state = CashOrder::Check();
    m_HintObj->SetActive(state == CashOrder::State::None);
    m_OrderObj->SetActive(state != CashOrder::State::None);
    if (state == CashOrder::State::None) return;

    const bool isRunning = state == CashOrder::State::Running;
    m_OrderAmountTex->SetText(AmountLine(CashOrder::amount()));
    m_OrderCaptionTex->SetText(TDLanguageTable::Get(isRunning ? "PaypalPanel_desc02" : "PaypalPanel_Ready"));
    m_GettingObj->SetActive(isRunning);
    m_RedeemBtn->node().SetActive(!isRunning);
    if (isRunning) m_Progress.Show(CashOrder::TimeLine());
}

void PaypalPanel::UpdateHourPartyView() {
    m_HourAmountTex->SetText(AmountLine(HourPartyAmount()));
    m_HourProgress.Show(DateFormatHelper::FormatTime(HourPartySecondsLeft(), true));
}

// An order that stands takes precedence: a tap on any tier then leads to that order, even if the
// tier is another one. Only without an order does the balance decide between the toast and the
// popup. The dull cover is no lock, so taps on dulled tiers have to be answered here too.
void PaypalPanel::OnClickTier(size_t index) {
    if (!GameplayMgr::S()->CheckisOnline()) return;
    if (CashOrder::Check() != CashOrder::State::None) return ShowOrder();
    const Tier& tier = kTiers[index];
    if (!CashOrder::CanAfford(tier.amount)) return ShowToast(tier.shortToast);
    UIMgr::S()->OpenPanel(UIID::LastStepPanel, {std::to_string(tier.amount), CashTypeName(m_CashType), true});
}

void PaypalPanel::OnClickOrders() {
    ShowToast(HasAccountOnFile() ? "PaypalPanel_Sending" : "PaypalPanel_NoOrder");
}

// Reads the state at the tap, because the button may have been drawn before the order's last
// change. `None` means that the order has gone since then, and a redraw is all that is left to do.
void PaypalPanel::ShowOrder() {
    const std::string amount = std::to_string(CashOrder::amount());
    const std::string service = CashTypeName(m_CashType);
    switch (CashOrder::Check()) {
        case CashOrder::State::None: return Refresh();
        case CashOrder::State::Running: return UIMgr::S()->OpenPanel(UIID::LastStepPanel, {amount, service, true});
        case CashOrder::State::Redeemable:
            // The marker makes the form call `CashOrder::Confirm`. Without it the form would hand
            // the order on unconfirmed.
            return UIMgr::S()->OpenPanel(UIID::RealNamePanel, {amount, service, RealNamePanel::ForCashOrder{}});
    }
}

}  // namespace Tallowin::Game
