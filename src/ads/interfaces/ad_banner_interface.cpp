/*
 * Keeps a banner on screen from the first unit that has not failed. SelectAd2Show switches to that
 * unit or refreshes it, then sets the timers for the next choice and for the check on a slow load.
 * m_IsBannerShow says that a banner is wanted, even while m_CurrentHandler is null because no unit
 * can serve.
 */
#include "ads/interfaces/ad_banner_interface.h"

#include "ads/handlers/ad_handler.h"
#include "engine/scene/time.h"

namespace Dorvi {
namespace {

// One second over the refresh time, so that RefreshIfDue finds the refresh due when the timer
// fires.
constexpr float kReselectSeconds = AdBannerInterface::REFRESH_DURATION + 1;
constexpr float kLongestLoadSeconds = 5;

}  // namespace

bool AdBannerInterface::ShowAd(std::string_view /*rewardID*/) {
    if (std::exchange(m_IsBannerShow, true)) return false;
    SelectAd2Show();
    return true;
}

void AdBannerInterface::HideAd() {
    if (!std::exchange(m_IsBannerShow, false)) return;
    SwitchTo(nullptr);
    // Left running, this timer would select a unit and bring the banner back.
    m_RefreshTickTimer.Cancel();
    m_CheckTickTimer.Cancel();
}

void AdBannerInterface::SyncAdPosition() {
    if (m_CurrentHandler) m_CurrentHandler->SyncAdPosition();
}

void AdBannerInterface::OnAdLoadFailed() {
    AdInterface::OnAdLoadFailed();
    if (m_IsBannerShow) SelectAd2Show();
}

void AdBannerInterface::SelectAd2Show() {
    AdHandler* candidate = FirstNotFailed();
    if (candidate != m_CurrentHandler) {
        SwitchTo(candidate);
    } else if (candidate) {
        RefreshIfDue();
    }
    if (candidate) StartCheckTimeTick();
}

void AdBannerInterface::SwitchTo(AdHandler* handler) {
    if (AdHandler* previous = std::exchange(m_CurrentHandler, handler)) previous->HideAd();
    if (!handler) return;
    handler->PreLoadAd();
    handler->SyncAdPosition();
    m_RefreshTime = Time::realtimeSinceStartup();
    handler->ShowAd();
    // Comes after ShowAd, because a view handler ignores a refresh until it is showing.
    handler->RefreshAd();
}

void AdBannerInterface::RefreshIfDue() {
    const double now = Time::realtimeSinceStartup();
    if (now - m_RefreshTime < REFRESH_DURATION) return;
    m_CurrentHandler->RefreshAd();
    m_RefreshTime = now;
}

void AdBannerInterface::StartCheckTimeTick() {
    m_RefreshTickTimer.StartReal({this, [this](int) { SelectAd2Show(); }}, kReselectSeconds);
    m_CheckTickTimer.StartReal({this, &AdBannerInterface::CheckLoading}, kLongestLoadSeconds);
}

void AdBannerInterface::CheckLoading(int /*tick*/) {
    if (!m_CurrentHandler || m_CurrentHandler->adState() != AdState::Loading) return;
    m_CurrentHandler->HideAd();
    // Must come before the new selection, which would otherwise find the same unit again.
    m_CurrentHandler->SetAdStateFailed();
    SelectAd2Show();
}

}  // namespace Dorvi
