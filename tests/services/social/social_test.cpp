/*
 * Drives the social services through their singletons and checks what reached the SDK records, the
 * preferences and the event system. The fixture starts the services before each test body; the
 * tests then move a test clock or run frames to bring out delayed effects. Play time, the share
 * count and the rating mark live in preferences, so one test seeds them to stand for earlier runs.
 * Expected errors and warnings are announced before the call that logs them.
 */
#include "platform/preferences.h"
#include "resources/tables/framework/social_adapter_table.h"
#include "services/social/device_social_adapters.h"
#include "services/social/notification_mgr.h"
#include "services/social/open_url.h"
#include "services/social/rate_mgr.h"
#include "services/social/social_mgr.h"
#include "support/resources/table_text.h"
#include "support/services/heard_events.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using Testing::LastRecorded;
using Testing::Recorded;

class SocialTest : public Testing::ServicesTest {
protected:
    SocialTest() { StartServices(); }

    // This initialiser runs before the constructor body, so the manager is fetched before
    // StartServices() is called.
    SocialMgr& m_Social = *SocialMgr::S();
};

// Play time counts while the game has focus: the 1201 s before the loss count, the 5000 s in the
// background do not. A total of exactly 1201 is not yet enough; one more second makes the panel
// due.
TEST_F(SocialTest, TheRatePanelIsDueAfterTwentyMinutesOfPlayUntilThePlayerRates) {
    m_Clock.Advance(1201);
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, {false});
    m_Clock.Advance(5000);
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, {true});
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
    m_Clock.Advance(1);
    EXPECT_TRUE(m_Social.NeedShowRatePanel());
    m_Social.RecordOpenRatePanel();
    EXPECT_FALSE(m_Social.NeedShowRatePanel());

    EXPECT_TRUE(Recorded("rangers", "OpenMarketRatePage").empty());
    m_Social.OpenMarketRatePage();
    EXPECT_EQ(LastRecorded("share", "open_url"), R"({"url":"market://details?id=org.example.tallowin"})");
    EXPECT_EQ(LastRecorded("rangers", "OpenMarketRatePage"), R"({"null":"null"})");
    // Opening the rate page leaves a lasting mark. Recording the panel afterwards must not replace
    // it with a play time, or the panel would come due again.
    m_Social.RecordOpenRatePanel();
    m_Clock.Advance(99999);
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
}

TEST_F(SocialTest, OnlyTextsCountAsShares) {
    const Testing::HeardEvents shared(EngineEventID::OnShare2Social), finished(SDKEventID::OnShareImageFinish);
    m_Social.ShareTextWithURLByPackage("t", "m", "u", "p");
    m_Social.ShareImage("t", "picture.png");
    EXPECT_EQ(LastRecorded("share", "text"), R"({"title":"t","text":"m\nu","package":"p"})");
    EXPECT_EQ(m_Social.GetShareTime(), 1);
    EXPECT_EQ(shared.count(), 1);
    EXPECT_EQ(Recorded("rangers", "Share2Social").size(), 2u);
    m_Social.ShareTextWithURL("t2", "m2", "u2");
    EXPECT_EQ(LastRecorded("share", "text"), R"({"title":"t2","text":"m2\nu2","package":""})");
    EXPECT_EQ(m_Social.GetShareTime(), 2);
    EXPECT_EQ(shared.count(), 2);
    EXPECT_EQ(LastRecorded("rangers", "Share2Social"), R"({"null":"null"})");
    // The three shares above yield one finish event, between 4.9 and 5.1 s later.
    RunSeconds(4.9);
    EXPECT_EQ(finished.count(), 0);
    RunSeconds(0.2);
    EXPECT_EQ(finished.count(), 1);
}

