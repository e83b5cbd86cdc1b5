#pragma once

#include "ads/ads_mgr.h"
#include "support/services/services_test.h"

namespace Testing {

/// The ad system over the shipped ad tables and an empty remote configuration. Replace what the test is about, and then
/// call `StartServices`.
class AdsTest : public ServicesTest {
protected:
    using Rows = std::initializer_list<std::string_view>;

    AdsTest();

    static Dorvi::AdsMgr& ads() { return *Dorvi::AdsMgr::S(); }

    /// "Id,AdType,AdInterface,AdPlatform,Ecpm,UnitIDAndroid"
    static void SetUnits(Rows rows);
    /// "Id,AdInterface0,AdInterface1,IsEnable,RewardWhenDisable,TimeInterval,TimeIntervalGroup,MaxWaitTime"
    static void SetPlacements(Rows rows);
    /// "Id,Value"
    static void SetRemoteConfig(Rows rows);

    /// Starts the services, and runs until the local SDK has loaded every slot and the pacing has let go.
    void StartWithAdsReady();
    /// These touch the house ad's close button, after its countdown or at once, and run until the result is out.
    void FinishAd();
    void SkipAd();
};

}  // namespace Testing
