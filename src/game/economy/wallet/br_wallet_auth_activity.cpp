/*
 * Runs the wallet page as four views, of which one is active at a time, and reports how a binding
 * ends to a callback shared by the whole class. Wallet mode fetches the statement first and lets
 * the answer pick the view, while register mode goes straight to the offer. From the bind request
 * until its answer m_IsBinding is set, and neither leaving nor a second bind gets through.
 */
#include "game/economy/wallet/br_wallet_auth_activity.h"

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/common/panel_helpers.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "sdk/rewards/rewards_users.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {

void BRWalletAuthActivity::start(BrazilWalletPageType mode) {
    // The mode travels as the first argument, and OnPanelOpen reads it back from args[0] as the
    // same type.
    UIMgr::S()->OpenTopPanel(UIID::BRWalletAuthActivity, nullptr, {mode});
}

void BRWalletAuthActivity::setWalletBindCallback(std::shared_ptr<WalletBindCallback> callback) {
    // The page calls through this pointer without a check, so it must not be null. Until one is
    // set, a default instance takes the calls.
    s_Callback = std::move(callback);
}

BackKeyCodeResult BRWalletAuthActivity::OnBackKeyDown() {
    Leave();
    // The key counts as handled even when Leave stays on the page because a binding is under way.
    return BackKeyCodeResult::PROCESS_AND_BLOCK;
}

void BRWalletAuthActivity::Bind(Fields& fields) {
    AbstractPanel::Bind(fields);
    fields("m_BtnClose", m_BtnClose)("m_BindBtn", m_BindBtn)("m_CancelBtn", m_CancelBtn)("m_DoneBtn", m_DoneBtn);
    fields("m_RetryBtn", m_RetryBtn)("m_WaitingObj", m_WaitingObj)("m_RegisterObj", m_RegisterObj);
    fields("m_WalletObj", m_WalletObj)("m_UnreachableObj", m_UnreachableObj);
    fields("m_BalanceTex", m_BalanceTex)("m_PaymentsTex", m_PaymentsTex);
}

void BRWalletAuthActivity::OnUIInit() {
    for (const auto& button : {m_BtnClose, m_CancelBtn, m_DoneBtn}) {
        button->onClick.Add(this, &BRWalletAuthActivity::Leave);
    }
    m_BindBtn->onClick.Add(this, &BRWalletAuthActivity::OnClickBind);
    m_RetryBtn->onClick.Add(this, &BRWalletAuthActivity::FetchStatement);
}

void BRWalletAuthActivity::OnPanelOpen(const Args& args) {
    m_Mode = args[0].As<BrazilWalletPageType>();
    if (m_Mode == BrazilWalletPageType::WalletPage) return FetchStatement();
    Show(View::Register);
}

void BRWalletAuthActivity::Show(View view) {
    // Leave decides by m_View, so views have to be switched here and not by activating the nodes
    // directly.
    m_View = view;
    m_WaitingObj->SetActive(view == View::Waiting);
    m_RegisterObj->SetActive(view == View::Register);
    m_WalletObj->SetActive(view == View::Wallet);
    m_UnreachableObj->SetActive(view == View::Unreachable);
}

void BRWalletAuthActivity::FetchStatement() {
    // Comes before the request, so that an answer arriving at once isn't covered by the waiting
    // view.
    Show(View::Waiting);
    Sdk::RewardsUserManager::S()->GetWalletStatement(
        std::string(kWalletType),
        OXRequest<Sdk::WalletStatement>("GetWalletStatement", {this, &BRWalletAuthActivity::OnStatementFetched}));
}

void BRWalletAuthActivity::OnStatementFetched(const OXRespond<Sdk::WalletStatement>& respond) {
    if (!respond.success) return Show(View::Unreachable);
    const Sdk::WalletStatement& statement = respond.result;
    const std::string balance = PlayerInfoMgr::FormatCash(static_cast<float>(statement.balance));
    m_BalanceTex->SetText(TDLanguageTable::GetFormat("Wallet_Amount", balance));
    m_PaymentsTex->SetText(TDLanguageTable::GetFormat("Wallet_Payments", statement.paymentCount));
    Show(statement.isBound ? View::Wallet : View::Register);
}

void BRWalletAuthActivity::OnClickBind() {
    // The exchange returns the old value: the first click gets false and goes on, and further
    // clicks get true and stop until the answer clears the flag.
    if (std::exchange(m_IsBinding, true)) return;
    Sdk::RewardsUserManager::S()->BindWallet(
        std::string(kWalletType), {}, OXRequest<bool>("BindWallet", {this, &BRWalletAuthActivity::OnBindAnswered}));
}

void BRWalletAuthActivity::OnBindAnswered(const OXRespond<bool>& respond) {
    // Cleared ahead of both outcomes, since the player may leave or try again after a failure.
    m_IsBinding = false;
    // The request can succeed and still bring a no from the service, so both are tested.
    if (!respond.success || !respond.result) {
        ShowToast("Wallet_BindFailed");
        return s_Callback->onFailed(respond.code, respond.msg);
    }
    ShowToast("Wallet_Bound");
    s_Callback->onSuccess();
    // In wallet mode the page stays open and loads the statement again; in register mode its work
    // is done.
    if (m_Mode == BrazilWalletPageType::WalletPage) return FetchStatement();
    CloseSelfPanel();
}

void BRWalletAuthActivity::Leave() {
    if (m_IsBinding) return;  // The game must hear how it ends.
    // Leaving the offer counts as turning it down and is reported; from the other three views the
    // page closes without a call.
    if (m_View == View::Register) s_Callback->onFailed(kCancelled, "cancelled");
    CloseSelfPanel();
}

}  // namespace Tallowin::Game
