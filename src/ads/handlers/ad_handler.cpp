/*
 * Tracks the state of one ad unit and passes its SDK events on to its AdInterface. A load leads
 * from NONE through Loading to Loaded or Failed, a show leads to Showing, and a close leads back
 * to NONE or into the failure wait. The posted events change the state in their Process steps,
 * just before the interface hears of them. The adapter, the configuration and the interface must
 * be set before use, as their pointers are not checked.
 */
#include "ads/handlers/ad_handler.h"

#include "ads/ad_adapter.h"
#include "ads/handlers/platform_ad_handler_state.h"
#include "ads/interfaces/ad_interface.h"
#include "core/threads/thread_mgr.h"
#include "platform/text/utf8.h"
#include "resources/tables/framework/ad_config_table.h"
#include "services/analytics/data_analysis_mgr.h"

namespace Dorvi {
namespace {

void Post(Action step) {
    ThreadMgr::S()->mainThread()->PostAction(std::move(step));
}

}  // namespace

int AdHandler::ecpm() const {
    return m_Config->ecpm + m_Adapter->adPlatformScore();
}

bool AdHandler::isAdPlatformEnable() const {
    return m_PlatformAdHandlerState->isEnable();
}

// Keeps a pointer to the row, which must outlive the handler. The wait set here holds until the
// first successful load, when failedWaitDuration() replaces it.
void AdHandler::SetAdConfig(const TDAdConfig& config) {
    m_Config = &config;
    m_PlatformAdHandlerState = &PlatformAdHandlerState::Get(config.adPlatform, config.adType);
    m_FailedWaitDuration = AdInterface::AD_FAILED_WAIT_DURATION;
}

bool AdHandler::LoadIfIdle() {
    // A failed unit has to sit out its wait before it can load again. A loaded one starts nothing
    // either, and the result is then false.
    if (m_AdState == AdState::NONE && !m_Config->unitID.empty()) {
        if (DoPreLoadAd()) {
            m_AdState = AdState::Loading;
        } else {
            Log::i("AD-PreLoadAd:{0} - Failed", m_Config->id);
        }
    }
    return m_AdState == AdState::Loading;
}

bool AdHandler::ShowIfReady() {
    if (!isAdReady()) return false;
    // If the show fails the state stays as it was, so a loaded unit gives false but one already
    // showing gives true.
    if (DoShowAd()) m_AdState = AdState::Showing;
    return m_AdState == AdState::Showing;
}

void AdHandler::SetAdStateFailed() {
    m_AdState = AdState::Failed;
    m_ResetTimer.StartReal({this, &AdHandler::ResetAdState}, static_cast<float>(m_FailedWaitDuration));
}

void AdHandler::ResetAdState(int /*tick*/) {
    // Only a unit that is still failed becomes idle; a state reached in the meantime is kept.
    if (m_AdState == AdState::Failed) m_AdState = AdState::NONE;
    m_AdInterface->PreLoadAd();
}

void AdHandler::HandleOnAdLoaded() {
    Post({this, &AdHandler::ProcessAdLoadedAction});
}

void AdHandler::HandleOnAdFailedToLoad(std::string_view msg) {
    if (CheckIsSeriousFailedError(msg)) m_PlatformAdHandlerState->Pause();
    Log::w("AD-AdLoadFailed:{0}-{1}", m_Config->id, msg);
    Post({this, &AdHandler::ProcessAdFailedLoadAction});
}

void AdHandler::HandleOnAdOpened() {
    m_AdInterface->OnAdOpen();
}

void AdHandler::HandleOnAdClosed() {
    Post({this, &AdHandler::ProcessAdClosedAction});
}

void AdHandler::HandleOnAdClick() {
    m_AdInterface->OnAdClick();
    DataAnalysisMgr::S()->CustomEvent("InterfaceClickCount", m_AdInterface->adInterfaceName());
}

void AdHandler::HandleOnAdRewarded() {
    m_AdInterface->OnAdReward();
}

void AdHandler::HandleOnOffwallBack(std::string_view id, double count) {
    m_AdInterface->OnOffwallClose(id, count);
}

bool AdHandler::CheckIsSeriousFailedError(std::string_view msg) {
    const std::string lower = Platform::ToLower(msg);
    // "No Fill" and "Network error" are not serious, nor is an empty message. "Invalid unit" is,
    // and pauses the platform for this type of ad.
    return !lower.empty() && lower.find("fill") == std::string::npos && lower.find("net") == std::string::npos;
}

void AdHandler::ProcessAdLoadedAction() {
    m_FailedWaitDuration = failedWaitDuration();
    m_AdState = AdState::Loaded;
    m_AdInterface->OnAdLoad(*m_Config);
}

void AdHandler::ProcessAdFailedLoadAction() {
    // The state changes before the interface is told, because a banner interface then picks its
    // next unit and must pass over this one.
    SetAdStateFailed();
    DoCleanAd();
    m_AdInterface->OnAdLoadFailed();
}

void AdHandler::ProcessAdClosedAction() {
    m_AdState = AdState::NONE;
    if (isFrquencyControl()) SetAdStateFailed();
    m_AdInterface->OnAdClose(*m_Config);
    // Cleaning comes last, so that the interface can still use the handler while it deals with the
    // close.
    DoCleanAd();
}

}  // namespace Dorvi
