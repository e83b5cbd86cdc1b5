/*
 * Pins the exact name and parameters of the hub's ready-made events, as rangers records them. A
 * table pairs an event with the call that sends it and the text expected for it, and one loop runs
 * through the table with an emptied journal for each row. The remaining tests cover the tutorial's
 * route to the hub, the user id given at login, the numbered key behaviours and the minute marks.
 * The fixture starts the services before a test body runs, so the adapters are already listening.
 */
#include <functional>

#include "services/analytics/data_analysis_mgr.h"
#include "support/services/services_test.h"
#include "ui/tutorial/guides/guide_analytics.h"

namespace Dorvi {
namespace {

using Testing::Recorded;

/// The data-platform SDK takes a map of values as it is, so numbers stay numbers and the members keep their order.
struct NamedEvent {
    const char* event;
    // Gets the hub as its argument and makes the one call under test; it runs inside the loop,
    // after the journal has been emptied.
    std::function<void(DataAnalysisMgr&)> send;
    // Compared as text with the recorded parameters, so the order of the members and the
    // difference between 5 and "5" both matter.
    const char* params;
};

class NamedEventsTest : public Testing::ServicesTest {
protected:
    NamedEventsTest() { StartServices(); }

    static DataAnalysisMgr& hub() { return *DataAnalysisMgr::S(); }
};

TEST_F(NamedEventsTest, EachGoesOutUnderItsNameWithItsMembersInOrderAndPassesTheAttributionSdkBy) {
    // The value types differ from call to call and have to stay as they are listed. ToolAcquire
    // turns the texts "3.25" and "2.5" into numbers, while ToolUpdate and ToolSold keep theirs as
    // text. Task sends its id 8 as "8", but Guide sends 7 as a number. WithdrawFail does not pass
    // on its amount of 9.5, and calls without parameters send the filler pair "null".
    const NamedEvent events[] = {
        {"w_guide", [](auto& hub) { hub.VendriEvt_Guide(7, "finish"); }, R"({"item_id":7,"type":"finish"})"},
        {"w_check_in", [](auto& hub) { hub.VendriEvt_CheckIn(3, "home"); }, R"({"item_id":3,"source":"home"})"},
        {"w_sign_up", [](auto& hub) { hub.VendriEvt_SignUp("BindWallet", 1, "d"); },
         R"({"type":"BindWallet","result":"1","description":"d"})"},
        {"w_coin_acquired", [](auto& hub) { hub.VendriEvt_CoinAquired("cash", 2.5, "box"); },
         R"({"item_type":"cash","value":2.5,"source":"box"})"},
        {"w_coin_used", [](auto& hub) { hub.VendriEvt_CoinUsed("cash", 4.25); },
         R"({"item_type":"cash","value":4.25})"},
        {"w_level_up", [](auto& hub) { hub.VendriEvt_LevelUp(12, "merge"); }, R"({"item_id":"12","source":"merge"})"},
        {"w_tool_acquired", [](auto& hub) { hub.VendriEvt_ToolAcquire("hammer", "shop", "3.25", "2.5"); },
         R"({"item_type":"hammer","value":3.25,"source":"shop","amount":2.5})"},
        {"w_tool_update", [](auto& hub) { hub.VendriEvt_ToolUpdate("hammer", "5"); },
         R"({"item_type":"hammer","value":"5"})"},
        {"w_tool_used", [](auto& hub) { hub.VendriEvt_ToolUse("hammer", "1.5", "arena"); },
         R"({"item_type":"hammer","value":1.5,"source":"arena"})"},
        {"w_tool_sold", [](auto& hub) { hub.VendriEvt_ToolSold("hammer", "6", "shop"); },
         R"({"item_type":"hammer","value":"6","source":"shop"})"},
        {"w_game_match", [](auto& hub) { hub.VendriEvt_FinishGameMatch(); }, R"({"null":"null"})"},
        {"w_start_play", [](auto& hub) { hub.VendriEvt_StartPlay("s4"); }, R"({"item_id":"s4"})"},
        {"w_end_play", [](auto& hub) { hub.VendriEvt_EndPlay("s4", GameResultType::fail, 33); },
         R"({"item_id":"s4","result":"fail","time":33})"},
        {"w_task", [](auto& hub) { hub.VendriEvt_Task(8, GameResultType::uncompleted, "d"); },
         R"({"item_id":"8","result":"uncompleted","description":"d"})"},
        {"w_adscene_show", [](auto& hub) { hub.VendriEvt_ADRewardSceneShow("wheel", 3); },
         R"({"item_id":"wheel","reward":3})"},
        {"w_ad_reward", [](auto& hub) { hub.VendriEvt_ADReward("box", "0.75"); }, R"({"item_id":"box","reward":0.75})"},
        {"w_page_view", [](auto& hub) { hub.VendriEvt_PageView("P"); }, R"({"page":"P"})"},
        {"w_click", [](auto& hub) { hub.VendriEvt_PageItemClick("P", "d", PageClickType::to_page, "t", "s"); },
         R"({"page":"P","description":"d","type":"to_page","target":"t","source":"s"})"},
        {"w_log_in", [](auto& hub) { hub.VendriEvt_UserLogin("u", "wechat", CommonResultType::Fail, "d"); },
         R"({"type":"wechat","description":"d","result":"0"})"},
        {"w_log_out", [](auto& hub) { hub.VendriEvt_UserLogout("u9"); }, R"({"item_id":"u9"})"},
        {"w_open_share", [](auto& hub) { hub.VendriEvt_OpenShare(); }, R"({"null":"null"})"},
        {"w_start_share", [](auto& hub) { hub.VendriEvt_StartShare(); }, R"({"null":"null"})"},
        {"w_withdraw", [](auto& hub) { hub.VendriEvt_WithdrawSuccess("dailydraw_2", 12.5); },
         R"({"item_id":"dailydraw_2","value":"12.5"})"},
        {"w_withdraw_fail", [](auto& hub) { hub.VendriEvt_WithdrawFail("small", "小额", 9.5, "m"); },
         R"({"item_id":"small","type":"小额","description":"m"})"},
        {"first_get_coin", [](auto& hub) { hub.VendriEvt_FirstGetCoin(); }, R"({"null":"null"})"},
        {"ad_imp", [](auto& hub) { hub.VendriEvt_AD_IMP("reward", 1.5f); }, R"({"ad_type":"reward","ecpm":1.5})"},
        {"w_user_segment", [](auto& hub) { hub.EmbedAbTestLog("d", "B"); }, R"({"description":"d","type":"B"})"},
    };
    for (const NamedEvent& named : events) {
        // Without this, the count of one below could include an earlier row, and a failure would
        // be harder to place.
        Testing::ClearJournal();
        named.send(hub());
        const std::vector<Platform::Json> sent = Recorded("rangers", named.event);
        // An ASSERT, because the next check reads sent[0]; an event that was not recorded ends the
        // test here instead of reading from an empty list.
        ASSERT_EQ(sent.size(), 1u) << named.event;
        EXPECT_EQ(sent[0].Dump(), named.params) << named.event;
        // Facebook stands for the other receivers: the event has to go through the hub to more
        // than one SDK.
        EXPECT_EQ(Recorded("facebook", named.event).size(), 1u) << named.event;
        // These events must not reach the attribution SDK, which gets custom events only through
        // calls meant for it.
        EXPECT_TRUE(Recorded("appsflyer", named.event).empty()) << named.event;
        // Unlike the fixture of the adapter tests, this one leaves isCustomEvent as it comes, so
        // tenjinData hears none of these events.
        EXPECT_TRUE(Recorded("tenjinData", named.event).empty()) << "custom events are off as shipped";
    }
}

TEST_F(NamedEventsTest, TheTutorialsStepsAndItsClosingWordReachTheHub) {
    Testing::ClearJournal();
    // The first argument becomes the event and the second its label, hence "Guide:Start_3".
    // guideEvent ends in VendriEvt_Guide's event, whose data are parameters, so no label follows
    // its name.
    GuideAnalytics::customEvent("Guide", "Start_3");
    GuideAnalytics::guideEvent(1, "finish");
    EXPECT_THAT(Testing::ReportedEvents(), testing::ElementsAre("Guide:Start_3", "w_guide"));
    EXPECT_EQ(Testing::LastRecorded("rangers", "w_guide"), R"({"item_id":1,"type":"finish"})");
    EXPECT_TRUE(Recorded("appsflyer", "Guide").empty() && Recorded("appsflyer", "w_guide").empty());
}

TEST_F(NamedEventsTest, ALoginNamesTheUserToTheAttributionSdkOnlyWhenItRunsOnItsOwn) {
    hub().VendriEvt_UserLogin("u1", "visitor", CommonResultType::Success, "");
    // Changed while the services are running, so the hub has to look at the setting at each login
    // and not just at the start.
    SDKConfig::S()->dataAnalysisConfig.embedsdkConfig.enableAF = true;
    hub().VendriEvt_UserLogin("u2", "visitor", CommonResultType::Success, "");
    std::vector<std::string> named;
    for (const char* sdk : {"appsflyer", "embed"}) {
        // The inner brackets are needed: `sdk` and ":" are both plain character pointers, which
        // cannot be added, so one side must become a std::string first.
        for (const Platform::Json& user : Recorded(sdk, "user")) named.push_back(sdk + (":" + user["id"].AsString()));
    }
    // The list is grouped by SDK and not by time. With enableAF set, u2 goes to embed alone,
    // because appsflyer then runs inside the embed adapter and is not told separately.
    EXPECT_THAT(named, testing::ElementsAre("appsflyer:u1", "embed:u1", "embed:u2"));
}

TEST_F(NamedEventsTest, KeyBehavioursAreNumberedAroundTheReservedThird) {
    Testing::ClearJournal();
    for (int index = 1; index <= 11; ++index) {
        // Slot 3 is left out because it logs an error instead of sending an event. The label is
        // ten times the index, so a call that ended up under the wrong number would show: 7 must
        // give "w_key_behavior7:70".
        if (index != 3) hub().CustomEvent_KeyBehavior(index, index * 10);
    }
    // Ten entries for eleven slots, in the order of the calls; the numbers do not close up after
    // the gap, so 4 keeps its own name.
    const char* expected[] = {"w_key_behavior1:10",   "w_key_behavior2:20",  "w_key_behavior4:40", "w_key_behavior5:50",
                              "w_key_behavior6:60",   "w_key_behavior7:70",  "w_key_behavior8:80", "w_key_behavior9:90",
                              "w_key_behavior10:100", "w_key_behavior11:110"};
    EXPECT_THAT(Testing::ReportedEvents(), testing::ElementsAreArray(expected));
}

TEST_F(NamedEventsTest, LifetimeMinutesAreReportedOncePerInstallAndOnlyAtTheirMarks) {
    Testing::ClearJournal();
    // 1, 5 and 120 are marks, while 4 and 121 lie next to marks and stay silent, so a minute has
    // to match exactly. The second 5 checks that a tick repeated within the same minute is not
    // reported again.
    for (const int minutes : {1, 4, 5, 5, 120, 121}) hub().OnAnalysisTimeTickForEvent(minutes);
    EXPECT_THAT(Testing::ReportedEvents(),
                testing::ElementsAre("life_time_minute_1", "life_time_minute_5", "life_time_minute_120"));
}

}  // namespace
}  // namespace Dorvi
