/*
 * Looks up a ratio for the system's language and triggers a vibration of fixed length. The table
 * is filled from DataAnalysisDefine when the singleton is set up, and getRatio only reads it.
 */
#include "services/analytics/utility_mgr.h"

#include "core/base/log.h"
#include "platform/device.h"
#include "services/analytics/data_analysis_define.h"

namespace Dorvi {
namespace {

constexpr float kUnlistedRatio = 0.1f;
constexpr int kDefaultVibrationMilliseconds = 500;

}  // namespace

float UtilityMgr::getRatio() const {
    const std::string language = Platform::Device::systemLanguage();
    const auto found = ratioDic.find(language);
    const bool isListed = found != ratioDic.end();
    const float ratio = isListed ? found->second : kUnlistedRatio;
    Log::i(isListed ? "lang ==>{0}ratio ==>{1}" : "nodic lang ==>{0}ratio ==>{1}", language, ratio);
    return ratio;
}

void UtilityMgr::Vibrate() const {
    Platform::Device::Vibrate(kDefaultVibrationMilliseconds);
}

void UtilityMgr::InitCountryRatio() {
    for (const auto& [ratio, languages] : DataAnalysisDefine::countryRatioDic()) {
        // The first entry wins when a language is listed under two ratios. The map keeps views, so
        // the listed texts must outlive it.
        for (const std::string_view language : languages) ratioDic.try_emplace(language, ratio);
    }
}

}  // namespace Dorvi
