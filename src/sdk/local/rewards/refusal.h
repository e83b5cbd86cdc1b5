#pragma once

#include <stdexcept>
#include <string>

namespace Sdk {

/// The failure codes of the local rewards service.
enum class RewardsFailure {
    Offline = 1001,
    /// The service could not read its settings, or could not read or write its records.
    ServiceError,
    BadRequest,
    UnknownUser = 2001,
    AccountTaken,
    UnknownWallet,
    WalletNotBound,
    UnknownStrategy = 3001,
    UnknownTask,
    LimitReached,
    NotEnough,
};

/// Ends a request with a failure code, and undoes whatever the request had changed.
class Refusal final : public std::runtime_error {
public:
    Refusal(RewardsFailure failure, const std::string& reason) : std::runtime_error(reason), code(failure) {}

    RewardsFailure code;
};

inline void RefuseUnless(bool holds, RewardsFailure failure, const std::string& reason) {
    if (!holds) throw Refusal(failure, reason);
}

}  // namespace Sdk
