/*
 * Tests how the SDKs are started: the permission question comes first, its answer starts the
 * services in a fixed order, and ads are loaded once the tables are ready too. The ad hooks are
 * replaced by ones that note their calls, and the other SDKs are checked through the journal.
 * Settings, replaced SDKs and hooks have to be in place before StartServices(), which sets the
 * chain going. The last test reads the default settings without any service.
 */
#include "services/startup/sdk_mgr.h"

#include "platform/files/file.h"
#include "platform/preferences.h"
#include "sdk/cloud/cloud.h"
#include "sdk/device/permissions.h"
#include "sdk/local/answers.h"
#include "sdk/local/journal.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/remote_config/firebase_remote_config_mgr.h"
#include "services/startup/ad_system_hooks.h"
#include "services/startup/permissions.h"
#include "support/sdk/journal_reader.h"
#include "support/services/heard_events.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using Answer = Sdk::Permissions::Answer;
using Testing::Recorded;

// Holds the permission request open until a test calls answer, possibly several times. The name
// held is the one permission it reports as granted.
struct ManualPermissions final : Sdk::Permissions {
    bool IsPermissionGranted(std::string_view name) const override { return name == "held"; }
    void RequestPermissionAsync(std::vector<std::string> names, Listener listener) override {
        asked.insert(asked.end(), names.begin(), names.end());
        answer = listener;
    }

    std::vector<std::string> asked;
    Listener answer;
};

class SDKMgrTest : public Testing::ServicesTest {
protected:
    // The hooks are set before a test starts the services and write to this fixture, so they must
    // not be called once it is gone.
    SDKMgrTest() {
        AdSystemHooks::S().init = [this] { m_AdSteps += "init "; };
        AdSystemHooks::S().loadAds = [this] { m_AdSteps += "load "; };
    }

    std::string m_AdSteps;
};

TEST_F(SDKMgrTest, TheFirstAnswerOfAnyKindStartsEverythingOnce) {
    auto& permissions = Sdk::Permissions::Replace<ManualPermissions>();
    const Testing::HeardEvents started(SDKEventID::OnPemissionCallBack);
    StartServices();
    EXPECT_THAT(permissions.asked,
                testing::ElementsAre("android.permission.READ_PHONE_STATE", "android.permission.WRITE_EXTERNAL_STORAGE",
                                     "android.permission.ACCESS_COARSE_LOCATION"));
    // Asking alone starts nothing; the adapters wait for the answer.
    EXPECT_FALSE(DataAnalysisMgr::S()->isAdapterInited());

    // The order puts a refusal first to show that it starts the services just as a grant does. The
    // two later answers must not start them again.
    for (const Answer answer : {Answer::DeniedForGood, Answer::Granted, Answer::Denied}) {
        permissions.answer("any", answer);
        EXPECT_EQ(started.count(), 1);
    }
    EXPECT_EQ(m_AdSteps, "init load ");
    EXPECT_EQ(Recorded("crash_reporter", "start").size(), 1u);
    EXPECT_EQ(Recorded("notifications", "channel").size(), 1u);
}

TEST_F(SDKMgrTest, TheServicesStartInTheirOrder) {
    AdSystemHooks::S().init = [] { Sdk::Journal::Record("ads", "init"); };
    auto& permissions = Sdk::Permissions::Replace<ManualPermissions>();
    StartServices();
    permissions.answer("any", Answer::Granted);

    std::vector<std::string> started;
    for (const Platform::Json& line : Testing::JournalLines()) {
        const std::string sdk = line["sdk"].AsString();
        // Neighbouring lines of one SDK become one entry. An SDK that records again after another
        // one would appear twice and fail the comparison, so this also checks that the starts do
        // not interleave.
        if (started.empty() || started.back() != sdk) started.push_back(sdk);
    }
    EXPECT_THAT(started, testing::ElementsAre("appsflyer", "talkingData", "tenjinData", "rangers", "embed",
                                              "gameanalysis", "crash_reporter", "notifications", "rewards", "ads"));
}

