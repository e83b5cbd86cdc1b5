/*
 * Connects the services to the engine's component registry and to the tutorials.
 * `RegisterServiceComponents` is the one entry point: it registers the analytics adapters, fills
 * in the tutorial hooks and then adds the component classes.
 */
#include "services/service_components.h"

#include "engine/scene/component_registry.h"
#include "services/analytics/adapters/analytics_adapters.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/cross_promotion/cross_extension_panel.h"
#include "services/cross_promotion/cross_extension_view.h"
#include "services/rewards/ox_event_id.h"
#include "services/rewards/rich_ox_demo.h"
#include "services/rewards/scenes/float_scene_viewer.h"
#include "services/social_network/fb_photo_view.h"
#include "services/social_network/panels/account_panels.h"
#include "services/social_network/panels/fb_rank_panel.h"
#include "ui/tutorial/config/enum_registry.h"
#include "ui/tutorial/guides/guide_analytics.h"

namespace Dorvi {
namespace {

// Gives the tutorials what they need from the services: the event ids for the enum registry, and
// two functions that pass guide events on to the analytics manager.
void ServeTutorials() {
    EnumRegistry::Add<OXEventID>();
    // The manager is looked up on each call, so setting the hook does not touch it yet.
    GuideAnalytics::customEvent = [](std::string_view eventID, std::string_view label) {
        DataAnalysisMgr::S()->CustomEvent(eventID, label);
    };
    GuideAnalytics::guideEvent = [](int guideId, std::string_view type) {
        DataAnalysisMgr::S()->VendriEvt_Guide(guideId, type);
    };
}

}  // namespace

void RegisterServiceComponents() {
    RegisterAnalyticsAdapters();
    ServeTutorials();
    // A component class added to this floor needs an entry in one of these lists.
    ComponentRegistry::Add<CrossExtensionPanel, CrossExtensionView>();
    ComponentRegistry::Add<FBLoginPanel, FBLogoutPanel, FBPlayerInfoPanel, FBTestPanel>();
    ComponentRegistry::Add<FBRankPanel, FBRankCell, FBPhotoView>();
    ComponentRegistry::Add<FloatSceneViewer, RichOXDemo>();
}

}  // namespace Dorvi
