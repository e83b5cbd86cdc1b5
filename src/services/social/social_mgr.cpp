/*
 * Fronts the device's social adapter and keeps the records around it: the number of text shares,
 * the total play time and the state of the rate panel, all stored in the preferences. Play time is
 * gathered in stretches that end when the app loses focus, and the rate panel's timing is measured
 * against that total. A default adapter is in place from construction, so calls made before `Init`
 * still have a target.
 */
#include "services/social/social_mgr.h"

#include <stdexcept>

#include "core/events/event_system.h"
#include "core/time/timer.h"
#include "core/util/helper.h"
#include "core/util/random_helper.h"
#include "platform/preferences.h"
#include "resources/language/i18_mgr.h"
#include "resources/tables/framework/social_adapter_table.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/config/sdk_config.h"
#include "services/social/device_social_adapters.h"

namespace Dorvi {
namespace {

namespace Preferences = Platform::Preferences;

/// The total play time at which the rate panel last opened, or `kHasRated`.
constexpr std::string_view RATE_RECORD_KEY = "record_rate_1202";
/// The play time before this stretch.
constexpr std::string_view APP_RUNTIME_RECORD_KEY = "record_runtime_12143";
constexpr std::string_view SHARE_TIME_RECORD_KEY = "share_key100";

// Stands in when no mark is stored, as if the panel had opened at second 1: the first one is due
// once the total exceeds 1201 seconds.
constexpr float kNeverAsked = 1;
// Negative, so that it cannot be mistaken for a play time.
constexpr float kHasRated = -1;
constexpr float kSecondsBetweenRatePanels = 1200;
constexpr float kShareImageSeconds = 5;

// Saved at once, so the mark does not wait for the next loss of focus.
void SetRateMark(float mark) {
    Preferences::SetFloat(RATE_RECORD_KEY, mark);
    Preferences::Save();
}

}  // namespace

SocialMgr::SocialMgr()
    : m_Adapter(std::make_unique<DefauleSocialAdapter>()), m_StartRunningSecond(Helper::GetCurrentTimeSecond()) {}

// Replaces the default adapter and starts the stretch afresh, so the time between construction and
// this call is not counted as play.
void SocialMgr::Init() {
    m_Adapter = std::make_unique<AndroidSocialAdapter>();
    m_Adapter->InitWithConfig(*SDKConfig::S(), nullptr);
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
    EventSystem::S()->Register(EngineEventID::OnApplicationFocusChange, {this, &SocialMgr::OnApplicationFocusChange});
    Log::i("Init[SocialMgr]");
}

void SocialMgr::ShareTextWithURL(std::string_view title, std::string_view msg, std::string_view url) {
    m_Adapter->ShareTextWithURL(title, msg, url);
    RecordTextShare();
}

void SocialMgr::ShareTextWithURLByPackage(std::string_view title, std::string_view msg, std::string_view url,
                                          std::string_view package) {
    m_Adapter->ShareTextWithURLByPackage(title, msg, url, package);
    RecordTextShare();
}

// Shared by both text shares. It runs as soon as the adapter returns, so it counts attempts and
// not completed shares.
void SocialMgr::RecordTextShare() {
    Preferences::SetInt(SHARE_TIME_RECORD_KEY, GetShareTime() + 1);
    EventSystem::S()->Send(EngineEventID::OnShare2Social);
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::SHARE_POSTCARD);
}

void SocialMgr::ShareImage(std::string_view title, std::string_view path) {
    m_Adapter->ShareImage(title, path);
    // The finish event comes from a timer, five seconds after the call, and says nothing about the
    // outcome. Picture shares do not raise the count in `GetShareTime`.
    Timer::S()->Post2Really([](int) { EventSystem::S()->Send(SDKEventID::OnShareImageFinish); }, kShareImageSeconds);
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::SHARE_POSTCARD);
}

int SocialMgr::GetShareTime() const {
    return Preferences::GetInt(SHARE_TIME_RECORD_KEY);
}

void SocialMgr::OpenMarketRatePage() {
    m_Adapter->OpenMarketRatePage();
    RecordShowRatePanel();
}

