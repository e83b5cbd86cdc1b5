/*
 * Passes events and A/B queries on to the data platform SDK. RangersClientMgr creates the Android
 * client in its constructor, and callers reach it through IRangersClient, so they need no SDK
 * header. The client holds no state of its own: each call fetches the SDK's shared instance. A/B
 * values are checked for their type before they are converted.
 */
#include "services/analytics/adapters/rangers_client.h"

#include "services/analytics/adapters/sdk_params.h"

namespace Dorvi {
namespace {

class RangersAndroidClient final : public IRangersClient {
public:
    void InitConf(std::string_view appId, std::string_view channel) override {
        sdk().Init({.appId = std::string(appId),
                    .channel = std::string(channel),
                    .abTesting = true,
                    .playTracking = true,
                    .autoStart = true});
    }
    void SetUserId(std::string_view uuid) override { sdk().SetUserUniqueId(uuid); }
    void SendEvent(std::string_view label, const ValueMap& dictParams) override {
        sdk().LogEvent(label, ToParams(dictParams));
    }

    int GetABIntValue(std::string_view key, int defaultVal) const override {
        const Platform::Json value = sdk().GetAbConfig(key);
        // The range check must come before the narrowing: an integer such as 3000000000 does not
        // fit a 32-bit int, so the caller gets its default instead.
        return value.isInteger() && std::in_range<int>(value.AsInt64()) ? value.AsInt() : defaultVal;
    }
    std::string GetABStringValue(std::string_view key, std::string defaultVal) const override {
        const Platform::Json value = sdk().GetAbConfig(key);
        return value.isString() ? value.AsString() : defaultVal;
    }
    bool GetABBoolValue(std::string_view key, bool defaultVal) const override {
        const Platform::Json value = sdk().GetAbConfig(key);
        return value.isBool() ? value.AsBool() : defaultVal;
    }
    std::string GetABVersion() const override { return sdk().abVersion(); }

private:
    static Sdk::DataPlatform& sdk() { return *Sdk::DataPlatform::S(); }
};

}  // namespace

RangersClientMgr::RangersClientMgr() : m_RangersInstance(std::make_unique<RangersAndroidClient>()) {}

}  // namespace Dorvi
