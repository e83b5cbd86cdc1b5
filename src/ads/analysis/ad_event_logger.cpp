/*
 * Turns impressions of one ad interface into analytics events. The constructor picks two event
 * names by ad type, and the logging methods send under them as long as logging is on.
 */
#include "ads/analysis/ad_event_logger.h"

#include "ads/ad_define.h"
#include "ads/analysis/ad_analysis_mgr.h"
#include "resources/tables/framework/ad_config_table.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {
namespace {

/// The events of the impression count and of the impression itself.
std::pair<std::string_view, std::string_view> EventNames(int adType) {
    using namespace DataAnalysisDefine;
    switch (adType) {
        case AdType::RewardedVideo: return {REWARD_VIDEO_IPU, IMPRESSION_VIDEO};
        case AdType::Interstitial: return {INTERSTITIAL_IPU, IMPRESSION_INTERSTITIAL};
        case AdType::MixView:
        case AdType::MixFullScreen: return {MIXVIEW_VIDEO_IPU, IMPRESSION_MIXVIEW};
        // Other types get two empty names, and isLogging takes an empty first name as silence.
        default: return {};
    }
}

}  // namespace

AdEventLogger::AdEventLogger(int adType) {
    std::tie(m_IPUEventKey, m_ImpressionKey) = EventNames(adType);
}

void AdEventLogger::LogIPUInit() const {
    if (isLogging()) DataAnalysisMgr::S()->CustomEventDailySingle(m_IPUEventKey, "INIT", true);
}

void AdEventLogger::LogIPU(const TDAdConfig* config) const {
    // This also guards the stored count below, so a silent logger does not raise it.
    if (!isLogging()) return;
    DataAnalysisMgr::S()->CustomEventWithDate(m_IPUEventKey, "IPU", true);
    // The owner must have filled `adInterface` by now, since it is the key of the stored count.
    AdAnalysisMgr::S()->RecordAdReward(adInterface);
    // Without a unit the impression still counts, but no platform is reported.
    if (config) DataAnalysisMgr::S()->CustomEvent(m_ImpressionKey, config->adPlatform);
}

}  // namespace Dorvi
