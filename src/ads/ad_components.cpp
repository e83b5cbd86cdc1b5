/*
 * Connects the ad system to the engine by registering its component and adapter classes and
 * filling the start-up hooks. The hooks look up the ads manager only when they run. Registration
 * has to precede the init hook, which creates the adapter by class name.
 */
#include "ads/ad_components.h"

#include "ads/ads_mgr.h"
#include "ads/display/ad_displayer.h"
#include "ads/mediation/taurus_x_ads_adapter.h"
#include "ads/native/native_ad_panel.h"
#include "ads/native/native_ad_view.h"
#include "ads/test_panels/ad_test_panel.h"
#include "ads/test_panels/ad_video_panel.h"
#include "ads/views/ad_banner_view.h"
#include "ads/views/ad_mix_view_view.h"
#include "core/util/class_registry.h"
#include "engine/scene/component_registry.h"
#include "sdk/sdk_components.h"
#include "services/startup/ad_system_hooks.h"

namespace Dorvi {

void RegisterAdComponents() {
    Sdk::RegisterSdkComponents();
    ComponentRegistry::Add<AdDisplayer, AdBannerView, AdMixViewView>();
    ComponentRegistry::Add<NativeAdHandler, NativeAdView, NativeAdPanel, NativeAdHandlerPanel>();
    ComponentRegistry::Add<AdTestPanel, NativeBannerTestPanel, ADVideoPanel, VideoItem>();
    ClassRegistry::Register<TaurusXAdsAdapter>();

    AdSystemHooks& hooks = AdSystemHooks::S();
    hooks.init = [] { AdsMgr::S()->Init(); };
    // Preloading walks the interface map, so the data must be built first; otherwise nothing would
    // start to load.
    hooks.loadAds = [] {
        AdsMgr::S()->InitAllAdData();
        AdsMgr::S()->PreloadAllAd();
    };
    hooks.reloadAds = [] { AdsMgr::S()->ReInitAllAdData(); };
}

}  // namespace Dorvi
