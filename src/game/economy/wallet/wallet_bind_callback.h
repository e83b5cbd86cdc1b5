#pragma once

#include <string>

#include "engine/base/event.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// Takes the result of a binding from the wallet activity and passes it on.
class WalletBindCallback {
public:
    struct Failure {
        std::string ToString() const;

        int code = 0;
        std::string msg;
    };

    void onSuccess() const;
    void onFailed(int code, const std::string& msg) const;

    Event<> OnSuccess;
    Event<const Failure&> OnFailed;
};

}  // namespace Tallowin::Game
