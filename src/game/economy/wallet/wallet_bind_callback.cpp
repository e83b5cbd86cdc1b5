/*
 * Turns the wallet activity's two result calls into events; a success without listeners is logged,
 * a failure without them is dropped.
 */
#include "game/economy/wallet/wallet_bind_callback.h"

#include "core/base/log.h"
#include "platform/console.h"

namespace Tallowin::Game {

std::string WalletBindCallback::Failure::ToString() const {
    return fmt::format("{}: {}", code, msg);
}

void WalletBindCallback::onSuccess() const {
    Platform::Console::Info("common response success");
    if (OnSuccess.empty()) Log::i("WalletBindCallback ==> OnSuccess =null");
    OnSuccess();
}

void WalletBindCallback::onFailed(int code, const std::string& msg) const {
    if (OnFailed.empty()) return;
    Platform::Console::Info("common response failed");
    // The `Failure` lives only for this call, so a listener must copy what it wants to keep.
    OnFailed({code, msg});
}

}  // namespace Tallowin::Game
