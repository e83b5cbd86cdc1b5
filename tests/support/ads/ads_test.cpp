/*
 * Sets up the tables of the ad system for a test and works the house ad as a player would. The
 * constructor loads the config, placement and native view tables, the setters parse a test's own
 * rows, and once the services run, `SkipAd` and `FinishAd` close the ad on top.
 */
#include "support/ads/ads_test.h"

#include "ads/ad_components.h"
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/ad_native_view_table.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "sdk/local/mediation/house_ad_screen.h"
#include "support/resources/table_text.h"

namespace Testing {

using namespace Dorvi;

AdsTest::AdsTest() {
    m_Log.Allow("in TDRemoteConfig");
    RegisterAdComponents();
    UIDataTable::AddPanelData(SDKUI::AdDisplayer, nullptr, "Common/AdDisplayer", false, 1);
    LoadTables({TDAdConfigTable::metaData(), TDAdPlacementTable::metaData(), TDAdNativeViewTable::metaData()});
}

void AdsTest::SetUnits(Rows rows) {
    TDAdConfigTable::Parse(TableText("Id,AdType,AdInterface,AdPlatform,Ecpm,UnitIDAndroid", rows));
}

void AdsTest::SetPlacements(Rows rows) {
    TDAdPlacementTable::Parse(TableText(
        "Id,AdInterface0,AdInterface1,IsEnable,RewardWhenDisable,TimeInterval,TimeIntervalGroup,MaxWaitTime", rows));
}

void AdsTest::SetRemoteConfig(Rows rows) {
    TDRemoteConfigTable::Parse(TableText("Id,Value", rows));
}

void AdsTest::StartWithAdsReady() {
    StartServices();
    // At 60 frames a second this steps 270 frames of the manual clock, not 4.5 seconds of real
    // time.
    RunSeconds(4.5);
}

void AdsTest::FinishAd() {
    ASSERT_TRUE(RunUntil([] { return Sdk::HouseAdScreen::top() && Sdk::HouseAdScreen::top()->isFinished(); }));
    SkipAd();
}

void AdsTest::SkipAd() {
    // Guards the use of `top()` below. A failed ASSERT returns from this method alone, so the
    // calling test goes on.
    ASSERT_TRUE(RunUntil([] { return Sdk::HouseAdScreen::top() != nullptr; }, 1));
    Tap(Sdk::HouseAdScreen::top()->closeButton());
    RunSeconds(0.2);
}

}  // namespace Testing
