/*
 * Raises a stored counter for the given ad interface and sends the total as an event at multiples
 * of ten.
 */
#include "ads/analysis/ad_analysis_mgr.h"

#include <fmt/core.h>

#include "platform/preferences.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {
namespace {

constexpr int kImpressionsPerReport = 10;

}  // namespace

void AdAnalysisMgr::RecordAdReward(std::string_view adInterface) {
    const int count = Platform::Preferences::GetInt(adInterface) + 1;
    Platform::Preferences::SetInt(adInterface, count);
    // The count carries over between runs: Reward0 going from 19 to 20 sends "Reward0-20", and 21
    // sends nothing.
    if (count % kImpressionsPerReport == 0) {
        DataAnalysisMgr::S()->CustomEvent("RewardCount", fmt::format("{0}-{1}", adInterface, count));
    }
}

}  // namespace Dorvi
