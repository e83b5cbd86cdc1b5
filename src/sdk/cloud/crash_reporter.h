#pragma once

#include <string_view>

#include "sdk/service.h"

namespace Sdk {

class CrashReporter : public Service<CrashReporter> {
public:
    static std::unique_ptr<CrashReporter> MakeDefault();

    virtual void InitWithAppId(std::string_view appId) = 0;
};

}  // namespace Sdk
