// Each local analytics SDK writes what it is told into the journal, under the name of its adapter's platform.

#include <algorithm>
#include <vector>

#include "platform/crypto.h"
#include "platform/device.h"
#include "sdk/analytics/analytics.h"
#include "sdk/local/journal.h"

namespace Sdk {
namespace {

class LocalCloudAnalytics final : public CloudAnalytics {
public:
    void LogEvent(std::string_view name, Params params) override {
        Journal::Record("firebase", name, std::move(params));
    }
    void EnableCollection() override { LogEvent("start", {}); }
    void SetUserProperty(std::string_view name, std::string_view value) override {
        LogEvent("user_property", {{std::string(name), value}});
    }
};

class LocalGameAnalytics final : public GameAnalytics {
public:
    void LogEvent(std::string_view name, Params params) override {
        Journal::Record("gameanalysis", name, std::move(params));
    }
    // The settings hold keys.
    void Initialize(const Platform::Json&) override { LogEvent("start", {}); }
    void LogNumber(std::string_view name, float value) override { LogEvent(name, {{"value", value}}); }
    void LogProgression(Progression status, std::string_view level, std::string_view reason) override {
        constexpr std::string_view kStatusNames[] = {"start", "complete", "fail"};
        Params params{{"status", kStatusNames[static_cast<int>(status)]}, {"level", level}};
        if (!reason.empty()) params.emplace_back("reason", reason);
        LogEvent("progression", std::move(params));
    }
};

/// It runs no A/B test.
class LocalDataPlatform final : public DataPlatform {
public:
    void LogEvent(std::string_view name, Params params) override {
        Journal::Record("rangers", name, std::move(params));
    }
    void Init(const InitConfig& config) override {
        LogEvent("start", {{"appId", config.appId},
                           {"channel", config.channel},
                           {"abTesting", config.abTesting},
                           {"playTracking", config.playTracking},
                           {"autoStart", config.autoStart}});
    }
    void SetUserUniqueId(std::string_view id) override { LogEvent("user", {{"id", id}}); }
    Platform::Json GetAbConfig(std::string_view) const override { return {}; }
    std::string abVersion() const override { return {}; }
};

class LocalMobileAnalytics final : public MobileAnalytics {
public:
    void Start(std::string_view, std::string_view channel) override { TrackEvent("start", {}, {{"channel", channel}}); }
    void EnableExceptionReports() override { TrackEvent("report_exceptions", {}, {}); }
    void TrackEvent(std::string_view name, std::optional<std::string> label, Params params) override {
        if (label) params.emplace(params.begin(), "_label", *label);
        Journal::Record("talkingData", name, std::move(params));
    }
};

class LocalAttributionAnalytics final : public AttributionAnalytics {
public:
    void Connect(std::string_view, std::string_view deferredDeeplink) override {
        Journal::Record(kName, "connect", {{"deeplink", deferredDeeplink}});
    }
    void SendEvent(std::string_view name, std::optional<std::string> value) override {
        Journal::Record(kName, name, value ? Params{{"value", *value}} : Params{});
    }

private:
    static constexpr std::string_view kName = "tenjinData";
};

class LocalEmbed final : public Embed {
public:
    void LogEvent(std::string_view name, Params params) override {
        if (Has(m_BlackList, name) || (!m_WhiteList.empty() && !Has(m_WhiteList, name))) return;
        Journal::Record(kName, name, std::move(params));
    }
    void Init(bool isDebugMode) override { Journal::Record(kName, "start", {{"debug", isDebugMode}}); }
    void SetUserAppId(std::string_view id) override { Journal::Record(kName, "user", {{"id", id}}); }
    void SetBlackList(std::span<const std::string> names) override { m_BlackList.assign(names.begin(), names.end()); }
    void SetWhiteList(std::span<const std::string> names) override { m_WhiteList.assign(names.begin(), names.end()); }
    std::string openUdid() const override { return Platform::Md5Hex("openudid" + Platform::Device::uniqueId()); }

private:
    static constexpr std::string_view kName = "embed";

    static bool Has(const std::vector<std::string>& list, std::string_view name) {
        return std::ranges::find(list, name) != list.end();
    }

    std::vector<std::string> m_BlackList;
    std::vector<std::string> m_WhiteList;
};

}  // namespace

std::unique_ptr<CloudAnalytics> CloudAnalytics::MakeDefault() {
    return std::make_unique<LocalCloudAnalytics>();
}

std::unique_ptr<GameAnalytics> GameAnalytics::MakeDefault() {
    return std::make_unique<LocalGameAnalytics>();
}

std::unique_ptr<DataPlatform> DataPlatform::MakeDefault() {
    return std::make_unique<LocalDataPlatform>();
}

std::unique_ptr<MobileAnalytics> MobileAnalytics::MakeDefault() {
    return std::make_unique<LocalMobileAnalytics>();
}

std::unique_ptr<AttributionAnalytics> AttributionAnalytics::MakeDefault() {
    return std::make_unique<LocalAttributionAnalytics>();
}

std::unique_ptr<Embed> Embed::MakeDefault() {
    return std::make_unique<LocalEmbed>();
}

}  // namespace Sdk
