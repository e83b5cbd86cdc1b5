#include <atomic>

#include "core/files/file_path.h"
#include "engine/assets/settings.h"
#include "platform/files/file.h"
#include "platform/json_record.h"
#include "platform/net/loopback_server.h"
#include "platform/preferences.h"
#include "resources/settings/app_config.h"
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "services/remote_config/firebase_message_mgr.h"
#include "services/remote_config/remote_config_mgr.h"
#include "services/startup/ad_system_hooks.h"
#include "support/resources/table_text.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using Platform::Json;
using Platform::LoopbackServer;
using RemoteConfigTest = Testing::ServicesTest;
using Testing::TableText;

TEST_F(RemoteConfigTest, ReadsGiveDefaultsUntilTheFetch) {
    Sdk::LocalServices::S().remoteConfig = Json::Parse(R"({"lives": 7, "rate": 0.5, "on": true})");
    const FirebaseRemoteConfigMgr& config = *FirebaseRemoteConfigMgr::S();
    const FirebaseDataWrap lives("lives", 3), early("early", "e");
    EXPECT_EQ(config.GetValueLong(lives), 3);

    StartServices();
    EXPECT_EQ(Testing::LastRecorded("remote_config", "fetch"), R"({"cacheSeconds":0})");
    EXPECT_EQ(Testing::Recorded("remote_config", "fetch").size(), 1u);
    EXPECT_EQ(config.GetValueLong(lives), 7);
    EXPECT_EQ(config.GetValueDouble("rate", 1), 0.5);
    EXPECT_TRUE(config.GetValueBool("on", false));
    EXPECT_EQ(config.GetValueString(early), "");

    const FirebaseDataWrap again("early", "ignored"), late("late", true);
    EXPECT_EQ(config.GetValueString(again), "e");
    EXPECT_TRUE(config.GetValueBool("late", false));
}

TEST_F(RemoteConfigTest, TheDailyTopicChangesWithTheMonthToo) {
    Platform::Preferences::SetString("DailyTopicKey", "2026-2-1");
    StartServices();
    EXPECT_EQ(Testing::LastRecorded("push", "unsubscribe"), R"({"topic":"2026-2-1"})");
    EXPECT_EQ(Testing::LastRecorded("push", "subscribe"), R"({"topic":"2026-3-1"})");
    EXPECT_EQ(Testing::LastRecorded("push", "token_registration"), R"({"enabled":false})");
    EXPECT_EQ(Platform::Preferences::GetString("DailyTopicKey"), "2026-3-1");

    ExpectError("Notification is null");
    FirebaseMessageMgr::S()->OnMessageReceived({.from = "someone"});
    EXPECT_EQ(m_Log.Count("Notification from someone"), 1);
}

TEST_F(RemoteConfigTest, VersionsCompareNumberByNumber) {
    SDKConfig::S()->bundleIDAndroid = "me";
    for (const auto& [version, isNewer] : {std::pair{"999", true}, {"0.99", false}, {"", false}}) {
        TDAppConfigTable::Parse(TableText("Id,Value", {"me,Android", std::string("me.version,") + version}));
        EXPECT_EQ(RemoteConfigMgr::CheckAppHasNewVersion(), isNewer) << version;
    }
    EXPECT_TRUE(RemoteConfigMgr::IsNewerVersion("1.10", "1.9"));
    EXPECT_FALSE(RemoteConfigMgr::IsNewerVersion("1.9", "1.10"));
    EXPECT_FALSE(RemoteConfigMgr::IsNewerVersion("1.2.0", "1.2"));
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.2.3"), 1.0203f);
    EXPECT_FLOAT_EQ(RemoteConfigMgr::SafetyParseFloat("1.10"), 1.01f);
}

class TableCheckerTest : public Testing::ServicesTest {
protected:
    TableCheckerTest() {
        Platform::FromJson(Json::Parse(R"({"isResUpdateActive": true, "resUpdateVersion": " v 2 "})"), *AppConfig::S());
        SDKConfig::S()->bundleIDAndroid = "me";
        SDKConfig::S()->tableServerUrl = m_Server.Url();
        AdSystemHooks::S().reloadAds = [this] { ++m_AdReloads; };
    }

    void Check() {
        bool hasEnded = false;
        RemoteConfigMgr::S()->StartChecker([&] { hasEnded = true; });
        EXPECT_TRUE(RunUntil([&] { return hasEnded; }, 20));
    }

    int m_AdReloads = 0;
    std::atomic<int> m_Requests = 0;
    std::atomic<bool> m_IsBroken = false;
    LoopbackServer m_Server{[this](const LoopbackServer::Request& request) -> LoopbackServer::Reply {
        ++m_Requests;
        EXPECT_THAT(request.target, testing::StartsWith("/me/v%202/config/"));
        if (request.path.ends_with("ad_config.txt")) return {.body = m_IsBroken ? "<html>" : TableText("Id", {"unit"})};
        return {.body = TableText("Id,Value", {"speed,4"})};
    }};
};

TEST_F(TableCheckerTest, FilesAreDownloadedAtMostEveryThreeHours) {
    ExpectWarning("config is null");
    ExpectError("Not a file of the table folder");
    RemoteConfigMgr::S()->AddExtendConfig("extra.txt");
    RemoteConfigMgr::S()->AddExtendConfig("../../preferences.json");
    Check();
    EXPECT_EQ(TDRemoteConfigTable::QueryInt("speed"), 4);
    EXPECT_TRUE(Platform::IsFile(FilePath::persistentDataPath4Res() + "config/extra.txt"));
    EXPECT_EQ(m_AdReloads, 1);
    EXPECT_EQ(m_Log.Count("config is null"), 3);

    Check();
    EXPECT_EQ(m_Requests, 4);
    m_Clock.Advance(Platform::TimeSpan::FromMinutes(170));
    Check();
    EXPECT_EQ(m_Requests, 4);
    m_Clock.Advance(Platform::TimeSpan::FromMinutes(11));
    Check();
    EXPECT_EQ(m_Requests, 8);
}

TEST_F(TableCheckerTest, AFileThatIsNoTableReloadsNothing) {
    m_IsBroken = true;
    m_Log.Allow("config is null");
    ExpectWarning("Update Config Error:HotUpdateRes:ad_config.txt");
    Check();
    EXPECT_EQ(m_AdReloads, 0);
    EXPECT_FALSE(Platform::Preferences::HasKey("k_lpt123"));

    m_IsBroken = false;
    Check();
    EXPECT_EQ(m_AdReloads, 1);
}

TEST_F(TableCheckerTest, RemoteAdUnitsReplaceTheTable) {
    Sdk::LocalServices::S().remoteConfig = Json::Parse(R"({"adconfig": {"pids": [{"Id": "remote", "Ecpm": 5}]}})");
    StartServices();
    Check();
    ASSERT_EQ(TDAdConfigTable::count(), 1);
    EXPECT_EQ(TDAdConfigTable::dataList()[0]->id, "remote");
    EXPECT_EQ(m_AdReloads, 2);
}

}  // namespace
}  // namespace Dorvi
