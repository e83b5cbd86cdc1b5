/*
 * Follows the analytics hub through simulated launches on chosen days after the install and checks
 * which events it reports by itself, and how often. Launch replaces the hub and moves the clock
 * while the stored preferences remain, so the order of the launches within a test matters. What
 * the hub keeps in memory starts afresh with each launch, whereas install dates, counters and
 * once-only keys carry over. Later tests cover panels, focus changes, adapters that cannot start
 * and the parameters of some named events.
 */
#include "services/analytics/data_analysis_mgr.h"

#include "platform/preferences.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using Testing::Recorded;
using Testing::ReportedEvents;

class DataAnalysisMgrTest : public Testing::ServicesTest {
protected:
    static DataAnalysisMgr& hub() { return *DataAnalysisMgr::S(); }

    /// Starts a new hub so many days after the install, as a new run would, and gives what it reports by itself.
    std::vector<std::string> Launch(int day) {
        // Drops the old hub together with what it remembers of its run. Frames are run before
        // hub() is asked for again, so that the calls below reach a new one.
        hub().node().Destroy();
        m_Clock.SetNow(Platform::DateTime(2026, 3, 1, 10).AddDays(day));
        RunFrames();
        hub().Init();
        hub().InitSupplement();
        RunFrames(2);
        // Discards what the start itself recorded, so the result holds just the events that come
        // once the clock has moved on.
        Testing::ClearJournal();
        // The launch report is due 15 seconds after the start; a shorter step would return an
        // empty list.
        m_Clock.Advance(15);
        RunFrames(2);
        return ReportedEvents();
    }
};

// A second launch on the same day reports nothing but AppStart. Days 31 and 32 both fall into the
// retention step of 30, yet each is a new day and is reported with its exact number in Retain. The
// two launches on day 0 give the count of 2 on day 31.
TEST_F(DataAnalysisMgrTest, LaunchEventsCountInstallDays) {
    EXPECT_THAT(Launch(0), ElementsAre("AppStart:coldLa", "Retain:0", "RetainDaily:Retain_0_0"));
    EXPECT_THAT(Launch(0), ElementsAre("AppStart:coldLa"));
    EXPECT_THAT(Launch(31), ElementsAre("AppStart:coldLa", "Retain:31", "RetainDaily:Retain_30_30",
                                        "Login_Count_InDay5:2", "Login_Count_OutDay7"));
    EXPECT_THAT(Launch(32), ElementsAre("AppStart:coldLa", "Retain:32", "RetainDaily:Retain_30_30"));
}

TEST_F(DataAnalysisMgrTest, OnceOnlyVariantsKeepTheirKeysForARunAnInstallOrAnInstallDay) {
    namespace Preferences = Platform::Preferences;
    Launch(0);
    Testing::ClearJournal();
    // Called twice in a row, so that a variant that holds back its repeats can be told from
    // CustomEventWithDate, which sends every time. The label is part of what counts as a repeat: S
    // goes out once for "a", once for "b" and once without a label.
    const auto sendAll = [] {
        hub().CustomEventSingleton("S", "a");
        hub().CustomEventSingleton("S", "b");
        hub().CustomEventSingleton("S");
        hub().CustomEventLifeCircleSingle("L", "x");
        hub().CustomEventDailySingle("D", "lab");
        hub().CustomEventDailySingle("D", {}, true);
        hub().CustomEventWithDate("W", "x");
        hub().CustomEventWithDate("W");
    };
    sendAll();
    sendAll();
    EXPECT_THAT(ReportedEvents(),
                ElementsAre("S:a", "S:b", "S", "L:x", "D:lab_0", "D:0", "W:x_0", "W:0", "W:x_0", "W:0"));
    EXPECT_EQ(Preferences::GetInt("L"), 1);
    // The key is the event name followed by the label, and the value is the install day of the
    // last sending. The fallback of -1 tells a stored day 0 from a missing key.
    EXPECT_EQ(Preferences::GetInt("Dlab", -1), 0);
    EXPECT_EQ(Preferences::GetInt("RetainDailyRetain_0", -1), 0);

    Launch(33);
    Testing::ClearJournal();
    // Nothing is sent although the label is new, because the stored key is "L" without its label.
    hub().CustomEventLifeCircleSingle("L", "y");
    sendAll();
    // The new run allows S again, and the new day allows D. With its last argument true, D goes
    // out under the step 30, while the key D below holds the real day, 33.
    EXPECT_THAT(ReportedEvents(), ElementsAre("S:a", "S:b", "S", "D:lab_33", "D:30", "W:x_33", "W:33"));
    EXPECT_EQ(Preferences::GetInt("Dlab"), 33);
    EXPECT_EQ(Preferences::GetInt("D"), 33);
    EXPECT_EQ(Preferences::GetInt("Retain"), 33);
    EXPECT_EQ(Preferences::GetInt("RetainDailyRetain_30"), 33);
}