void SocialMgr::OpenMarketDownloadPage(std::string_view identifyer) {
    m_Adapter->OpenMarketDownloadPage(identifyer);
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::CROSS_EXT, identifyer);
}

void SocialMgr::ReportScore(std::string_view leaderboard, int64_t score) {
    m_Adapter->ReportScore(leaderboard, score);
}

void SocialMgr::ReportAchievementsUI(std::string_view achievementID, double progress) {
    m_Adapter->ReportAchievementsUI(achievementID, progress);
}

void SocialMgr::NotificationMessage(std::string_view title, std::string_view message, Platform::DateTime newDate) {
    m_Adapter->NotificationMessage(title, message, newDate);
}

// In seconds: the stored total plus the running stretch. With 500 stored and a stretch begun 40
// seconds ago it gives 540.
float SocialMgr::GetGameTotalPlayingTime() const {
    const auto stretch = static_cast<float>(Helper::GetCurrentTimeSecond() - m_StartRunningSecond);
    return Preferences::GetFloat(APP_RUNTIME_RECORD_KEY) + stretch;
}

// Losing focus stores the total before the stretch restarts; the other way round, the stretch
// would be read as zero and lost. Regaining focus restarts it again, which leaves the time in the
// background out of the total.
void SocialMgr::OnApplicationFocusChange(int, const Args& args) {
    if (!args[0].As<bool>()) {
        Preferences::SetFloat(APP_RUNTIME_RECORD_KEY, GetGameTotalPlayingTime());
        Preferences::Save();
    }
    m_StartRunningSecond = Helper::GetCurrentTimeSecond();
}

// A mark of 1300 makes the panel due once the total passes 2500. A negative mark means never.
bool SocialMgr::NeedShowRatePanel() const {
    const float mark = Preferences::GetFloat(RATE_RECORD_KEY, kNeverAsked);
    return mark >= 0 && GetGameTotalPlayingTime() - mark > kSecondsBetweenRatePanels;
}

// Restarts the wait from the current total, but leaves `kHasRated` alone, so a player who has been
// to the store page is not asked again.
void SocialMgr::RecordOpenRatePanel() {
    if (Preferences::GetFloat(RATE_RECORD_KEY, kNeverAsked) >= 0) SetRateMark(GetGameTotalPlayingTime());
}

void SocialMgr::RecordShowRatePanel() {
    SetRateMark(kHasRated);
    DataAnalysisMgr::S()->CustomEvent(DataAnalysisDefine::OPEN_MARKET);
}

// Picks one of several numbered texts from the table. The row "PREFIX_Count" holds how many there
// are, and "PREFIX_0", "PREFIX_1" and so on hold the texts.
std::optional<std::string> SocialMgr::GetRandomLanguageConfig(std::string_view prefix) const {
    // The current language goes first, then the bare prefix. With "tip" and a language prefix of
    // "_en", "tip_en_Count" is tried before "tip_Count".
    for (const std::string& base : {std::string(prefix) + I18Mgr::S()->langugePrefix(), std::string(prefix)}) {
        const TDSocialAdapter* count = TDSocialAdapterTable::Find(base + "_Count");
        if (!count) continue;
        const int index = RandomHelper::Range(0, Helper::String2Int(count->param1));
        if (const auto* text = TDSocialAdapterTable::Find(fmt::format("{}_{}", base, index))) return text->param1;
        // A count row whose chosen text is missing ends the search: the bare prefix is not tried
        // after it.
        Log::e("Invalid Count Config For RandomLanguageConfig:{0}", prefix);
        return std::nullopt;
    }
    Log::e("Not Find RandomLanguageConfig:{0}", prefix);
    return std::nullopt;
}

// The manager is not ranked or configured as an adapter itself, so this and `InitWithConfig` throw
// when called. Use `Init` to set it up.
int SocialMgr::GetPriorityScore() const {
    throw std::logic_error("The social manager has no priority");
}

bool SocialMgr::InitWithConfig(const SDKConfig&, const SDKAdapterConfig*) {
    throw std::logic_error("The social manager has no adapter settings");
}

}  // namespace Dorvi
