/*
 * Runs the start-up of the outside services in two phases. `Init` starts analytics and asks for
 * permissions; the first answer then starts everything else in one go. Loading the ads needs both
 * that second phase and the tables, which may come in either order, so two flags record what has
 * happened and the later of the two triggers the load.
 */
#include "services/startup/sdk_mgr.h"

#include "core/events/event_system.h"
#include "sdk/cloud/cloud.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/attribution/install_referrer_mgr.h"
#include "services/remote_config/firebase_message_mgr.h"
#include "services/remote_config/firebase_remote_config_mgr.h"
#include "services/rewards/rich_ox_mgr.h"
#include "services/social/notification_mgr.h"
#include "services/social/social_mgr.h"
#include "services/social_network/facebook_social_adapter.h"
#include "services/startup/ad_system_hooks.h"
#include "services/startup/bugly_mgr.h"
#include "services/startup/permissions.h"

namespace Dorvi {

void SDKMgr::Init() {
    Log::i("Init[SDKMgr]");
    DataAnalysisMgr::S()->Init();
    CheckPermission();
}

void SDKMgr::OnTablesLoaded() {
    // If the permissions are still open, this only sets the flag, and
    // `InitSDKAfterRequestPermission` loads the ads later. A repeated call does nothing.
    if (!std::exchange(m_AreTablesLoaded, true) && m_PermissionChecked) AdSystemHooks::S().loadAds();
}

void SDKMgr::RegisterFilebaseDepInitCB(Action callback) {
    m_FirebaseDepFuncs.Add(std::move(callback));
}

void SDKMgr::CheckPermission() {
    using AndroidPermissionDefine::kSensitive;
    // One listener serves all three kinds of answer, so a refusal lets the start-up go on just as
    // a grant does.
    const PermissionListener start(this, [this](const std::string&) { InitSDKAfterRequestPermission(); });
    CustomExtensions::RequestPermissions({std::begin(kSensitive), std::end(kSensitive)}, start, start, start);
    Log::i("Init[SDKMgr] Permissions");
}

void SDKMgr::InitSDKAfterRequestPermission() {
    // Three permissions bring three answers. The flag is set with the first, and the other two
    // return here.
    if (std::exchange(m_PermissionChecked, true)) return;

    DataAnalysisMgr::S()->InitSupplement();
    InstallReferrerMgr::S()->GetInstallReferer();
    SocialMgr::S()->Init();
    FacebookSocialAdapter::S()->Init();
    BuglyMgr::S()->Init();
    NotificationMgr::S()->Init();
    InitFirebaseDependence();
    RichOXMgr::S()->Init();
    AdSystemHooks::S().init();
    // Has to follow `init`, which starts the ad manager that the loading relies on.
    if (m_AreTablesLoaded) AdSystemHooks::S().loadAds();

    // Sent last, so that listeners find the steps above already taken.
    EventSystem::S()->Send(SDKEventID::OnPemissionCallBack);
    Log::i("Init[SDKMgr] After Permission");
}

void SDKMgr::InitFirebaseDependence() {
    // When switched off, the dependency check doesn't run either, and so the registered callbacks
    // are not called.
    if (!SDKConfig::S()->firebaseConfig.isEnable) return;

    using Status = Sdk::Cloud::DependencyStatus;
    const auto onChecked = [this](Status status) {
        if (status == Status::Available) return m_FirebaseDepFuncs();
        Log::i("Could not resolve all Firebase dependencies: {0}", status);
    };
    // An exception thrown here is logged and goes no further, so the rewards and the ads still
    // start.
    try {
        FirebaseRemoteConfigMgr::S()->Init();
        FirebaseMessageMgr::S()->Init();
        Sdk::Cloud::S()->CheckAndFixDependencies({this, onChecked});
    } catch (const std::exception& error) {
        Log::e(error.what());
    }
}

void SDKMgr::OnApplicationFocus(bool focused) {
    // Focus can return before the permissions are answered, when the analytics adapters may not
    // have started yet.
    if (focused && DataAnalysisMgr::S()->isAdapterInited()) DataAnalysisMgr::S()->CheckRetention(true);
}

}  // namespace Dorvi
