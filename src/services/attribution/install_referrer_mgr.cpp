/*
 * Requests the install referrer and keeps the answer, which arrives through the bound callback and
 * is then announced by an event.
 */
#include "services/attribution/install_referrer_mgr.h"

#include "core/events/event_system.h"
#include "sdk/attribution/install_referrer.h"
#include "services/attribution/apps_flyer_instance.h"

namespace Dorvi {

void InstallReferrerMgr::GetInstallReferer() {
    Sdk::InstallReferrer::S()->InitInstallReferer({this, &InstallReferrerMgr::OnReceiveRefererResult});
}

bool InstallReferrerMgr::isAdmobUser() const {
    // Goes by the media source in the preferences, not by m_Source, so it doesn't depend on
    // m_Init.
    return AppsFlyerInstance::GetMediaSource() == AppsFlyerInstance::kAdwordsSource;
}

void InstallReferrerMgr::OnReceiveRefererResult(bool isOrganic, const std::string& source) {
    // The fields are set before the event, so listeners see the complete answer.
    m_Source = source;
    m_UserStatus = isOrganic;
    m_Init = true;
    try {
        EventSystem::S()->Send(SDKEventID::OnSDKConfSuccFetched);
    } catch (const std::exception& error) {
        Log::e(error.what());
    }
}

}  // namespace Dorvi
