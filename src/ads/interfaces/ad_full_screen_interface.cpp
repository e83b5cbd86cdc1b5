/*
 * Loads ads through one waterfall per platform index, while showing walks the inherited handler
 * list across all platforms at once. The base class drives the setup: the table of waterfalls is
 * sized, each new handler is filed under its adapter, and then the waterfalls sort themselves.
 * PreLoadAd sets their timers going.
 */
#include "ads/interfaces/ad_full_screen_interface.h"

#include "ads/ad_adapter.h"
#include "ads/ads_mgr.h"
#include "core/base/log.h"

namespace Dorvi {

bool AdFullScreenInterface::ShowAd(std::string_view rewardID) {
    if (m_IsShowing) return false;
    m_RewardID = rewardID;
    // The flag belongs to one showing; OnAdClose reads it to decide whether a rewarded video is
    // logged.
    m_HasReward = false;
    for (AdHandler* handler : m_AdHandler) {
        // The list runs from the highest ecpm down, so the first handler that agrees is the most
        // valuable; one that is ready but does not show passes the turn on.
        if (!handler->isAdReady() || !handler->ShowAd()) continue;
        m_IsShowing = true;
        CheckAdState();
        return true;
    }
    return false;
}

void AdFullScreenInterface::PreLoadAd() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->PreLoadAd();
    }
}

void AdFullScreenInterface::OnAdLoad(const TDAdConfig& config) {
    AdInterface::OnAdLoad(config);
    CheckAdState();
}

void AdFullScreenInterface::BeforeAdHandlerInit() {
    // A later rebuild of the handler list finds the table filled and keeps the waterfalls with
    // their timers.
    if (m_AdWaterfalls.empty()) m_AdWaterfalls.resize(AdsMgr::S()->platformCount());
}

void AdFullScreenInterface::ProcessNewAdHandler(AdHandler& handler) {
    const int index = handler.adAdapter().platformIndex();
    if (index >= std::ssize(m_AdWaterfalls)) {
        Log::e("AD-Invalid AdWaterfall Index");
        return Log::e("AD-Not Find Waterfall For handler");
    }
    std::unique_ptr<AdWaterfall>& waterfall = m_AdWaterfalls[index];
    if (!waterfall) waterfall = std::make_unique<AdWaterfall>(*this, handler.adAdapter());
    waterfall->AddAdHandler(handler);
}

void AdFullScreenInterface::AfterAdHandlerInit() {
    for (const auto& waterfall : m_AdWaterfalls) {
        if (waterfall) waterfall->Rebuild();
    }
}

}  // namespace Dorvi
