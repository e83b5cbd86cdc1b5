#pragma once

#include "core/base/singleton.h"
#include "game/economy/wallet/wallet_bind_callback.h"

namespace Tallowin::Game {

enum class BrazilWalletPageType;

/// The game's bridge to the wallet activity, which knows whether the player has bound a wallet.
class BrazilpaymentCtl final : public TSingleton<BrazilpaymentCtl> {
public:
    void Init() { RigistBrazilianWalletCallBack(); }
    /// Starts listening for the results of bindings.
    void RigistBrazilianWalletCallBack();
    void OpenBrWalletUrl(BrazilWalletPageType mode) const;

    /// What a wallet button does: it reports the tap and shows the wallet.
    void OnClickWallet() const;
    /// `IsBindWallet`, and opens the binding page when the answer is no.
    bool RequireWallet();

    /// Also asks the rewards service's user record, which knows of the bindings of earlier runs.
    bool IsBindWallet();
    bool IsBrazilianWalletBound() const { return m_IsBrazilianWalletBound; }

private:
    void OnBindSuccess();
    void OnBindFailed(const WalletBindCallback::Failure& failure) const;

    bool m_IsBrazilianWalletBound = false;
};

}  // namespace Tallowin::Game
