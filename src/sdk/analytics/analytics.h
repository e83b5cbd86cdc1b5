#pragma once

// The analytics SDKs. All take named events with parameters; each starts in its own way and has its own extras.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/json.h"
#include "sdk/service.h"

namespace Sdk {

using Params = Platform::Json::Object;

template <class I>
class AnalyticsService : public Service<I> {
public:
    virtual void LogEvent(std::string_view name, Params params) = 0;
};

/// The analytics of the remote-config service.
class CloudAnalytics : public AnalyticsService<CloudAnalytics> {
public:
    static constexpr std::string_view kLevelUpName = "level_up";

    static std::unique_ptr<CloudAnalytics> MakeDefault();

    virtual void EnableCollection() = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

/// Its events are called design events.
class GameAnalytics : public AnalyticsService<GameAnalytics> {
public:
    enum class Progression { Start, Complete, Fail };

    static std::unique_ptr<GameAnalytics> MakeDefault();

    /// `settings` count only when the SDK has none yet.
    virtual void Initialize(const Platform::Json& settings) = 0;
    virtual void LogNumber(std::string_view name, float value) = 0;
    virtual void LogProgression(Progression status, std::string_view level, std::string_view reason = {}) = 0;
};

/// Analytics with A/B tests.
class DataPlatform : public AnalyticsService<DataPlatform> {
public:
    struct InitConfig {
        std::string appId;
        std::string channel;
        bool abTesting = false;
        bool playTracking = false;
        bool autoStart = false;
    };

    static std::unique_ptr<DataPlatform> MakeDefault();

    virtual void Init(const InitConfig& config) = 0;
    virtual void SetUserUniqueId(std::string_view id) = 0;
    /// Null when the player is in no test that has the key.
    virtual Platform::Json GetAbConfig(std::string_view key) const = 0;
    virtual std::string abVersion() const = 0;
};

class MobileAnalytics : public Service<MobileAnalytics> {
public:
    static std::unique_ptr<MobileAnalytics> MakeDefault();

    virtual void Start(std::string_view appId, std::string_view channel) = 0;
    virtual void EnableExceptionReports() = 0;
    virtual void TrackEvent(std::string_view name, std::optional<std::string> label, Params params = {}) = 0;
};

class AttributionAnalytics : public Service<AttributionAnalytics> {
public:
    static std::unique_ptr<AttributionAnalytics> MakeDefault();

    /// `deferredDeeplink` may be empty.
    virtual void Connect(std::string_view apiKey, std::string_view deferredDeeplink) = 0;
    virtual void SendEvent(std::string_view name, std::optional<std::string> value) = 0;
};

/// The publisher's own SDK.
class Embed : public AnalyticsService<Embed> {
public:
    static std::unique_ptr<Embed> MakeDefault();

    virtual void Init(bool isDebugMode) = 0;
    virtual void SetUserAppId(std::string_view id) = 0;
    /// An event on the black list is dropped, and so is one that a white list does not have.
    virtual void SetBlackList(std::span<const std::string> eventNames) = 0;
    virtual void SetWhiteList(std::span<const std::string> eventNames) = 0;
    /// How the publisher knows this device.
    virtual std::string openUdid() const = 0;
};

}  // namespace Sdk
