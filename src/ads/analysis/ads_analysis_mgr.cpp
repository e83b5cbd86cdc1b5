/*
 * Decides how long the game waits between interstitials and grades the player from activity. Play
 * minutes, shown ads and game progress are stored counters; each change recalculates the interval,
 * and the interval gives the grade. A separate timer, restarted after each interstitial, marks
 * when the next one is due.
 */
#include "ads/analysis/ads_analysis_mgr.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "core/time/timer.h"
#include "core/util/random_helper.h"
#include "platform/preferences.h"
#include "resources/tables/framework/remote_config_table.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {
namespace {

using namespace AdsAnalysisDefine;
namespace Preferences = Platform::Preferences;

/// Below every interval.
constexpr int kNoSecondInterstitial = -99;
constexpr float kSecondsPerMinute = 60;

}  // namespace

void AdsAnalysisMgr::OnSingletonInit() {
    m_PlayMinTime = Preferences::GetInt(PLAY_MINTIME);
    m_RewardShowCount = Preferences::GetInt(REWARD_SHOW_COUNT);
    m_InterShowCount = Preferences::GetInt(INTER_SHOW_COUNT);
    m_GameProcess = Preferences::GetInt(GAME_PROCESS);
    m_ShowInter_Interval = Preferences::GetInt(INTER_INTERVAL, defaultInterVal);
    m_UserGradeIndex = Preferences::GetInt(USER_GRADE);
    m_LastShowVideoTime = Preferences::GetInt(LAST_VIDEO_SHOW_TIME);

    // Weights and grade thresholds must be ready before CalInterval, which uses both, and the
    // stored counters must be loaded before it as well.
    ParseWeightData();
    InitUserGrade();
    CalInterval();
    StartPassTimeCount();
    StartIntervalTimer();
}

void AdsAnalysisMgr::ParseWeightData() {
    m_TimeWeight = TDRemoteConfigTable::QueryFloat(TIME_WEIGHT);
    m_RewardWeight = TDRemoteConfigTable::QueryFloat(REWARD_WEIGHT);
    m_InterWeight = TDRemoteConfigTable::QueryFloat(INTER_WEIGHT);
    m_ProcessWeight = TDRemoteConfigTable::QueryFloat(PROCESS_WEIGHT);
    m_ShowInterTime = TDRemoteConfigTable::QueryIntList(SHOW_INTER_TIME);
    m_SecInterTime = TDRemoteConfigTable::QueryInt(SEC_INTER_TIME, kNoSecondInterstitial);
}

void AdsAnalysisMgr::InitUserGrade() {
    // With a first value of 100 and four grades the step is 25 and the thresholds are 0, 25, 50
    // and 75. An empty list makes them all 0.
    const int step = m_ShowInterTime.empty() ? 0 : m_ShowInterTime.front() / userGradeCount;
    for (int i = 0; i < userGradeCount; ++i) m_UserGradeValue[i] = i * step;
}

bool AdsAnalysisMgr::IsSecInterAvaliable() const {
    // The time limit must cover the current interval, and then a random draw decides; a higher
    // grade passes the draw more easily.
    return m_SecInterTime >= m_ShowInter_Interval && m_UserGradeIndex >= RandomHelper::Range(0, userGradeCount);
}

void AdsAnalysisMgr::AddInterShowCount() {
    // Counting comes first, so the restarted timer already works with the new interval.
    Count(m_InterShowCount, INTER_SHOW_COUNT);
    StartIntervalTimer();
}

void AdsAnalysisMgr::AddRewardShowCount() {
    SetLastVideoShowTime(m_PlayMinTime);
    Count(m_RewardShowCount, REWARD_SHOW_COUNT);
}

void AdsAnalysisMgr::SetGameProcess() {
    Count(m_GameProcess, GAME_PROCESS);
}

void AdsAnalysisMgr::SetLastVideoShowTime(int minute) {
    m_LastShowVideoTime = minute;
    Preferences::SetInt(LAST_VIDEO_SHOW_TIME, minute);
}

void AdsAnalysisMgr::Count(int& counter, std::string_view key) {
    // The new value is saved before the recalculation, so interval and grade follow every single
    // count.
    Preferences::SetInt(key, ++counter);
    CalInterval();
}

void AdsAnalysisMgr::CalInterval() {
    // With fewer than two values the interval stays as loaded, but the grade is still derived from
    // it.
    if (m_ShowInterTime.size() >= 2) {
        const auto weigh = [](float weight, int count) { return weight * static_cast<float>(count); };
        const float points = weigh(m_TimeWeight, m_PlayMinTime) + weigh(m_RewardWeight, m_RewardShowCount) +
                             weigh(m_InterWeight, m_InterShowCount) + weigh(m_ProcessWeight, m_GameProcess);
        // In doubles, because the weights come from outside and the product may not fit an int.
        const double interval = m_ShowInterTime[0] - m_ShowInterTime[1] * std::trunc(double{points});
        // Values of 60 and 5 with 3.7 points give 60 - 5 * 3 = 45. With 13 points the result is -5
        // and becomes 0; a result that is not a number also becomes 0.
        m_ShowInter_Interval = interval > 0 ? static_cast<int>(std::min<double>(interval, INT_MAX)) : 0;
        Preferences::SetInt(INTER_INTERVAL, m_ShowInter_Interval);
    }
    SetUserGrade();
}

void AdsAnalysisMgr::SetUserGrade() {
    // Shorter intervals mean higher grades. With thresholds 0, 25, 50, 75 and an interval of 45,
    // the first match is 50, two places from the end, so the grade is 2. An interval of 80 matches
    // none and leaves the grade as it was.
    const auto found = std::ranges::find_if(m_UserGradeValue, [&](int most) { return most >= m_ShowInter_Interval; });
    if (found == m_UserGradeValue.end()) return;
    const auto grade = static_cast<int>(m_UserGradeValue.end() - found);
    if (std::exchange(m_UserGradeIndex, grade) == grade) return;
    Preferences::SetInt(USER_GRADE, grade);
    DataAnalysisMgr::S()->CustomEventWithDate(USER_GRADE, fmt::format("{}{}", USER_GRADE, grade), true);
}

void AdsAnalysisMgr::StartPassTimeCount() {
    // Only full minutes count; the part of a minute left when the game ends is lost.
    Timer::S()->Post2Really({this, [this](int) { Count(m_PlayMinTime, PLAY_MINTIME); }}, kSecondsPerMinute,
                            TimerSlot::kForever);
}

void AdsAnalysisMgr::StartIntervalTimer() {
    m_IntTimerCheck.StartReal({this, &AdsAnalysisMgr::StartIntervalCheck}, 1, TimerSlot::kForever);
}

void AdsAnalysisMgr::StartIntervalCheck(int tick) {
    // The interval is read anew at each tick, so a change takes effect during the wait. With an
    // interval of 45 the interstitial becomes ready at tick 46.
    m_InterIsReady = m_ShowInter_Interval < tick;
    if (m_InterIsReady) m_IntTimerCheck.Cancel();
}

}  // namespace Dorvi