TEST_F(SocialTest, OnlyWebAndMarketAddressesAreOpened) {
    ExpectError("Only http, https and market");
    for (const char* url : {"", "file:///etc/passwd", "javascript:x", "-http://a", "http://a\nb"}) {
        EXPECT_FALSE(OpenUrl(url)) << url;
    }
    EXPECT_TRUE(Recorded("share", "open_url").empty());
    EXPECT_TRUE(OpenUrl("HTTPS://example.org"));
    m_Social.OpenMarketDownloadPage("a&b");
    EXPECT_EQ(LastRecorded("share", "open_url"), R"({"url":"market://details?id=a%26b"})");
    EXPECT_EQ(LastRecorded("rangers", "CrossExt"), R"({"label":"a&b"})");
}

TEST_F(SocialTest, RandomTextsPreferThePlayersLanguage) {
    // Keys with the language code, here pt, are tried before the bare name. The Count row tells
    // how many texts follow, numbered from 0: tippt_Count of 2 means tippt_0 and tippt_1, and c
    // stays out. joke has no pt rows and falls back; gap promises one text but lacks gap_0.
    TDSocialAdapterTable::Parse(
        Testing::TableText("Id,Param1", {"tippt_Count,2", "tippt_0,a", "tippt_1,b", "tip_Count,1", "tip_0,c",
                                         "joke_Count,1", "joke_0,d", "gap_Count,1"}));
    std::set<std::string> tips;
    for (int i = 0; i < 60; ++i) tips.insert(m_Social.GetRandomLanguageConfig("tip").value());
    EXPECT_THAT(tips, testing::ElementsAre("a", "b"));
    EXPECT_EQ(m_Social.GetRandomLanguageConfig("joke"), "d");

    ExpectError("Invalid Count Config For RandomLanguageConfig:gap");
    ExpectError("Not Find RandomLanguageConfig:none");
    EXPECT_FALSE(m_Social.GetRandomLanguageConfig("gap") || m_Social.GetRandomLanguageConfig("none"));
}

TEST_F(SocialTest, ScoresReachTheGameCenterOnlyAfterAuthentication) {
    TDSocialAdapterTable::Parse(Testing::TableText("Id,Param1", {"best,board1"}));
    IOSSocialAdapter adapter;
    ASSERT_TRUE(adapter.InitWithConfig(*SDKConfig::S(), nullptr));
    adapter.ReportScore("best", 1);
    RunFrames();
    // RunFrames() let the authentication finish. The score of 1 sent before it is dropped, not
    // queued, so the single record holds 2.
    adapter.ReportScore("best", 2);
    ExpectWarning("Not Find Leaderboard Data:other");
    adapter.ReportScore("other", 3);
    ASSERT_EQ(Recorded("game_center", "score").size(), 1u);
    EXPECT_EQ(LastRecorded("game_center", "score"), R"({"board":"board1","score":2})");
}

TEST_F(SocialTest, ReviewsAreAskedForAtTheirFrequency) {
    // At a frequency of 3 the third call asks; 0 does not ask and -1 asks on its first call. The
    // first entry spells out std::pair so that the list's type can be deduced.
    for (const auto& [frequency, asks] : {std::pair{3, false}, {3, false}, {3, true}, {0, false}, {-1, true}}) {
        EXPECT_EQ(RateMgr::S()->RequestReviewCount(frequency), asks);
    }
    RunFrames(2);
    EXPECT_EQ(Recorded("store", "review").size(), 2u);
    EXPECT_EQ(Recorded("rangers", "c_user_rank").size(), 2u);

    // The device's rating page is the store's page of this game.
    RateMgr::S()->OpenRatingPage();
    ASSERT_EQ(Recorded("share", "open_url").size(), 1u);
    EXPECT_EQ(LastRecorded("share", "open_url"), R"({"url":"market://details?id=org.example.tallowin"})");
}

TEST_F(SocialTest, ANotificationForAnHourThatHasPassedComesTomorrow) {
    EXPECT_EQ(LastRecorded("notifications", "channel"),
              R"({"id":"001_","name":"GP","description":"Generic notifications","importance":4})");
    // The test clock stands between 9 and 11 o'clock on 2026-03-01, so hour 9 moves to the 2nd
    // while hour 11 below stays on the 1st.
    NotificationMgr::S()->SendNotification("t", "m", 9, false, 0);
    EXPECT_EQ(LastRecorded("notifications", "schedule"),
              R"({"channel":"001_","title":"t","text":"m","time":"2026-03-02 09:00:00"})");
    NotificationMgr::S()->SendNotification("t", "m", 11, true, 30);
    const Platform::Json repeating = Recorded("notifications", "schedule").back();
    EXPECT_EQ(repeating["time"].AsString(), "2026-03-01 11:00:00");
    EXPECT_EQ(repeating["repeatSeconds"].AsInt(), 1800);
}

TEST_F(SocialTest, SharesPlayTimeAndTheRatingAreKeptUnderTheirKeysFromEarlierRuns) {
    // Set after the manager was fetched, so the count has to come from storage at the time of the
    // share.
    Platform::Preferences::SetInt("share_key100", 4);
    m_Social.ShareTextWithURL("t", "m", "u");
    EXPECT_EQ(m_Social.GetShareTime(), 5);
    EXPECT_EQ(Platform::Preferences::GetInt("share_key100"), 5);

    // Earlier runs played 1000 s; the rate panel is due past 1201 s of play in all.
    Platform::Preferences::SetFloat("record_runtime_12143", 1000);
    m_Clock.Advance(200);
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
    m_Clock.Advance(2);
    EXPECT_TRUE(m_Social.NeedShowRatePanel());
    m_Social.RecordOpenRatePanel();
    EXPECT_FLOAT_EQ(Platform::Preferences::GetFloat("record_rate_1202"), 1202);

    // A rating page opened in an earlier run.
    Platform::Preferences::SetFloat("record_rate_1202", -1);
    m_Clock.Advance(99999);
    EXPECT_FALSE(m_Social.NeedShowRatePanel());
}

}  // namespace
}  // namespace Dorvi
