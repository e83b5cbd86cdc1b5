#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"
#include "services/startup/sdk_adapter.h"

namespace Dorvi {

/// The sharing, store pages and score boards of one kind of device. What the device lacks does nothing.
class ISocialAdapter : public virtual ISDKAdapter {
public:
    virtual void ShowLeaderboardUI() {}
    virtual void ReportScore(std::string_view /*leaderboard*/, int64_t /*score*/) {}
    virtual void ShowAchievmentsUI() {}
    virtual void ReportAchievementsUI(std::string_view /*achievementID*/, double /*progress*/) {}

    virtual void ShareTextWithURL(std::string_view /*title*/, std::string_view /*msg*/, std::string_view /*url*/) {}
    virtual void ShareTextWithURLByPackage(std::string_view /*title*/, std::string_view /*msg*/,
                                           std::string_view /*url*/, std::string_view /*package*/) {}
    virtual void OpenMarketRatePage() {}
    virtual void OpenMarketDownloadPage(std::string_view /*identifyer*/) {}
    virtual void ShareImage(std::string_view /*title*/, std::string_view /*path*/) {}
    virtual void RecommandApp(std::string_view /*AppId*/) {}
    virtual std::string GetMarketDetailPageURL() const { return {}; }
    virtual bool supportShare2Social() const { return false; }

    virtual void NotificationMessage(std::string_view /*title*/, std::string_view /*message*/,
                                     Platform::DateTime /*newDate*/) {}
    virtual void CleanNotification() {}
};

}  // namespace Dorvi
