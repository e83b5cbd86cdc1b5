#pragma once

#include "engine/base/ref.h"
#include "sdk/analytics/analytics.h"
#include "sdk/attribution/attribution_receiver.h"

namespace Sdk {

/// The attribution SDK: it finds out which campaign, if any, brought the player, and takes the events that count as
/// conversions.
class Attribution : public AnalyticsService<Attribution> {
public:
    struct Options {
        std::string developerKey;
        std::string appId;
        bool isDebugMode = false;
        bool collectImei = false;
        bool collectAndroidId = false;
        /// Launches closer together than this count as one.
        int minSecondsBetweenSessions = 0;
    };

    static std::unique_ptr<Attribution> MakeDefault();

    /// The conversion data follows.
    virtual void Start(const Options& options, Engine::Ref<AttributionReceiver> receiver) = 0;
    virtual void SetCustomerUserId(std::string_view id) = 0;
    virtual std::string deviceId() const = 0;
    /// The SDK's own log, which is silent outside its debug mode.
    virtual void Log(std::string_view method, std::string_view text) = 0;
};

}  // namespace Sdk
