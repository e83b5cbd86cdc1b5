/*
 * Takes the first handler that has not failed, asks it to load and then to show, and keeps it
 * until HideAd; further shows are refused until then.
 */
#include "ads/native/ad_native_interface.h"

#include "ads/handlers/ad_handler.h"

namespace Dorvi {

bool AdNativeInterface::ShowAd(std::string_view /*rewardID*/) {
    if (std::exchange(m_IsNativeShow, true)) return false;
    SelectAd2Show();
    return true;
}

void AdNativeInterface::SelectAd2Show() {
    m_CurrentHandler = FirstNotFailed();
    if (!m_CurrentHandler) return;
    m_CurrentHandler->PreLoadAd();
    m_CurrentHandler->ShowAd();
}

void AdNativeInterface::HideAd() {
    m_IsNativeShow = false;
    if (AdHandler* handler = std::exchange(m_CurrentHandler, nullptr)) handler->HideAd();
}

}  // namespace Dorvi
