#pragma once

#include <string_view>

#include "core/base/mono_singleton.h"
#include "platform/time/date_time.h"

namespace Dorvi {

/// Schedules local notifications, all on one channel. How they look and sound is the channel's business.
class NotificationMgr final : public TMonoSingleton<NotificationMgr> {
public:
    void Init();

    /// At the next such hour.
    void SendNotification(std::string_view title, std::string_view message, int hour, bool isRepeatDay,
                          int repeatInteralMinute);
    /// A time that has passed is moved on by one day.
    void SendNotification(std::string_view title, std::string_view message, Platform::DateTime dateTime,
                          bool isRepeatDay, int repeatMinute);
    void SendNotification(Platform::TimeSpan delay, std::string_view title, std::string_view message);
    /// After `delay`, and then every `timeout`.
    void SendRepeatingNotification(Platform::TimeSpan delay, Platform::TimeSpan timeout, std::string_view title,
                                   std::string_view message);
    /// At exactly `date`.
    void SendNotification(std::string_view title, std::string_view text, Platform::DateTime date, bool isrepeat,
                          Platform::TimeSpan span, std::string_view smallIcon = {});

    /// What is scheduled stays so.
    void CleanNotification() {}

    /// The player has picked one of a notification's actions.
    void OnAction(std::string_view identifier);

    void OnSingletonInit() override;

private:
    void OnApplicationPause(bool paused) override;
};

}  // namespace Dorvi
