// What the analytics hub reports by itself: launches, and the player's return on the days after the install.

#include "core/events/event_system.h"
#include "core/time/time_extensions.h"
#include "core/time/timer.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "platform/time/clock.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {
namespace {

namespace Clock = Platform::Clock;
namespace Define = DataAnalysisDefine;
namespace Preferences = Platform::Preferences;
using Platform::DateTime;

// Installs are recognised by this key. Under another name InstallDate would find no date and count
// the player from day 0 again.
constexpr std::string_view KEY_APP_INSTALL_TIME = "key_install1027";

/// A shorter run does not count as a launch.
constexpr float kLaunchEventsDelay = 15;
constexpr int kMaxReportedDay = 30;
constexpr int kNever = -1;

/// Today, from now on, when no date is stored or it does not parse.
DateTime InstallDate() {
    // Only calendar dates count, not hours: an install at 23:50 is on day 1 twenty minutes later.
    if (const auto stored = DateTime::Parse(Preferences::GetString(KEY_APP_INSTALL_TIME))) return stored->date();
    const DateTime now = Clock::Now();
    Preferences::SetString(KEY_APP_INSTALL_TIME, now.ToLongDateString());
    Preferences::SetString(Define::FIRST_INSTALL_TIME, now.ToString());
    Preferences::Save();
    return now.date();
}

std::string Numbered(std::string_view name, int number) {
    return fmt::format("{}{}", name, number);
}

}  // namespace

void DataAnalysisMgr::InitDataAnalysisEnv() {
    const DateTime installDate = InstallDate();
    m_InstallDays = (Clock::Now().date() - installDate).days();
    m_InstallDaysString = std::to_string(m_InstallDays);
    m_InstallDaysStringMax = std::to_string(std::min(m_InstallDays, kMaxReportedDay));
    // Posted after the install day is worked out, because the launch events compare it and put it
    // in their labels.
    Timer::S()->Post2Really({this, &DataAnalysisMgr::SendLaunchEvents}, kLaunchEventsDelay);
    EventSystem::S()->Register(EngineEventID::OnApplicationFocusChange, {this, &DataAnalysisMgr::OnFocusChanges});
}

void DataAnalysisMgr::OnFocusChanges(int, const Args& args) {
    // Losing focus sends nothing; only gaining it counts as a hot launch.
    if (!args[0].As<bool>()) return;
    CustomEvent("AppStart", "hotLa");
    OnApplicationFocus();
}

void DataAnalysisMgr::SendLaunchEvents(int) {
    CustomEvent("AppStart", "coldLa");
    CustomEventDailySingle("Retain");
    // This one is capped where "Retain" is not: on day 45 "Retain" carries 45 and this event 30.
    CustomEventDailySingle("RetainDaily", "Retain_" + m_InstallDaysStringMax, true);
    RecordLogIn5Days(5);
    RecordLogOut7Days(7);
    RecordLog5In1Day(5);
    RecordLogOnLineTimeDaily(10);
    Preferences::Save();
}

// Launches on install days 0 to 4 are counted, and the first one from day 5 on sends the total as
// its label. Three launches in that time and the next on day 8 send "3", once.
void DataAnalysisMgr::RecordLogIn5Days(int days) {
    const std::string id = Numbered(Define::LOGIN_COUNT_INDAY, days);
    const int launches = Preferences::GetInt(id);
    if (m_InstallDays < days) return Preferences::SetInt(id, launches + 1);
    // The id itself holds the count, so the flag needs another key.
    if (RaiseFlag(id + "_Reported")) CustomEvent(id, std::to_string(launches));
}

// The comparison is strict, so day 7 sends nothing and day 8 is the first that can.
void DataAnalysisMgr::RecordLogOut7Days(int days) {
    if (m_InstallDays > days) CustomEventLifeCircleSingle(Numbered(Define::LOGIN_OUTDAY, days));
}

// The day's first launch stores 0 and the following ones 1, 2 and so on. After five launches the
// counter holds 4; the next day's first launch adds 1, finds 5 and sends the event, labelled with
// the new day, then starts again from 0.
void DataAnalysisMgr::RecordLog5In1Day(int counts) {
    const std::string id = Numbered(Define::LOGIN_DAILY_COUNT, counts);
    const std::string counter = Numbered("Log__Daily_Times", counts);
    int earlierLaunches = Preferences::GetInt(counter, -1) + 1;
    if (TurnDay(id)) {
        if (earlierLaunches >= counts) CustomEventWithDate(id, {}, true);
        earlierLaunches = 0;
    }
    Preferences::SetInt(counter, earlierLaunches);
}

void DataAnalysisMgr::RecordLogOnLineTimeDaily(int minutes) {
    const std::string id = Numbered(Define::LOGIN_DAILY_TIMES, minutes);
    if (!TurnDay(id)) return;
    // The total is kept under the name without the number, apart from the day that TurnDay keeps
    // under `id`. Exactly 10 is not enough, 11 is.
    if (minutes < Preferences::GetInt(Define::LOGIN_DAILY_TIMES)) CustomEventWithDate(id, {}, true);
    Preferences::SetInt(Define::LOGIN_DAILY_TIMES, 0);
}

bool DataAnalysisMgr::TurnDay(std::string_view key) const {
    // The first call for a key only stores the day and returns false, so a fresh install reports
    // no previous day.
    const int last = Preferences::GetInt(key, kNever);
    Preferences::SetInt(key, m_InstallDays);
    return last != kNever && last != m_InstallDays;
}

// The first check only stores its timestamp. Call this after the adapters are registered, since
// the flag is raised whether or not an adapter took the events.
void DataAnalysisMgr::CheckRetention(bool) {
    if (Preferences::GetInt(Define::HAS_RETENTION) != 0) return;
    const std::string firstCheck = Preferences::GetString(Define::FIRST_INSTALL_TIMESTAMP);
    if (!Platform::ParseInt64(firstCheck)) {
        return Preferences::SetString(Define::FIRST_INSTALL_TIMESTAMP, CustomExtensions::GetTimeStampUni());
    }
    // Exactly one day: a first check at 23:30 UTC and another at 00:10 qualify, while a player who
    // returns after two days is not reported.
    if ((Clock::UtcNow().date() - CustomExtensions::GetTimeFromTimestamp(firstCheck).date()).days() != 1) return;

    constexpr std::string_view kLabel = "7";
    CustomEventSingleton(Define::W_RETENTION, kLabel);
    CustomEventSingleton("Day1 Retention", kLabel);
    CustomEventWithAppsflyer(Define::DAY1_RETENTION, kLabel);
    Preferences::SetInt(Define::HAS_RETENTION, 1);
}

}  // namespace Dorvi
