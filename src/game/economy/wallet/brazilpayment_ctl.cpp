/*
 * Links the wallet page to the game: it opens the page, remembers whether a wallet is bound and
 * sends each binding's result to analytics. RigistBrazilianWalletCallBack has to run before a
 * binding, or the result doesn't reach this object. The flag is raised by the user record or by a
 * successful binding, and none of these methods lowers it.
 */
#include "game/economy/wallet/brazilpayment_ctl.h"

#include "game/economy/wallet/br_wallet_auth_activity.h"
#include "platform/console.h"
#include "platform/text/strings.h"
#include "sdk/rewards/rewards_users.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/rewards/rich_ox_mgr.h"

namespace Tallowin::Game {
namespace {

namespace Console = Platform::Console;

// A record without a list is logged and counts as having no wallet. Types are compared without
// regard to case, so "PS" matches "ps".
bool UserRecordHasWallet() {
    const auto& walletList = RichOXMgr::S()->userInfo().walletList;
    if (!walletList) Console::Error("DZV:巴西WalletList获取为空");
    return walletList && std::ranges::any_of(*walletList, [](const std::string& type) {
               return Platform::EqualsIgnoreCase(type, BRWalletAuthActivity::kWalletType);
           });
}

}  // namespace

void BrazilpaymentCtl::RigistBrazilianWalletCallBack() {
    auto callback = std::make_shared<WalletBindCallback>();
    callback->OnSuccess.Add(this, &BrazilpaymentCtl::OnBindSuccess);
    callback->OnFailed.Add(this, &BrazilpaymentCtl::OnBindFailed);
    BRWalletAuthActivity::setWalletBindCallback(std::move(callback));
}

void BrazilpaymentCtl::OpenBrWalletUrl(BrazilWalletPageType mode) const {
    Console::Info("DZV:巴西新对付：javaClassBRWalletAuthActivity");
    Console::Info(mode == BrazilWalletPageType::WalletPage ? "DZV:巴西新对付：打开钱包"
                                                           : "DZV:巴西新对付：打开绑定界面");
    BRWalletAuthActivity::start(mode);
}

void BrazilpaymentCtl::OnClickWallet() const {
    OpenBrWalletUrl(BrazilWalletPageType::WalletPage);
    DataAnalysisMgr::S()->CustomEvent("OpenBrWalletUrl");
}

// True lets the caller go on. False means that the register page was opened instead; how that ends
// goes to the callback and not to this caller.
bool BrazilpaymentCtl::RequireWallet() {
    if (IsBindWallet()) return true;
    OpenBrWalletUrl(BrazilWalletPageType::RegisterPage);
    return false;
}

bool BrazilpaymentCtl::IsBindWallet() {
    // The record is searched until it once yields a wallet; from then on the flag answers alone.
    if (!m_IsBrazilianWalletBound) m_IsBrazilianWalletBound = UserRecordHasWallet();
    Console::Info(m_IsBrazilianWalletBound ? "DZV:巴西钱包已经绑定" : "DZV:巴西钱包没有绑定");
    return m_IsBrazilianWalletBound;
}

void BrazilpaymentCtl::OnBindSuccess() {
    Console::Info("DZV:巴西钱包：绑定成功回调,重新拉取用户信息");
    // Set before the user info is requested, so IsBindWallet is already true while the record is
    // still the old one.
    m_IsBrazilianWalletBound = true;
    Sdk::RewardsUserManager::S()->GetUserInfo(nullptr);
    DataAnalysisMgr::S()->VendriEvt_SignUp("BindWallet", 1, "");
}

void BrazilpaymentCtl::OnBindFailed(const WalletBindCallback::Failure& failure) const {
    Console::Error("DZV:巴西钱包：绑定失败回调");
    // The 0 marks a failure, where OnBindSuccess sends 1, and the failure's text goes along.
    DataAnalysisMgr::S()->VendriEvt_SignUp("BindWallet", 0, failure.ToString());
}

}  // namespace Tallowin::Game
