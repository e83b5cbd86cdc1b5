#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "sdk/service.h"

namespace Sdk {

/// The runtime-permission plug-in.
class Permissions : public Service<Permissions> {
public:
    enum class Answer { Granted, Denied, DeniedForGood };
    using Listener = Callback<void(const std::string& permissionName, Answer answer)>;

    static std::unique_ptr<Permissions> MakeDefault();

    virtual bool IsPermissionGranted(std::string_view permissionName) const = 0;
    /// Answers once for each name.
    virtual void RequestPermissionAsync(std::vector<std::string> permissionNames, Listener listener) = 0;
};

}  // namespace Sdk