TEST_F(SDKMgrTest, EachSdkStartsWithTheIdsOfItsSettings) {
    DataAnalysisConfig& config = SDKConfig::S()->dataAnalysisConfig;
    config.talkingDataConfig.appId = "talking-1";
    config.rangersConfig.appId = "rangers-2";
    config.tenjinConfig.deeplink = "link-3";
    SDKConfig::S()->buglyConfig.buglyID_Android = "crash-4";
    StartServices();
    EXPECT_EQ(Testing::LastRecorded("talkingData", "start"), R"({"appId":"talking-1","channel":"GP"})");
    EXPECT_EQ(Recorded("talkingData", "report_exceptions").size(), 1u);
    EXPECT_EQ(Testing::LastRecorded("rangers", "start"),
              R"({"appId":"rangers-2","channel":"googleplay","abTesting":true,"playTracking":true,"autoStart":true})");
    EXPECT_EQ(Testing::LastRecorded("tenjinData", "connect"), R"({"deeplink":"link-3"})");
    EXPECT_EQ(Testing::LastRecorded("crash_reporter", "start"), R"({"appId":"crash-4"})");
}

TEST_F(SDKMgrTest, RegainingFocusLooksForTheReturnOnTheDayAfterTheInstallOnceTheAdaptersAreUp) {
    auto& permissions = Sdk::Permissions::Replace<ManualPermissions>();
    StartServices();
    m_Runtime.SetFocused(false);
    m_Runtime.SetFocused(true);
    // The adapters are not up before the permission answer, so this return to the game must not
    // note an install time.
    EXPECT_TRUE(Platform::Preferences::GetString("game_first_install_timestamp_2021").empty());

    permissions.answer("any", Answer::Granted);
    m_Clock.Advance(5.5);
    RunFrames(2);
    EXPECT_FALSE(Platform::Preferences::GetString("game_first_install_timestamp_2021").empty());
    // Exactly one day puts the clock on the next date. Neither the new date nor the loss of focus
    // reports the return; regaining focus does, once.
    m_Clock.Advance(24 * 3600);
    m_Runtime.SetFocused(false);
    EXPECT_TRUE(Recorded("rangers", "w_retention").empty());
    m_Runtime.SetFocused(true);
    EXPECT_EQ(Recorded("rangers", "w_retention").size(), 1u);
}

TEST_F(SDKMgrTest, AdsAreLoadedOnlyWhenTheTablesAre) {
    SDKMgr::S()->Init();
    RunFrames(5);
    EXPECT_EQ(m_AdSteps, "init ");
    SDKMgr::S()->OnTablesLoaded();
    // The second call shows that loading happens once, however often the tables are reported.
    SDKMgr::S()->OnTablesLoaded();
    EXPECT_EQ(m_AdSteps, "init load ");
}

TEST_F(SDKMgrTest, AFailedDependencyCheckLeavesItsServicesIdle) {
    struct Unavailable final : Sdk::Cloud {
        void CheckAndFixDependencies(Callback<void(DependencyStatus)> onChecked) override {
            // The reply is posted rather than given inside the call, so the services have to cope
            // with a check that ends later. onChecked is captured by copy because the lambda
            // outlives this function.
            Sdk::Answers::Post([onChecked] { onChecked(DependencyStatus::UnavailableOther); });
        }
    };
    Sdk::Cloud::Replace<Unavailable>();
    StartServices();
    DataAnalysisMgr::S()->CustomEvent("e");

    EXPECT_EQ(m_Log.Count("Could not resolve all Firebase dependencies: UnavailableOther"), 1);
    EXPECT_FALSE(FirebaseRemoteConfigMgr::S()->IsInit());
    EXPECT_TRUE(Recorded("firebase", "e").empty());
    // The event still reaches the other adapter, and the ads start as usual: the failed check
    // holds back just the services that depend on it.
    EXPECT_EQ(Recorded("rangers", "e").size(), 1u);
    EXPECT_EQ(m_AdSteps, "init load ");
}

