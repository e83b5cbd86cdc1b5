#pragma once

#include <memory>
#include <string_view>

#include "game/economy/wallet/wallet_bind_callback.h"
#include "sdk/rewards/user_records.h"
#include "services/rewards/rich_ox_callback.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace Tallowin::Game {

enum class BrazilWalletPageType { RegisterPage, WalletPage };

/// The wallet's own page, which covers the game. It binds a wallet at the rewards service, for which it asks no
/// account data, or shows what was paid into it. A wallet that is not bound yet is offered for binding in both modes.
class BRWalletAuthActivity final : public AbstractPanel {
public:
    /// The wallet's type at the rewards service.
    static constexpr std::string_view kWalletType = "ps";
    /// The failure code of a binding that the player turns down.
    static constexpr int kCancelled = -1;

    static void start(BrazilWalletPageType mode);
    static void setWalletBindCallback(std::shared_ptr<WalletBindCallback> callback);

    BackKeyCodeResult OnBackKeyDown() override;
    void Bind(Fields& fields) override;

private:
    enum class View { Waiting, Register, Wallet, Unreachable };

    void OnUIInit() override;
    void OnPanelOpen(const Args& args) override;

    void Show(View view);
    void FetchStatement();
    void OnStatementFetched(const OXRespond<Sdk::WalletStatement>& respond);
    void OnClickBind();
    void OnBindAnswered(const OXRespond<bool>& respond);
    void Leave();

    static inline std::shared_ptr<WalletBindCallback> s_Callback = std::make_shared<WalletBindCallback>();

    Ref<Button> m_BtnClose, m_BindBtn, m_CancelBtn, m_DoneBtn, m_RetryBtn;
    Ref<Node> m_WaitingObj, m_RegisterObj, m_WalletObj, m_UnreachableObj;
    Ref<Text> m_BalanceTex, m_PaymentsTex;
    BrazilWalletPageType m_Mode = BrazilWalletPageType::RegisterPage;
    View m_View = View::Waiting;
    bool m_IsBinding = false;
};

}  // namespace Tallowin::Game
