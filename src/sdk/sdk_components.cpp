/*
 * Adds the three house-ad component types to the engine's component registry in a single call.
 */
#include "sdk/sdk_components.h"

#include "engine/scene/component_registry.h"
#include "sdk/local/mediation/house_ad_screen.h"
#include "sdk/local/mediation/house_ad_stage.h"

namespace Sdk {

void RegisterSdkComponents() {
    Engine::ComponentRegistry::Add<HouseAd, HouseAdScreen, HouseAdStage>();
}

}  // namespace Sdk