TEST_F(SDKMgrTest, KeysReachNeitherTheLogNorTheJournal) {
    DataAnalysisConfig& config = SDKConfig::S()->dataAnalysisConfig;
    config.appsflyerConfig.appKey = config.tenjinConfig.apiKey = "SECRET";
    config.appsflyerConfig.isDebugMode = true;
    config.gaConfig.setting.Set("key", "SECRET");
    StartServices();
    // Set after startup, so these settings take effect through InitSupplement() below, which
    // starts appsflyer a second time with the other key.
    config.embedsdkConfig.enableAF = config.embedsdkConfig.isDebugMode = true;
    config.embedsdkConfig.afAppKey = "SECRET";
    DataAnalysisMgr::S()->InitSupplement();
    RunFrames(2);
    // Without both starts the two checks below would prove little, since a key that was not used
    // cannot leak.
    EXPECT_EQ(Recorded("appsflyer", "start").size(), 2u) << "by its own adapter, and then by the publisher's";
    EXPECT_EQ(m_Log.Count("SECRET"), 0);
    EXPECT_THAT(*Platform::ReadFile(Sdk::Journal::path()), testing::Not(testing::HasSubstr("SECRET")));
}

TEST_F(SDKMgrTest, APermissionIsAskedForOnlyWhenItIsMissing) {
    auto& permissions = Sdk::Permissions::Replace<ManualPermissions>();
    std::string heard;
    const auto note = [&](char kind) { return [&heard, kind](const std::string& name) { heard += kind + name; }; };
    // For a permission already held, nothing is asked and the granted listener is not called
    // either, which is why +held is missing from the text below.
    CustomExtensions::RequestPermission("held", note('+'));
    CustomExtensions::RequestPermission("p", note('+'), nullptr, note('!'));
    EXPECT_THAT(permissions.asked, testing::ElementsAre("p"));

    // The plain refusal has no listener, since nullptr was passed for it, and is skipped. The
    // grant adds +p and the final refusal !p.
    for (const Answer answer : {Answer::Granted, Answer::Denied, Answer::DeniedForGood})
        permissions.answer("p", answer);
    EXPECT_EQ(heard, "+p!p");
}

using SDKConfigTest = Testing::EngineTest;

TEST_F(SDKConfigTest, WithoutItsAssetTheDefaultsHold) {
    // The empty package has to be in place before the settings are first fetched, or their asset
    // could be found.
    UsePackage({});
    ExpectError("Not Find SDK Config, Will Use Default App Config.");
    const SDKConfig& config = *SDKConfig::S();
    EXPECT_TRUE(config.adsConfig.isEnable);
    EXPECT_TRUE(config.firebaseConfig.isEnable && config.dataAnalysisConfig.isEnable && config.socialConfig.isEnable);
    EXPECT_TRUE(config.dataAnalysisConfig.embedsdkConfig.enableAF);
    const SDKAdapterConfig& adapter = config.dataAnalysisConfig.facebookConfig;
    EXPECT_TRUE(adapter.isEnable && !adapter.isDebugMode);
    EXPECT_EQ(adapter.priority, 1);

    const RichOXConfig& rewards = config.richOXConfig;
    EXPECT_FALSE(rewards.isEnable || rewards.debug || rewards.customDeviceID);
    EXPECT_EQ(rewards.strategyId, 0);
    EXPECT_FALSE(rewards.roxH5Config.enable || rewards.roxShareConfig.enable || rewards.roxSectConfig.enable ||
                 rewards.roxChatConfig.enable);
    // The interval has its default even though the chat itself is switched off.
    EXPECT_EQ(rewards.roxChatConfig.interval, 10);
}

}  // namespace
}  // namespace Dorvi
