/*
 * Puts the wallet screen together: the balance, the daily ladder's card and the items of fixed
 * amounts. The balance and the fixed amounts are redrawn by a timer and by the balance event,
 * while the ladder's card is set up on opening and then runs its own countdown. The chosen tab
 * decides whether the ladder is visible and which icon the fixed amounts carry. The guide is
 * started by an event from the order history.
 */
#include "game/economy/wallet/task_with_draw_panel.h"

#include "core/time/timer.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/visuals/sprite_handler.h"
#include "game/economy/cash_out/cash_order.h"
#include "game/economy/cash_out/cash_type.h"
#include "game/economy/guide/my_guide_mgr.h"
#include "game/economy/wallet/brazilpayment_ctl.h"
#include "game/economy/wallet/daily_draw.h"
#include "game/economy/wallet/task_draw_toggle.h"
#include "game/economy/wallet/task_with_draw_big_item.h"
#include "game/economy/wallet/task_with_draw_small_item.h"
#include "game/uiid.h"
#include "platform/preferences.h"
#include "resources/language/language_table.h"
#include "services/analytics/data_analysis_mgr.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr std::string_view kIconAtlas = "CashWithDrawPanelCashWithDrawPanel";
constexpr char kGuideShownKey[] = "OnTaskPagSmailGudieShow";

}  // namespace

void TaskWithDrawPanel::Bind(Fields& fields) {
    AbstractAnimPanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_OrderBtn", m_OrderBtn)("m_WalletBtn", m_WalletBtn);
    fields("m_BalanceTex", m_BalanceTex)("m_CaptionTex", m_CaptionTex)("m_NewMarkObj", m_NewMarkObj);
    fields("m_SmallGroupObj", m_SmallGroupObj)("m_SmallItem", m_SmallItem)("m_BigItems", m_BigItems);
    fields("m_Toggles", m_Toggles);
}

void TaskWithDrawPanel::OnUIInit() {
    AbstractAnimPanel::OnUIInit();
    m_BtnClose->onClick.Add(this, &TaskWithDrawPanel::CloseSelfPanel);
    m_OrderBtn->onClick.Add(this, &TaskWithDrawPanel::OnClickOrder);
    m_WalletBtn->onClick.Add(BrazilpaymentCtl::S(), &BrazilpaymentCtl::OnClickWallet);
    for (const auto& toggle : m_Toggles) toggle->Init({this, &TaskWithDrawPanel::OnToggleChanged});
    // For the order's countdown, and because one item's order changes what the others offer.
    Timer::S()->Post2Really({this, [this](int) { UpdateBalanceView(); }}, 1, -1);
}

void TaskWithDrawPanel::OnOpen() {
    AbstractAnimPanel::OnOpen();
    RegisterEvent(EventID::OnPaypalCountUpdate, {this, [this](int, const Args&) { UpdateBalanceView(); }});
    // Sent by `TaskDrawOrderPanel` when it closes after a paid draw.
    RegisterEvent(EventID::OnTaskPagSmailGudie, {this, &TaskWithDrawPanel::ShowGuideOnce});
}

void TaskWithDrawPanel::OnPanelOpen(const Args& args) {
    m_CaptionTex->SetText(TDLanguageTable::Get("PaypalPanel_desc03"));
    UpdateBalanceView();
    m_SmallItem->Init();
    ShowLadder();
    VendriEvt_OpenWithdrawPanel();
    if (!args.empty()) m_NewMarkObj->SetActive(true);
}

void TaskWithDrawPanel::OnClose() {
    // Stops the card's countdown timer, which would otherwise go on ticking behind the closed
    // screen.
    m_SmallItem->Close();
    AbstractAnimPanel::OnClose();
}

void TaskWithDrawPanel::UpdateBalanceView() {
    m_BalanceTex->SetText(BalanceLine());
    for (const auto& item : m_BigItems) item->Init();
}

// Changes the look and not the amounts: tab 2 gives every fixed item the sprite
// "TaskWithDrawItemIcon_2".
void TaskWithDrawPanel::OnToggleChanged(int id) {
    m_TabID = id;
    ShowLadder();
    const std::string icon = fmt::format("TaskWithDrawItemIcon_{}", id);
    for (const auto& item : m_BigItems) SpriteHandler::S()->SetImageSprite(item->icon(), kIconAtlas, icon);
}

// The ladder belongs to tab 0, and stays hidden there too once the configured days are over.
void TaskWithDrawPanel::ShowLadder() {
    m_SmallGroupObj->SetActive(m_TabID == 0 && DailyDraw::state() != DailyDraw::State::NoLadder);
}

void TaskWithDrawPanel::OnClickOrder() {
    // Opened without the guide marker, so a look at the history from here does not ask for the
    // guide.
    UIMgr::S()->OpenPanel(UIID::TaskDrawOrderPanel);
    m_NewMarkObj->SetActive(false);
}

void TaskWithDrawPanel::ShowGuideOnce(int, const Args&) {
    // A key that was never written reads as -1. The mark is kept in the preferences, so the guide
    // does not come back after a restart.
    if (Platform::Preferences::GetInt(kGuideShownKey, -1) != -1) return;
    Platform::Preferences::SetInt(kGuideShownKey, 1);
    UIMgr::S()->OpenTopPanel(UIID::MyGuidePanel, nullptr, {GuideStep::kWalletPage, m_WalletBtn.Get()});
}

// Reports the progress at the time of opening. Day 2 with 5 ads gives `rate_small_2` = `AD_5`, and
// a running order of item 100 with 7 ads gives `big_100` = `ad_7`. An order without an owner goes
// out as `big_0`, and a redeemable one is left out.
void TaskWithDrawPanel::VendriEvt_OpenWithdrawPanel() {
    const CashWithDrawData& data = PlayerInfoMgr::data()->CashWithDrawData;
    TextMap params;
    if (DailyDraw::state() != DailyDraw::State::NoLadder) {
        params.Set(fmt::format("rate_small_{}", data.TaskDay), fmt::format("AD_{}", data.AchieveCount));
    }
    if (CashOrder::Check() == CashOrder::State::Running) {
        params.Set(fmt::format("big_{}", data.GettingBigCount), fmt::format("ad_{}", CashOrder::adsWatched()));
    }
    DataAnalysisMgr::S()->CustomEventDic("OpenWithdrawPanel", params);
}

}  // namespace Tallowin::Game
