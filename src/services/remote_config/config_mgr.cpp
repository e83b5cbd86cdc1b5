#include "services/remote_config/config_mgr.h"

#include "core/device/device_extensions.h"
#include "core/util/helper.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "resources/tables/framework/remote_config_table.h"

namespace Dorvi {

bool ConfigMgr::isBigBoomOpen() const {
    return CustomExtensions::IsAfNonOrganic();
}

bool ConfigMgr::isAppOnline() const {
    const TDRemoteConfig* state = TDRemoteConfigTable::GetData(APPSTATEKEY);
    return !state || Platform::EqualsIgnoreCase(Platform::Trim(state->value), "online");
}

void ConfigMgr::OnSingletonInit() {
    const std::optional<int64_t> stored = Platform::ParseInt64(Platform::Preferences::GetString(STARTTIMEKEY));
    m_FirstOpenTimeTicks = stored.value_or(Helper::GetCurrentTimeSecond());
    if (!stored) Platform::Preferences::SetString(STARTTIMEKEY, std::to_string(m_FirstOpenTimeTicks));
}

}  // namespace Dorvi
