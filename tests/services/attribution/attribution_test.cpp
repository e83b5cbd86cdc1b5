#include "services/attribution/apps_flyer_instance.h"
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

}  // namespace
}  // namespace Dorvi
