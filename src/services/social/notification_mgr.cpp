/*
 * Turns the various ways to name a time into one fire time and an optional repeat interval, and
 * hands them to the device. The public overloads all end in the one that takes a `DateTime` and a
 * `TimeSpan`, which does the sending. `Init` registers the channel that each notification names,
 * so it has to run before the first one is sent.
 */
#include "services/social/notification_mgr.h"

#include "core/base/log.h"
#include "platform/time/clock.h"
#include "sdk/device/notifications.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {
namespace {

namespace Clock = Platform::Clock;
using Platform::DateTime;
using Platform::TimeSpan;

// Used both to register the channel and to send on it, so the two cannot drift apart.
constexpr char kChannelId[] = "001_";

}  // namespace

void NotificationMgr::OnSingletonInit() {
    Log::i("NotificationMgr OnSingletonInit");
}

void NotificationMgr::Init() {
    Log::i("NotificationMgr init");
    Sdk::Notifications::S()->RegisterChannel(
        {kChannelId, "GP", "Generic notifications", Sdk::Notifications::Importance::High});
}

// Counts from midnight today. At 10:30 an `hour` of 9 gives 9:00 today, which has passed, so the
// next overload moves it to 9:00 tomorrow.
void NotificationMgr::SendNotification(std::string_view title, std::string_view message, int hour, bool isRepeatDay,
                                       int repeatInteralMinute) {
    SendNotification(title, message, Clock::Now().date().AddHours(hour), isRepeatDay, repeatInteralMinute);
}

void NotificationMgr::SendNotification(std::string_view title, std::string_view message, DateTime dateTime,
                                       bool isRepeatDay, int repeatMinute) {
    if (dateTime < Clock::Now()) dateTime = dateTime.AddDays(1);
    SendNotification(title, message, dateTime, isRepeatDay, TimeSpan::FromMinutes(repeatMinute));
}

// Fires once: with the repeat flag false, the empty span is ignored.
void NotificationMgr::SendNotification(TimeSpan delay, std::string_view title, std::string_view message) {
    SendNotification(title, message, Clock::Now() + delay, false, TimeSpan());
}

void NotificationMgr::SendRepeatingNotification(TimeSpan delay, TimeSpan timeout, std::string_view title,
                                                std::string_view message) {
    SendNotification(title, message, Clock::Now() + delay, true, timeout);
}

// The time is not checked against the clock here. `span` counts only when `isrepeat` is true;
// otherwise the notification has no interval at all.
void NotificationMgr::SendNotification(std::string_view title, std::string_view text, DateTime date, bool isrepeat,
                                       TimeSpan span, std::string_view smallIcon) {
    Sdk::Notifications::S()->Send({.title = std::string(title),
                                   .text = std::string(text),
                                   .fireTime = date,
                                   .repeatInterval = isrepeat ? std::optional(span) : std::nullopt,
                                   .smallIcon = std::string(smallIcon)},
                                  kChannelId);
}

// Every action is counted under the same event, whatever its identifier.
void NotificationMgr::OnAction(std::string_view) {
    DataAnalysisMgr::S()->CustomEvent("Notification_Action");
    Log::i("Notification OnAction");
}

void NotificationMgr::OnApplicationPause(bool paused) {
    if (!paused) Log::i("NotificationMgr pause back");
}

}  // namespace Dorvi
