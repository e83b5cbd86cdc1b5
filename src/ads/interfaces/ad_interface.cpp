/*
 * Builds a slot's sorted handler list from its configuration rows and passes what the handlers
 * report on to a single listener. The handlers call back through the On methods, which also keep
 * the showing and reward flags. A failed load and a close end in PreLoadAd, which is empty here
 * and gives subclasses that load ahead their cue to go on.
 */
#include "ads/interfaces/ad_interface.h"

#include <algorithm>

#include "ads/ad_adapter.h"
#include "ads/ads_mgr.h"
#include "ads/analysis/ads_analysis_mgr.h"
#include "ads/mediation/splash.h"
#include "platform/text/strings.h"
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/ad_placement_table.h"

namespace Dorvi {

// Strictly greater, as a sort needs: units of equal ecpm compare as equivalent, so the stable
// sorts leave them in the order in which they were added.
bool AdHandlerSorter(const AdHandler* a, const AdHandler* b) {
    return a->ecpm() > b->ecpm();
}

void AdInterface::InitAdInterface(std::string interfaceName, int adType) {
    m_AdType = adType;
    m_AdInterfaceName = std::move(interfaceName);
    // The name has to be set by now, because an override may look up its own table row by it.
    InitInterfaceView();
    m_AdLogger = AdEventLogger(adType);
    m_AdLogger.adInterface = m_AdInterfaceName;
    m_AdLogger.isEnable = isLogEnable();
    m_AdLogger.LogIPUInit();
    InitAdHandlerList();
}

void AdInterface::InitAdHandlerList() {
    BeforeAdHandlerInit();
    const TDAdConfigTable::RowList rows = TDAdConfigTable::GetAdDataByInterface(m_AdInterfaceName);
    if (rows.empty()) return Log::w("Not Find AdConfig For Interface:{0}", m_AdInterfaceName);
    for (const TDAdConfig* row : rows) {
        AdHandler* handler = AdsMgr::S()->CreateAdHandler(*row);
        // A row that yields no handler is skipped. A rebuild therefore appends to the list and
        // leaves the handlers already in it alone.
        if (!handler) continue;
        handler->SetAdInterface(*this);
        m_AdHandler.push_back(handler);
        ProcessNewAdHandler(*handler);
    }
    AfterAdHandlerInit();
    // New handlers were appended at the end, so the whole list is sorted again; ShowAd and
    // FirstNotFailed take the first match and rely on this order.
    std::ranges::stable_sort(m_AdHandler, AdHandlerSorter);
}

AdHandler* AdInterface::GetAdHandlerByPlatform(std::string_view adPlatform) const {
    // Searching backwards through a list of falling ecpm finds the least valuable match first.
    const auto found = std::find_if(m_AdHandler.rbegin(), m_AdHandler.rend(), [&](const AdHandler* handler) {
        return handler->adAdapter().adPlatform() == adPlatform;
    });
    return found != m_AdHandler.rend() ? *found : nullptr;
}

AdHandler* AdInterface::FirstNotFailed() const {
    const auto found = std::ranges::find_if(
        m_AdHandler, [](const AdHandler* handler) { return handler->adState() != AdState::Failed; });
    return found != m_AdHandler.end() ? *found : nullptr;
}

void AdInterface::SetAdSceneId(std::string_view id) {
    const TDAdSceneConfig* row = TDAdSceneConfigTable::Find(id);
    m_AdSceneId = row ? row->sceneId : id;
}

void AdInterface::SetAdEventListener(IAdInterfaceEventListener* listener) {
    m_EventListener = nullptr;
    // The reference cast throws std::bad_cast for a listener that is not an Object, so every
    // listener class must derive from both.
    if (listener) m_EventListener = {listener, dynamic_cast<Object&>(*listener)};
    m_AdLogger.adPlacement = listener ? listener->adPlacementID() : "";
}

void AdInterface::RemoveAdEventListener(const IAdInterfaceEventListener& listener) {
    if (m_EventListener == &listener) SetAdEventListener(nullptr);
}

bool AdInterface::isAdReady() const {
    if (m_AdType == AdType::Interstitial && !AdsAnalysisMgr::S()->IsInterAvailable()) return false;
    return std::ranges::any_of(m_AdHandler, &AdHandler::isAdReady);
}

bool AdInterface::CheckIsAdReady(std::string_view platform) const {
    return std::ranges::any_of(m_AdHandler, [&](const AdHandler* handler) {
        return handler->isAdReady() && Platform::EqualsIgnoreCase(handler->adConfig().adPlatform, platform);
    });
}

void AdInterface::CheckAdState() {
    const bool isReady = isAdStateReady();
    // The new value is stored before the event fires, so a subscriber that calls this again sees
    // no change and causes no loop. Starting from false, the readings true, true, false fire
    // twice: once with true and once with false.
    if (std::exchange(m_PreAdState, isReady) != isReady) On_AdStateUpdateEvent(isReady);
}

void AdInterface::ShowSplashAD() {
    Splash::InitSdk();
    for (AdHandler* handler : m_AdHandler) {
        if (handler->isAdReady() && handler->ShowAd()) m_IsShowing = true;
    }
}

void AdInterface::OnAdLoad(const TDAdConfig& /*config*/) {
    if (m_EventListener) m_EventListener->OnAdLoadEvent();
}

void AdInterface::OnAdLoadFailed() {
    if (m_EventListener) m_EventListener->OnAdLoadFailedEvent();
    PreLoadAd();
}

void AdInterface::OnAdOpen() {
    // A mixed view is logged as it opens, without a unit's row; OnAdClose leaves this type out.
    if (m_AdType == AdType::MixView) m_AdLogger.LogIPU(nullptr);
}

void AdInterface::OnAdClose(const TDAdConfig& config) {
    // Cleared before the listener is told, so that it can show the next full-screen ad from within
    // its close event; ShowAd refuses while the flag is set.
    m_IsShowing = false;
    // A rewarded video counts only if its reward came before the close, while interstitials and
    // mixed full-screen ads count on every close.
    const bool isImpression = m_AdType == AdType::Interstitial || m_AdType == AdType::MixFullScreen ||
                              (m_AdType == AdType::RewardedVideo && m_HasReward);
    if (isImpression) m_AdLogger.LogIPU(&config);
    if (m_EventListener) m_EventListener->OnAdCloseEvent();
    PreLoadAd();
}

void AdInterface::OnAdClick() {
    if (m_EventListener) m_EventListener->OnAdClickEvent();
}

void AdInterface::OnAdReward() {
    m_HasReward = true;
    if (m_EventListener) m_EventListener->OnAdRewardEvent();
}

void AdInterface::OnOffwallClose(std::string_view rewardid, double currecyCount) {
    if (m_EventListener) m_EventListener->OnOffwallCloseEvent(rewardid, currecyCount);
}

}  // namespace Dorvi
