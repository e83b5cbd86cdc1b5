#include "sdk/cloud/cloud.h"
#include "sdk/cloud/crash_reporter.h"
#include "sdk/local/answers.h"
#include "sdk/local/journal.h"
#include "sdk/local/local_services.h"

namespace Sdk {
namespace {

class LocalCloud final : public Cloud {
public:
    void CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked) override {
        Answers::Post([onChecked] { onChecked(DependencyStatus::Available); });
    }
};

/// Its server is the `remoteConfig` of `LocalServices`.
class LocalCloudConfig final : public CloudConfig {
public:
    /// Every fetch reaches the server, whatever cache age it allows; the journal keeps what it allowed.
    void Fetch(int cacheSeconds, Callback<void(FetchStatus)> onFetched) override {
        Journal::Record("remote_config", "fetch", {{"cacheSeconds", cacheSeconds}});
        Answers::Post({this, [this, onFetched] {
                           m_Fetched = LocalServices::S().remoteConfig;
                           onFetched(FetchStatus::Success);
                       }});
    }

    void ActivateFetched() override { m_Active = m_Fetched; }
    void SetDefaults(Values defaults) override { m_Defaults = std::move(defaults); }

    std::string GetValue(std::string_view key) const override {
        if (const Platform::Json* value = m_Active.Find(key)) return LocalServices::ServedText(*value);
        const auto fallback = m_Defaults.find(key);
        return fallback != m_Defaults.end() ? fallback->second : std::string();
    }

private:
    Platform::Json m_Fetched;
    Platform::Json m_Active;
    Values m_Defaults;
};

/// Records the subscriptions. Nobody pushes a message to it.
class LocalCloudMessaging final : public CloudMessaging {
public:
    void SetTokenRegistrationOnInit(bool enabled) override {
        Journal::Record("push", "token_registration", {{"enabled", enabled}});
    }
    void SetMessageListener(Callback<void(const Message&)>) override {}
    void Subscribe(std::string_view topic, Action onDone) override { Change("subscribe", topic, std::move(onDone)); }
    void Unsubscribe(std::string_view topic, Action onDone) override {
        Change("unsubscribe", topic, std::move(onDone));
    }

private:
    static void Change(std::string_view event, std::string_view topic, Action onDone) {
        Journal::Record("push", event, {{"topic", topic}});
        Answers::Post(std::move(onDone));
    }
};

class LocalCrashReporter final : public CrashReporter {
public:
    void InitWithAppId(std::string_view appId) override {
        Journal::Record("crash_reporter", "start", {{"appId", appId}});
    }
};

}  // namespace

std::unique_ptr<Cloud> Cloud::MakeDefault() {
    return std::make_unique<LocalCloud>();
}

std::unique_ptr<CloudConfig> CloudConfig::MakeDefault() {
    return std::make_unique<LocalCloudConfig>();
}

std::unique_ptr<CloudMessaging> CloudMessaging::MakeDefault() {
    return std::make_unique<LocalCloudMessaging>();
}

std::unique_ptr<CrashReporter> CrashReporter::MakeDefault() {
    return std::make_unique<LocalCrashReporter>();
}

}  // namespace Sdk
