/*
 * Passes the app ID from `SDKConfig` to the crash reporter, so the configuration must be in place
 * before `Init` is called.
 */
#pragma once

#include "core/base/log.h"
#include "core/base/singleton.h"
#include "sdk/cloud/crash_reporter.h"
#include "services/config/sdk_config.h"

namespace Dorvi {

/// Starts the crash reporter.
class BuglyMgr final : public TSingleton<BuglyMgr> {
public:
    static const std::string& GetBuglyID(const BuglyConfig& config) { return config.buglyID_Android; }

    void Init() {
        Sdk::CrashReporter::S()->InitWithAppId(GetBuglyID(SDKConfig::S()->buglyConfig));
        Log::i("Init[BuglyMgr]");
    }
};

}  // namespace Dorvi
