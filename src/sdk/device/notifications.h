#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/time/date_time.h"
#include "sdk/service.h"

namespace Sdk {

/// The device's notification centre.
class Notifications : public Service<Notifications> {
public:
    enum class Importance { None = 0, Low = 2, Default = 3, High = 4 };

    struct Channel {
        std::string id;
        std::string name;
        std::string description;
        Importance importance = Importance::Default;
    };

    struct Notification {
        std::string title;
        std::string text;
        /// Local time.
        Platform::DateTime fireTime;
        std::optional<Platform::TimeSpan> repeatInterval;
        /// Empty for the application's own.
        std::string smallIcon;
    };

    static std::unique_ptr<Notifications> MakeDefault();

    virtual void RegisterChannel(const Channel& channel) = 0;
    virtual void Send(const Notification& notification, std::string_view channelId) = 0;
};

}  // namespace Sdk
