// Both sources of attribution answer as `LocalServices` says.

#include <fmt/core.h>

#include "platform/console.h"
#include "platform/crypto.h"
#include "platform/device.h"
#include "sdk/attribution/attribution.h"
#include "sdk/attribution/install_referrer.h"
#include "sdk/local/answers.h"
#include "sdk/local/journal.h"
#include "sdk/local/local_services.h"

namespace Sdk {
namespace {

class LocalAttribution final : public Attribution {
public:
    void Start(const Options& options, Engine::Ref<AttributionReceiver> receiver) override {
        m_IsDebugMode = options.isDebugMode;
        // Everything but the developer key, which is a secret.
        LogEvent("start", {{"appId", options.appId},
                           {"debug", options.isDebugMode},
                           {"collectImei", options.collectImei},
                           {"collectAndroidId", options.collectAndroidId},
                           {"minSecondsBetweenSessions", options.minSecondsBetweenSessions}});
        Answers::Post([receiver] {
            if (receiver) receiver->onConversionDataSuccess(ConversionData().Dump());
        });
    }

    void LogEvent(std::string_view name, Params params) override {
        Journal::Record("appsflyer", name, std::move(params));
    }
    void SetCustomerUserId(std::string_view id) override { LogEvent("user", {{"id", id}}); }
    std::string deviceId() const override { return Platform::Md5Hex("attribution" + Platform::Device::uniqueId()); }

    void Log(std::string_view method, std::string_view text) override {
        if (m_IsDebugMode) Platform::Console::Info(fmt::format("Attribution {}: {}", method, text));
    }

private:
    static Platform::Json ConversionData() {
        const LocalServices& settings = LocalServices::S();
        Platform::Json data = Params{{"af_status", settings.isOrganic() ? "Organic" : "Non-organic"}};
        if (!settings.mediaSource.empty()) data.Set("media_source", settings.mediaSource);
        return data;
    }

    bool m_IsDebugMode = false;
};

class LocalInstallReferrer final : public InstallReferrer {
public:
    void InitInstallReferer(Listener listener) override {
        Answers::Post([listener] { listener(LocalServices::S().isOrganic(), LocalServices::S().mediaSource); });
    }
};

}  // namespace

std::unique_ptr<Attribution> Attribution::MakeDefault() {
    return std::make_unique<LocalAttribution>();
}

std::unique_ptr<InstallReferrer> InstallReferrer::MakeDefault() {
    return std::make_unique<LocalInstallReferrer>();
}

}  // namespace Sdk
