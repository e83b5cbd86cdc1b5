#pragma once

#include <cstdint>
#include <string_view>

#include "services/remote_config/firebase_remote_config_mgr.h"

namespace Dorvi {

/// Remembers when the application was first opened, and tells how it was installed and whether it is live.
class ConfigMgr final : public TSingleton<ConfigMgr> {
public:
    static constexpr std::string_view STARTTIMEKEY = "key_firstopen_second";
    static constexpr std::string_view APPSTATEKEY = "key_app_state";

    /// In the seconds of `Helper::GetCurrentTimeSecond`.
    int64_t firstOpenTimeTicks() const { return m_FirstOpenTimeTicks; }
    /// Whether the install came from an advertisement.
    bool isBigBoomOpen() const;
    /// No time limits that.
    bool GetBigBoomStateByTime(int64_t /*ticks*/) const { return true; }
    /// True unless the remote settings give a state other than "online".
    bool isAppOnline() const;

    void OnSingletonInit() override;

private:
    int64_t m_FirstOpenTimeTicks = 0;
    FirebaseDataWrap m_iOSStateWarp{"IOS_STATE_KEY", true};
    FirebaseDataWrap m_AndroidStateWarp{"ANDROID_STATE_KEY", true};
};

}  // namespace Dorvi
