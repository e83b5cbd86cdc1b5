#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "core/base/singleton.h"
#include "engine/base/value.h"
#include "sdk/cloud/cloud.h"

namespace Dorvi {

/// One key of the remote-config service with its default. Making one registers that default.
class FirebaseDataWrap {
public:
    FirebaseDataWrap(std::string key, Value defaultValue);

    const std::string& key() const { return m_Key; }
    const Value& defaultValue() const { return m_DefaultValue; }

    /// Zero, false or empty when there is no default.
    int64_t defaultValueLong() const { return DefaultAs<int64_t>(); }
    bool defaultValueBool() const { return DefaultAs<bool>(); }
    std::string defaultValueString() const { return DefaultAs<std::string>(); }
    double defaultValueDouble() const { return DefaultAs<double>(); }

private:
    template <class T>
    T DefaultAs() const {
        return m_DefaultValue.isNull() ? T() : m_DefaultValue.As<T>();
    }

    std::string m_Key;
    Value m_DefaultValue;
};

/// Fetches the remote-config service once at start-up. Until that has succeeded a read gives the caller's default;
/// from then on it gives the service's value, which is zero, false or empty for a key that the service lacks.
class FirebaseRemoteConfigMgr final : public TSingleton<FirebaseRemoteConfigMgr> {
public:
    void Init();
    void FetchData();
    bool IsInit() const { return m_IsInit; }

    int64_t GetValueLong(std::string_view key, int64_t defaultValue) const;
    bool GetValueBool(std::string_view key, bool defaultValue) const;
    std::string GetValueString(std::string_view key, std::string defaultValue) const;
    double GetValueDouble(std::string_view key, double defaultValue) const;

    int64_t GetValueLong(const FirebaseDataWrap& wrap) const;
    bool GetValueBool(const FirebaseDataWrap& wrap) const;
    std::string GetValueString(const FirebaseDataWrap& wrap) const;
    double GetValueDouble(const FirebaseDataWrap& wrap) const;

    std::string GetConfigValue(std::string_view key) const;

    /// The first default of a key wins. The service hears of the defaults only when one is added after the fetch.
    void AddDefaultsValue(const FirebaseDataWrap& wrap);

private:
    void FetchComplete(Sdk::CloudConfig::FetchStatus status);

    bool m_IsInit = false;
    Sdk::CloudConfig::Values m_Datawarp;
};

}  // namespace Dorvi