TEST_F(DataAnalysisMgrTest, TheLaunchCountersAndTheInstallLiveUnderTheirKeys) {
    namespace Preferences = Platform::Preferences;
    Launch(0);
    Launch(0);
    EXPECT_EQ(Preferences::GetString("key_install1027"), Platform::DateTime(2026, 3, 1).ToLongDateString());
    EXPECT_FALSE(Preferences::GetString("game_first_install_time_9999").empty());
    EXPECT_FALSE(Preferences::GetString("game_first_install_timestamp_2021").empty());
    // Pretends that 12 launches were counted on the day before. The first launch of the next day
    // reports them under the mark of 10 and sets the counter back to 0.
    Preferences::SetInt("Login_Daily_Times", 12);
    EXPECT_THAT(Launch(1), Contains("Login_Daily_Times10:1"));
    EXPECT_EQ(Preferences::GetInt("Login_Daily_Times", -1), 0);
    EXPECT_EQ(Preferences::GetInt("Login_Count_InDay5"), 3);
    EXPECT_EQ(Preferences::GetInt("Log__Daily_Times5", -1), 0);
    EXPECT_EQ(Preferences::GetInt("Login_Daily_Count5", -1), 1);
    EXPECT_EQ(Preferences::GetInt("Login_Daily_Times10", -1), 1);
    EXPECT_EQ(Preferences::GetInt("retention_flag_day1"), 1);
    // Another launch on the same day raises this counter from 0 to 1; the day's first launch had
    // left it at 0.
    Launch(1);
    EXPECT_EQ(Preferences::GetInt("Log__Daily_Times5", -1), 1);
}

// Does not use Launch, whose single step of 15 seconds would jump over both marks. The clock steps
// add up to 4.8, 5.2, 14.7 and 15.1 seconds, so there is a check shortly before and shortly after
// each mark.
TEST_F(DataAnalysisMgrTest, TheLaunchIsReportedAfterFifteenSecondsAndTheInstallTimedAfterFive) {
    hub().Init();
    hub().InitSupplement();
    RunFrames(2);
    Testing::ClearJournal();
    m_Clock.Advance(4.8);
    RunFrames(2);
    EXPECT_TRUE(Platform::Preferences::GetString("game_first_install_timestamp_2021").empty());
    m_Clock.Advance(0.4);
    RunFrames(2);
    EXPECT_FALSE(Platform::Preferences::GetString("game_first_install_timestamp_2021").empty());
    m_Clock.Advance(9.5);
    RunFrames(2);
    // Storing the install time at five seconds must not send an event of its own.
    EXPECT_THAT(ReportedEvents(), testing::IsEmpty());
    m_Clock.Advance(0.4);
    RunFrames(2);
    EXPECT_THAT(ReportedEvents(), Contains("AppStart:coldLa"));
}

TEST_F(DataAnalysisMgrTest, LaunchesAreCountedBeforeDayFiveAndAReturnCountsAfterDaySeven) {
    Launch(0);
    Launch(4);
    // Days 0 and 4 make two launches; the one on day 5 is no longer counted but reports the total.
    EXPECT_THAT(Launch(5), Contains("Login_Count_InDay5:2"));
    EXPECT_THAT(Launch(7), Not(Contains("Login_Count_OutDay7")));
    // Day 7 is still too early. The first launch after it counts as the return, and day 9 does not
    // repeat it.
    EXPECT_THAT(Launch(8), Contains("Login_Count_OutDay7"));
    EXPECT_THAT(Launch(9), Not(Contains("Login_Count_OutDay7")));
}

TEST_F(DataAnalysisMgrTest, FiveLaunchesInADayAreReportedOnTheNext) {
    for (int i = 0; i < 4; ++i) Launch(0);
    // Four launches on day 0 are one short of the mark. Day 1 then has five, this one and the four
    // that follow, and they are reported on day 2.
    EXPECT_THAT(Launch(1), Not(Contains("Login_Daily_Count5:1")));
    for (int i = 0; i < 4; ++i) Launch(1);
    EXPECT_THAT(Launch(2), Contains("Login_Daily_Count5:2"));
}

TEST_F(DataAnalysisMgrTest, AnInstallDateThatDoesNotParseBecomesToday) {
    // A date text that cannot be read makes the day of the launch the install day. Day 3 therefore
    // counts as 0, and day 5 as 2.
    Platform::Preferences::SetString("key_install1027", "domingo, 1 de março de 2026");
    EXPECT_THAT(Launch(3), Contains("Retain:0"));
    EXPECT_THAT(Launch(5), Contains("Retain:2"));
}

