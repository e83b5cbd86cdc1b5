#include "services/remote_config/firebase_remote_config_mgr.h"

#include "core/events/event_system.h"
#include "core/util/helper.h"
#include "platform/text/numbers.h"
#include "services/config/sdk_config.h"
#include "services/startup/sdk_mgr.h"

namespace Dorvi {

using Sdk::CloudConfig;

FirebaseDataWrap::FirebaseDataWrap(std::string key, Value defaultValue)
    : m_Key(std::move(key)), m_DefaultValue(std::move(defaultValue)) {
    FirebaseRemoteConfigMgr::S()->AddDefaultsValue(*this);
}

void FirebaseRemoteConfigMgr::Init() {
    if (!SDKConfig::S()->firebaseConfig.isEnable) return;
    const auto start = [this] {
        FetchData();
        Log::i("FirebaseRemoteConfig init success");
    };
    SDKMgr::S()->RegisterFilebaseDepInitCB({this, start});
}

void FirebaseRemoteConfigMgr::FetchData() {
    CloudConfig::S()->Fetch(0, {this, &FirebaseRemoteConfigMgr::FetchComplete});
}

void FirebaseRemoteConfigMgr::FetchComplete(CloudConfig::FetchStatus status) {
    Log::i("remoteconfig {0}", status);
    if (status != CloudConfig::FetchStatus::Success) return;
    CloudConfig::S()->ActivateFetched();
    m_IsInit = true;
    EventSystem::S()->Send(SDKEventID::OnSDKConfSuccFetched);
}

int64_t FirebaseRemoteConfigMgr::GetValueLong(std::string_view key, int64_t defaultValue) const {
    return m_IsInit ? Helper::String2Int64(GetConfigValue(key)) : defaultValue;
}

bool FirebaseRemoteConfigMgr::GetValueBool(std::string_view key, bool defaultValue) const {
    return m_IsInit ? Helper::String2Bool(GetConfigValue(key)) : defaultValue;
}

std::string FirebaseRemoteConfigMgr::GetValueString(std::string_view key, std::string defaultValue) const {
    try {
        if (m_IsInit) return GetConfigValue(key);
    } catch (const std::exception& error) {
        Log::e("firebase remote conf exception:{0}", error.what());
    }
    return defaultValue;
}

double FirebaseRemoteConfigMgr::GetValueDouble(std::string_view key, double defaultValue) const {
    return m_IsInit ? Platform::ParseDouble(GetConfigValue(key)).value_or(0) : defaultValue;
}

int64_t FirebaseRemoteConfigMgr::GetValueLong(const FirebaseDataWrap& wrap) const {
    return GetValueLong(wrap.key(), wrap.defaultValueLong());
}

bool FirebaseRemoteConfigMgr::GetValueBool(const FirebaseDataWrap& wrap) const {
    return GetValueBool(wrap.key(), wrap.defaultValueBool());
}

std::string FirebaseRemoteConfigMgr::GetValueString(const FirebaseDataWrap& wrap) const {
    return GetValueString(wrap.key(), wrap.defaultValueString());
}

double FirebaseRemoteConfigMgr::GetValueDouble(const FirebaseDataWrap& wrap) const {
    return GetValueDouble(wrap.key(), wrap.defaultValueDouble());
}

std::string FirebaseRemoteConfigMgr::GetConfigValue(std::string_view key) const {
    return CloudConfig::S()->GetValue(key);
}

void FirebaseRemoteConfigMgr::AddDefaultsValue(const FirebaseDataWrap& wrap) {
    if (!m_Datawarp.try_emplace(wrap.key(), wrap.defaultValue().ToString()).second || !m_IsInit) return;
    try {
        CloudConfig::S()->SetDefaults(m_Datawarp);
    } catch (const std::exception& error) {
        Log::e(error.what());
    }
}

}  // namespace Dorvi
