/*
 * Starts the mediation SDK with the app id from its own configuration, and makes and shows splash
 * ads whose unit names are resolved there too.
 */
#include "ads/mediation/splash.h"

#include "core/device/display_metrics_util.h"
#include "sdk/mediation/mediation.h"

namespace Dorvi::Splash {

void InitSdk() {
    Sdk::Mediation::S()->Init(Sdk::Mediation::S()->configuredAppId());
}

std::unique_ptr<Sdk::Ad> Create(std::string_view unitName) {
    const std::string unitId = Sdk::Mediation::S()->GetAdUnitId(unitName);
    return unitId.empty() ? nullptr : Sdk::Mediation::S()->CreateAd(Sdk::AdFormat::Splash, unitId);
}

void Show(Sdk::Ad& ad) {
    using enum Sdk::AdOrientation;
    // Read at each showing, so a turn of the screen since the ad was created is respected.
    ad.SetOrientation(DisplayMetricsUtil::isScreenPortrait() ? Portrait : Landscape);
    ad.Show({});
}

}  // namespace Dorvi::Splash
