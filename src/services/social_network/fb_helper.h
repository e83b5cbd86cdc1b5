#pragma once

#include "services/social_network/facebook_social_adapter.h"
#include "ui/panels/ui_mgr.h"

namespace Dorvi {

/// Opens the login and logout panels, each only when it has something to do.
class FBHelper final : public TSingleton<FBHelper> {
public:
    void Login() {
        if (!FacebookSocialAdapter::S()->isPublishLoggedIn()) UIMgr::S()->OpenPanel(SDKUI::FBLoginPanel);
    }

    void Logout() {
        if (FacebookSocialAdapter::S()->isPublishLoggedIn()) UIMgr::S()->OpenPanel(SDKUI::FBLogoutPanel);
    }
};

}  // namespace Dorvi