TEST_F(DataAnalysisMgrTest, RetentionIsReportedOnceAndOnlyOnDayOne) {
    Launch(0);
    EXPECT_THAT(Launch(2), Not(Contains("w_retention:7")));
    // The clock goes back from day 2 to day 1 here: the launch on day 2 must not have used up the
    // single report.
    EXPECT_THAT(Launch(1), testing::IsSupersetOf({"w_retention:7", "Day1 Retention:7", "day1_retention:7"}));
    EXPECT_EQ(Recorded("appsflyer", "day1_retention").size(), 1u);
    EXPECT_THAT(Launch(1), ElementsAre("AppStart:coldLa"));
}

TEST_F(DataAnalysisMgrTest, PanelsAreReportedAsOftenAsTheirTypeSays) {
    StartServices();
    Testing::ClearJournal();
    for (int i = 0; i < 2; ++i) {
        ui().LogPanelOpen("P", PanelEventLogType::Mix);
        ui().LogPanelClose("Q", PanelEventLogType::LifeCircleSingle);
        ui().LogPanelClose("R", PanelEventLogType::Single);
    }
    // Mix sends the single form once and the plain form at each opening, along with a page view.
    // Closings bring no page view, and LifeCircleSingle uses the panel's text itself as the event
    // name. The second round therefore adds just the last two entries.
    EXPECT_THAT(ReportedEvents(), ElementsAre("w_page_view", "SinglePanelEvent:P_open", "PanelEvent:P_open", "Q_close",
                                              "SinglePanelEvent:R_close", "w_page_view", "PanelEvent:P_open"));
}

TEST_F(DataAnalysisMgrTest, RegainingFocusIsAHotLaunch) {
    StartServices();
    Testing::ClearJournal();
    // Losing the focus reports nothing; getting it back sends the hot launch and connects
    // tenjinData again.
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, {false});
    EventSystem::S()->Send(EngineEventID::OnApplicationFocusChange, {true});
    EXPECT_THAT(ReportedEvents(), ElementsAre("AppStart:hotLa"));
    EXPECT_EQ(Recorded("tenjinData", "connect").size(), 1u);
}

TEST_F(DataAnalysisMgrTest, AdaptersThatCannotStartAreSkipped) {
    // Names a class that has no registered adapter, so the hub has nothing to create and can only
    // warn.
    struct Unknown : SDKAdapterConfig {
        std::string_view adapterClassName() const override { return "Dorvi.Nothing"; }
    };
    DataAnalysisConfig& config = SDKConfig::S()->dataAnalysisConfig;
    // The settings must change before StartServices, which registers the adapters. An empty app id
    // makes rangers fail with a warning, and enableAF leaves appsflyer to the embed adapter.
    config.rangersConfig.appId.clear();
    config.talkingDataConfig.isEnable = false;
    config.embedsdkConfig.enableAF = true;
    ExpectWarning("Failed Register DataAnalysisAdapter:Dorvi.RangersAdapter");
    ExpectWarning("Not Support DataAnalysis:Dorvi.Nothing");
    StartServices();
    hub().RegisterAdapter(*SDKConfig::S(), Unknown());

    hub().CustomEventWithAppsflyer("e");
    for (const char* sdk : {"rangers", "talkingData", "appsflyer"}) EXPECT_TRUE(Recorded(sdk, "e").empty()) << sdk;
    EXPECT_EQ(Recorded("embed", "e").size(), 1u);
    // Appsflyer is started although the hub has no adapter for it, so its absence from "e" does
    // not mean that it is off.
    EXPECT_EQ(Recorded("appsflyer", "start").size(), 1u) << "the embed adapter runs it";
}

TEST_F(DataAnalysisMgrTest, NamedEventsKeepNumbersAndNames) {
    StartServices();
    hub().VendriEvt_EndPlay("s", GameResultType::success, 9);
    hub().VendriEvt_UserLogin("u1", "visitor", CommonResultType::Success, "d");
    hub().CustomEvent_KeyBehavior(11);
    EXPECT_EQ(Testing::LastRecorded("rangers", "w_end_play"), R"({"item_id":"s","result":"success","time":9})");
    EXPECT_EQ(Testing::LastRecorded("rangers", "w_log_in"), R"({"type":"visitor","description":"d","result":"1"})");
    for (const char* sdk : {"appsflyer", "embed"}) EXPECT_EQ(Testing::LastRecorded(sdk, "user"), R"({"id":"u1"})");

    // Slot 3 has an error of its own, while 0 and 12 lie outside the range from 1 to 11. None of
    // the three sends anything, so the last event is still the one from slot 11.
    ExpectError("关键事件3");
    ExpectError("index错误");
    for (const int index : {0, 3, 12}) hub().CustomEvent_KeyBehavior(index);
    EXPECT_EQ(ReportedEvents().back(), "w_key_behavior11");
}

}  // namespace
}  // namespace Dorvi
