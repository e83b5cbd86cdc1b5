#include "sdk/attribution/attribution.h"

#include "core/events/event_system.h"
#include "platform/preferences.h"
#include "services/attribution/apps_flyer_instance.h"
#include "services/attribution/device_identity.h"
#include "services/attribution/install_referrer_mgr.h"
#include "support/services/heard_events.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using AttributionTest = Testing::ServicesTest;
using testing::ElementsAre;

TEST_F(AttributionTest, APaidInstallIsOrganicUntilItsAnswers) {
    Sdk::LocalServices::S().mediaSource = " GoogleAdwords_int";
    EXPECT_FALSE(InstallReferrerMgr::S()->isInit() || InstallReferrerMgr::S()->isNonOrganicUser());
    EXPECT_EQ(AppsFlyerInstance::GetMediaSource(), "not_set");

    StartServices();
    EXPECT_TRUE(InstallReferrerMgr::S()->isInit() && InstallReferrerMgr::S()->isNonOrganicUser());
    EXPECT_TRUE(AppsFlyerInstance::IsNonOrganicUser());
    EXPECT_TRUE(InstallReferrerMgr::S()->isAdmobUser());
}

TEST_F(AttributionTest, TheFirstConversionFixesTheInstall) {
    Sdk::LocalServices::S().install = "organic";
    StartServices();
    EXPECT_FALSE(InstallReferrerMgr::S()->isNonOrganicUser());
    EXPECT_THAT(Testing::ReportedEvents(),
                ElementsAre("start", testing::StartsWith("g_attribute_get_time:"), "AppsFlyerAttribute:organic",
                            "AFAttribute_MediaSource:uncatched"));
    Testing::ClearJournal();
    const Testing::HeardEvents fetched(SDKEventID::OnAFStatusFetched);

    for (const char* junk : {"", "[1]", "{", R"({"media_source": "x"})"}) {
        AppsFlyerInstance::S()->onConversionDataSuccess(junk);
    }
    EXPECT_EQ(fetched.count(), 0);

    ExpectError("AppsFlyerTrackerCallbacks SaveAttr:organic   CurrentAttr:non-organic");
    AppsFlyerInstance::S()->onConversionDataSuccess(R"({"af_status": " Non-organic "})");
    EXPECT_EQ(fetched.count(), 1);
    EXPECT_FALSE(AppsFlyerInstance::IsNonOrganicUser());
    EXPECT_THAT(Testing::ReportedEvents(), ElementsAre("AppsFlyerTrackerExpection:non-organic"));
}

TEST_F(AttributionTest, TheSdkStartsAsItsAdapterSaysAndItsAnswerNamesTheDeviceToTheCloud) {
    SDKConfig::S()->dataAnalysisConfig.appsflyerConfig.isDebugMode = true;
    StartServices();
    EXPECT_EQ(Testing::LastRecorded("appsflyer", "start"),
              R"({"appId":"org.example.tallowin","debug":true,"collectImei":true,"collectAndroidId":true,)"
              R"("minSecondsBetweenSessions":2})");
    EXPECT_EQ(Platform::Preferences::GetString("AppsFlyerAttr"), "non-organic");
    EXPECT_EQ(Platform::Preferences::GetString("AF_Media_Source"), "uncatched");

    std::map<std::string, std::string> properties;
    for (const Platform::Json& property : Testing::Recorded("firebase", "user_property")) {
        for (const auto& [name, value] : property.AsObject()) properties[name] = value.AsString();
    }
    ASSERT_FALSE(Sdk::Attribution::S()->deviceId().empty());
    ASSERT_FALSE(DeviceID::GetOpenUdid().empty());
    EXPECT_EQ(properties["appsflyer_device_id"], Sdk::Attribution::S()->deviceId());
    EXPECT_EQ(properties["openudid"], DeviceID::GetOpenUdid());

    EventSystem::S()->Send(SDKEventID::OnInstanceIDGet, {"token-3"});
    EXPECT_EQ(Testing::LastRecorded("firebase", "user_property"), R"({"message_token":"token-3"})");

    Testing::ClearJournal();
    AppsFlyerInstance::S()->onConversionDataFail("e");
    AppsFlyerInstance::S()->onAppOpenAttribution("{}");
    AppsFlyerInstance::S()->onOpenStoreLinkGenerated("https://example.org/store");
    EXPECT_TRUE(Testing::ReportedEvents().empty());
    EXPECT_EQ(Testing::LastRecorded("share", "open_url"), R"({"url":"https://example.org/store"})");
}

}  // namespace
}  // namespace Dorvi
