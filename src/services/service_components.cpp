#include "services/service_components.h"

#include "services/analytics/adapters/analytics_adapters.h"
#include "engine/scene/component_registry.h"
#include "services/cross_promotion/cross_extension_panel.h"
#include "services/cross_promotion/cross_extension_view.h"
#include "services/social_network/fb_photo_view.h"
#include "services/social_network/panels/account_panels.h"
#include "services/social_network/panels/fb_rank_panel.h"

namespace Dorvi {

void RegisterServiceComponents() {
    RegisterAnalyticsAdapters();
    ComponentRegistry::Add<CrossExtensionPanel, CrossExtensionView>();
    ComponentRegistry::Add<FBLoginPanel, FBLogoutPanel, FBPlayerInfoPanel, FBTestPanel>();
    ComponentRegistry::Add<FBRankPanel, FBRankCell, FBPhotoView>();
}

}  // namespace Dorvi
