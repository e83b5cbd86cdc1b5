/*
 * Sets the conditions under which full-screen ads load and banners show, on top of the state in
 * AdHandler. View ads also keep m_IsShowing, so that refreshing and hiding touch only an ad that
 * has been shown.
 */
#include "ads/handlers/ad_handler_kinds.h"

#include "ads/interfaces/ad_interface.h"
#include "engine/scene/time.h"
#include "platform/text/strings.h"
#include "resources/tables/framework/ad_config_table.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {

int AdFullScreenHandler::failedWaitDuration() const {
    return AdInterface::AD_FAILED_WAIT_DURATION;
}

int AdFullScreenHandler::failedWaitAddOffset() const {
    return AdInterface::AD_FAILED_ADD_OFFSET;
}

bool AdFullScreenHandler::PreLoadAd() {
    // Returns early so that the log line below marks the start of a load, not each request made
    // during one.
    if (m_AdState == AdState::Loading) return true;
    if (!LoadIfIdle()) return false;
    Log::i("AD-PreLoadAd:{0} - Time:{1}", adConfig().id, Time::realtimeSinceStartup());
    return true;
}

void AdViewHandler::RefreshAd() {
    if (m_IsShowing) DoRefreshAd();
}

void AdViewHandler::HideAd() {
    if (std::exchange(m_IsShowing, false)) DoHideAd();
}

bool AdBannerHandler::ShowAd() {
    if (m_IsShowing || m_AdState == AdState::Failed || !DoShowAd()) return false;
    // The mediation SDK's tracker reports its own impressions.
    if (!Platform::EqualsIgnoreCase(adConfig().adPlatform, kMediationPlatform)) {
        // An ecpm of 1500 gives 1.5. The cast comes before the division, which would otherwise
        // drop the fraction.
        const float value = static_cast<float>(adConfig().ecpm) / 1000;
        DataAnalysisMgr::S()->CustomValueEvent("ADShow", value, {}, std::optional(TextMap{}));
    }
    m_IsShowing = true;
    return true;
}

}  // namespace Dorvi
