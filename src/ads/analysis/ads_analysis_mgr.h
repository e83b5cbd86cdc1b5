#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "ads/timer_slot.h"
#include "core/base/singleton.h"

namespace Dorvi {

namespace AdsAnalysisDefine {

// Keys in the preferences. The grade's is also the name of its analytics event.
inline constexpr std::string_view PLAY_MINTIME = "Play_MinTime";
inline constexpr std::string_view REWARD_SHOW_COUNT = "Reward_Show_Count";
inline constexpr std::string_view INTER_SHOW_COUNT = "Inter_Show_Count";
inline constexpr std::string_view GAME_PROCESS = "Game_Process";
inline constexpr std::string_view INTER_INTERVAL = "Inter_Interval";
inline constexpr std::string_view USER_GRADE = "User_Grade";
inline constexpr std::string_view LAST_VIDEO_SHOW_TIME = "video_showtime";

// Keys in the remote configuration.
inline constexpr std::string_view TIME_WEIGHT = "playtime_weight";
inline constexpr std::string_view REWARD_WEIGHT = "reward_weight";
inline constexpr std::string_view INTER_WEIGHT = "inter_weight";
inline constexpr std::string_view PROCESS_WEIGHT = "gameprocess_weight";
inline constexpr std::string_view SHOW_INTER_TIME = "show_inter_time";
inline constexpr std::string_view SEC_INTER_TIME = "secinter_time";

}  // namespace AdsAnalysisDefine

/// Paces interstitials. The more an install has played and watched, by remotely set weights, the fewer seconds must
/// pass between two of them, and the higher its grade.
class AdsAnalysisMgr final : public TSingleton<AdsAnalysisMgr> {
public:
    static constexpr int defaultInterVal = -1;
    static constexpr int userGradeCount = 10;

    /// Whether the interval has passed, since the last interstitial or else since this manager was made.
    bool IsInterAvailable() const { return m_InterIsReady; }
    /// Draws whether an interstitial may follow straight on another ad: the higher the grade, the likelier.
    bool IsSecInterAvaliable() const;

    /// Also starts the interval anew.
    void AddInterShowCount();
    void AddRewardShowCount();
    /// One more step of progress through the game.
    void SetGameProcess();

    /// The minute of play in which the last rewarded ad was shown.
    int lastVideoShowTime() const { return m_LastShowVideoTime; }
    void SetLastVideoShowTime(int minute);
    int lastShowVideoPassTime() const { return m_PlayMinTime - m_LastShowVideoTime; }

    void OnSingletonInit() override;

private:
    void ParseWeightData();
    void InitUserGrade();
    void Count(int& counter, std::string_view key);
    void CalInterval();
    void SetUserGrade();
    void StartPassTimeCount();
    void StartIntervalTimer();
    void StartIntervalCheck(int tick);

    int m_PlayMinTime = 0;
    int m_RewardShowCount = 0;
    int m_InterShowCount = 0;
    int m_GameProcess = 0;
    int m_ShowInter_Interval = defaultInterVal;
    float m_TimeWeight = 0;
    float m_RewardWeight = 0;
    float m_InterWeight = 0;
    float m_ProcessWeight = 0;
    /// The longest interval at which a second interstitial is possible.
    int m_SecInterTime = 0;
    /// The interval of a new install, and what each point of the weighted sum takes off it.
    std::vector<int> m_ShowInterTime;
    bool m_InterIsReady = false;
    TimerSlot m_IntTimerCheck;
    /// The longest interval of each grade, from the highest grade down.
    std::array<int, userGradeCount> m_UserGradeValue{};
    int m_UserGradeIndex = 0;
    int m_LastShowVideoTime = 0;
};

}  // namespace Dorvi
