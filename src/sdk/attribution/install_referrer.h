#pragma once

#include <string>

#include "sdk/service.h"

namespace Sdk {

/// The store's record of what led to this install.
class InstallReferrer : public Service<InstallReferrer> {
public:
    using Listener = Callback<void(bool isOrganic, const std::string& source)>;

    static std::unique_ptr<InstallReferrer> MakeDefault();

    /// Answers once.
    virtual void InitInstallReferer(Listener listener) = 0;
};

}  // namespace Sdk
