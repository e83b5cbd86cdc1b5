#include <algorithm>
#include <string_view>

#include <fmt/core.h>

#include "core/device/device_id.h"
#include "platform/preferences.h"
#include "platform/text/strings.h"
#include "platform/time/clock.h"
#include "sdk/attribution/attribution.h"
#include "services/attribution/device_identity.h"
#include "support/game/arena_saves.h"
#include "support/game/game_test.h"
#include "support/sdk/flow_rows.h"
#include "support/sdk/journal_reader.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

using ArenaSaves::kOrganic;

using Testing::operator+;
using Testing::Rows;
using Testing::ToAll;
using Testing::ToAllButEmbed;

struct Step {
    const char* commands;
    /// All that goes out during these commands, in order: "RECEIVERS EVENT PARAMS".
    std::vector<std::string> flow;
};

/// The game ends with a score of 2375.
const std::string kGameEnds = fmt::format(R"({{"ScoreCount": 2375, {}}})", ArenaSaves::kFullJar);

/// What the game-over popup tells as it opens, with the banner that it shows between its two events.
const Step kPopupOpens = {"until FailPanel", Rows{ToAll(R"(w_adscene_show {"item_id":"Revive","reward":0.0})")} +
                                                 Testing::BannerShows() +
                                                 Rows{ToAll(R"(game_process {"item_type":"over","value":2375})")}};

/// Asking for the revive's video, up to the moment that the ad plays.
const Rows kReviveAsked = Rows{ToAll(R"(w_adreward_click {"item_id":"Revive","reward":0.0})"),
                               ToAll(R"(game_process {"item_type":"revive","value":2375})")} +
                          Testing::VideoAsked("");

struct Flow {
    const char* name;
    std::string save;
    const char* settings;
    std::vector<Step> steps;
};

class PlayReportsTest : public Testing::GameTest, public testing::WithParamInterface<Flow> {};

TEST_P(PlayReportsTest, EachStepSendsItsWholeFlowInOrder) {
    Boot(GetParam().save, GetParam().settings);
    // The visitor's sign-in to the rewards service, which the start-up's own flow holds.
    Do("wait 0.1");
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.commands);
        const std::size_t mark = Testing::JournalMark();
        Do(step.commands);
        EXPECT_EQ(Testing::FlowSince(mark), step.flow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PlayReportsTest,
    testing::Values(
        // The watched ad is the day's fifth, which earns a day of the check-in once the revive has had its say. The
        // video that was skipped says nothing more, and only a rewarded one counts its impression.
        Flow{"ReviveByAd",
             fmt::format(R"({{"ScoreCount": 2375, {}, "DailyWatchADCount": 4, "DailyCheckInCount": 2,
                             "strFirstStartTime": "2026-03-01", "passDay": 0}})",
                         ArenaSaves::kFullJar),
             kOrganic,
             {kPopupOpens,
              {"tap FailPanel m_RestartBtn\nwait 0.5", kReviveAsked + Testing::BannerShown() + Testing::VideoShown()},
              {"ad skip\nwait 1", {R"(mediation closed {"unit":"house-reward-high","scene":""})"}},
              {"tap FailPanel m_RestartBtn\nwait 0.5",
               kReviveAsked + Testing::VideoShown() +
                   Rows{R"(mediation load {"unit":"house-reward-low","format":"RewardedVideo"})"}},
              {"ad finish\nuntil-closed FailPanel",
               Testing::VideoRewarded() + Rows{ToAll(R"(w_ad_reward {"item_id":"Revive","reward":0.0})"),
                                               Testing::BannerHides(), ToAll(R"(signin {"label":3})"),
                                               ToAll(R"(c_ads_reward_succeed {"label":""})")}}}},
        // The new game's highest level goes back to 1, which counts as a change of the highest level. The
        // interstitial that follows is asked for, but none may show this early in the run.
        Flow{
            "NewGame",
            kGameEnds,
            kOrganic,
            {kPopupOpens,
             {"tap FailPanel m_BtnClose\nuntil-closed FailPanel\nwait 1.5",
              {ToAll(R"(game_process {"item_type":"start","value":2375})"),
               ToAll(R"(game_process {"item_type":"newcreation_1","value":2375})"),
               ToAll(R"(c_ads_inter_cilck {"label":""})"), R"(mediation shown {"unit":"house-banner-high","scene":""})",
               ToAll(R"(ad_imp {"ad_type":"Banner","ecpm":0.5})"), R"(mediation hide {"unit":"house-banner-high"})"}}}},
        // Once the first minute is out, a new game starts behind an interstitial, which is counted as it closes,
        // even when it is left early. The banner of the popup is refreshed while it waits.
        Flow{
            "NewGameBehindAnInterstitial",
            kGameEnds,
            kOrganic,
            {kPopupOpens,
             {"wait 60",
              {R"(mediation shown {"unit":"house-banner-high","scene":""})",
               ToAll(R"(ad_imp {"ad_type":"Banner","ecpm":0.5})"), ToAll(R"(AppStart {"label":"coldLa"})"),
               ToAll(R"(Retain {"label":"0"})"), ToAll(R"(RetainDaily {"label":"Retain_0_0"})"),
               R"(mediation load {"unit":"house-banner-high","format":"Banner"})",
               R"(mediation shown {"unit":"house-banner-high","scene":""})",
               ToAll(R"(ad_imp {"ad_type":"Banner","ecpm":0.5})")}},
             {"tap FailPanel m_BtnClose\nwait 2",
              {ToAll(R"(game_process {"item_type":"start","value":2375})"),
               ToAll(R"(game_process {"item_type":"newcreation_1","value":2375})"),
               ToAll(R"(c_ads_inter_cilck {"label":""})"), ToAll(R"(c_inter_ready {"label":""})"),
               ToAll(R"(c_ads_inter_ready {"label":""})"), R"(mediation show {"unit":"house-inter-high","scene":""})",
               R"(mediation shown {"unit":"house-inter-high","scene":""})",
               ToAll(R"(ad_imp {"ad_type":"Interstitial","ecpm":8.0})"),
               R"(mediation hide {"unit":"house-banner-high"})",
               R"(mediation load {"unit":"house-inter-low","format":"Interstitial"})"}},
             {"ad skip\nwait 1",
              {R"(mediation closed {"unit":"house-inter-high","scene":""})",
               ToAllButEmbed(R"(IPU_Interstitial {"label":"IPU_0"})"),
               ToAllButEmbed(R"(Impression_Inter {"label":"zasdk"})"), ToAll(R"(c_ads_inter_success {"label":""})")}}}},
        // A new highest ball is reported as it rises, before the merge adds its score.
        Flow{"NewHighestBall",
             R"({"ScoreCount": 2375, "maxLevel": 4, "lstBall": [
                 {"level": 4, "posVec": "2,-3.18,0"}, {"level": 4, "posVec": "2,-2.2,0"}]})",
             kOrganic,
             {{"wait 1.5", {ToAll(R"(game_process {"item_type":"newcreation_5","value":2375})")}}}},
        // Each merge of a paid install pays 100 diamonds and says so with the diamonds after it, also while the
        // icon of the one before is still flying.
        Flow{"DiamondsOfPaidInstalls",
             R"({"DiamondCount": 2375, "maxLevel": 4, "lstBall": [
                 {"level": 1, "posVec": "-2,-3.37,0"}, {"level": 1, "posVec": "-2,-2.9,0"},
                 {"level": 2, "posVec": "2,-3.3,0"}, {"level": 2, "posVec": "2,-2.2,0"}]})",
             "{}",
             {{"wait 2",
               {ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":2475.0,"source":"Merge"})"),
                ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":2575.0,"source":"Merge"})")}}}},
        // Nor does an organic player's merge below the highest ball report anything.
        Flow{"OrganicMergesPayNoDiamonds",
             R"({"DiamondCount": 2375, "maxLevel": 4, "lstBall": [
                 {"level": 1, "posVec": "-2,-3.37,0"}, {"level": 1, "posVec": "-2,-2.9,0"}]})",
             kOrganic,
             {{"wait 2", {}}}},
        // Two 1024s make the third 2048 of this player, which is told as a number.
        Flow{"A2048",
             R"({"Merge2048Count": 2, "maxLevel": 11, "lstBall": [
                 {"level": 10, "posVec": "0,-2.9,0"}, {"level": 10, "posVec": "0,-0.9,0"}]})",
             kOrganic,
             {{"wait 2", {ToAll(R"(Merge2048Count {"label":3})")}}}}),
    [](const auto& info) { return info.param.name; });

class FirstInterstitialTest : public Testing::GameTest, public testing::WithParamInterface<double> {};

// The pacing is made by the first readiness query of the interstitial interface, which its waterfall makes just
// before it asks for the interface's first load, and with the shipped 60 s and no weights it lets the first
// interstitial go at the 61st second from then. A new game asked for a few frames before that starts without one, a
// few frames after behind one.
TEST_P(FirstInterstitialTest, ANewGameNearTheEndOfTheFirstMinuteStartsBehindOneOnlyPastIt) {
    StartGame(kGameEnds, kOrganic);
    ASSERT_TRUE(RunUntil([] {
        return std::ranges::any_of(Testing::Recorded("mediation", "load"),
                                   [](const Json& load) { return load["format"].AsString() == "Interstitial"; });
    }));
    const double made = m_Clock.elapsed().totalSeconds();
    Do("until FailPanel");
    const double offset = GetParam();
    RunSeconds(made + 61 + offset - m_Clock.elapsed().totalSeconds());
    Do("tap FailPanel m_BtnClose\nwait 2");
    EXPECT_EQ(Do("state")["ad"].Dump(), offset < 0 ? "null" : "\"interstitial\"");
}

INSTANTIATE_TEST_SUITE_P(, FirstInterstitialTest, testing::Values(-0.2, 0.2),
                         [](const auto& info) { return info.param < 0 ? "Before" : "After"; });

class StartUpReportsTest : public Testing::GameTest {};

// A first start of a paid install: the services start in their order once the permission is answered, the ads
// count their interfaces before the first adapters that wait for their own SDK are up, the attribution arrives, and
// the launch is told 15 seconds on. Each return to the game is told again, every time.
TEST_F(StartUpReportsTest, AFirstStartSendsItsWholeFlowInOrderAndEachReturnItsOwn) {
    Boot();
    const std::string enteredAt = Platform::Clock::UtcNow().ToString();
    // The launch is told 15 s of real time from the start: not a tenth before, and within a tenth after.
    const double started = Do("state")["time"].AsDouble();
    Do(fmt::format("wait {}", 14.9 - started));
    EXPECT_THAT(Testing::ReportedEvents(), testing::Not(testing::Contains("AppStart:coldLa")));
    Do("wait 0.2");
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("AppStart:coldLa"));
    Do("wait 0.9");
    const std::string ids = fmt::format(R"("appsflyer_device_id":"{}"}})", Sdk::Attribution::S()->deviceId());
    const std::string openId = fmt::format(R"("openudid":"{}"}})", DeviceID::GetOpenUdid());
    const std::string early = "talkingData+rangers+gameanalysis";
    std::vector<std::string> flow = Testing::FlowSince(0);
    const std::string seconds = Testing::LastParams("rangers", "g_attribute_get_time")["label"].AsString();
    std::size_t digits = 0;
    EXPECT_NEAR(std::stod(seconds, &digits), 3.0 / 60, 1e-4) << seconds;
    EXPECT_EQ(digits, seconds.size()) << seconds;
    for (std::string& row : flow) row = Platform::ReplaceAll(row, fmt::format(R"("{}")", seconds), R"("SECONDS")");
    EXPECT_EQ(
        flow,
        (std::vector<std::string>{
            R"(appsflyer start {"appId":"org.example.tallowin","debug":false,"collectImei":true,)"
            R"("collectAndroidId":true,"minSecondsBetweenSessions":2})",
            R"(talkingData start {"appId":"local","channel":"GP"})",
            R"(talkingData report_exceptions {})",
            R"(tenjinData connect {"deeplink":""})",
            R"(rangers start {"appId":"local","channel":"googleplay","abTesting":true,"playTracking":true,)"
            R"("autoStart":true})",
            R"(embed start {"debug":false})",
            R"(gameanalysis start {})",
            R"(crash_reporter start {"appId":"local"})",
            R"(notifications channel {"id":"001_","name":"GP","description":"Generic notifications","importance":4})",
            R"(rewards init {"testMode":false,"platformId":"","appId":"local"})",
            R"(mediation init {"appId":"local","consent":true,"log":true})",
            early + R"( IPU_RewardVideo {"label":"INIT_0"})",
            early + R"( IPU_Interstitial {"label":"INIT_0"})",
            early + R"( IPU_MixView {"label":"INIT_0"})",
            // The seconds since the start at the answer, three frames in, as decimal text: compared below.
            R"(talkingData+rangers+embed+gameanalysis g_attribute_get_time {"label":"SECONDS"})",
            R"(talkingData+rangers+embed+gameanalysis AppsFlyerAttribute {"label":"non-organic"})",
            R"(talkingData+rangers+embed+gameanalysis AFAttribute_MediaSource {"label":"uncatched"})",
            "firebase user_property {" + ids,
            "firebase user_property {" + openId,
            R"(facebook activate_app {})",
            R"(firebase start {})",
            "firebase user_property {" + ids,
            "firebase user_property {" + openId,
            R"(remote_config fetch {"cacheSeconds":0})",
            R"(push token_registration {"enabled":false})",
            R"(push subscribe {"topic":"2026-3-1"})",
            R"(mediation load {"unit":"house-inter-high","format":"Interstitial"})",
            R"(mediation load {"unit":"house-reward-high","format":"RewardedVideo"})",
            R"(mediation load {"unit":"house-mix-view","format":"MixView"})",
            ToAll(fmt::format(R"(enter_game {{"item_id":"InOrganic","udid":"{}","registertime":"{}"}})",
                              DeviceID::Get(), enteredAt)),
            R"(rewards register_visitor {})",
            ToAll(R"(ABRewardTest {"label":"abkey2"})"),
            R"(appsflyer+embed user {"id":"local-1"})",
            ToAll(R"(w_log_in {"type":"visitor","description":"","result":"1"})"),
            ToAll(R"(AppStart {"label":"coldLa"})"),
            ToAll(R"(Retain {"label":"0"})"),
            ToAll(R"(RetainDaily {"label":"Retain_0_0"})"),
        }));
    for (int time = 1; time <= 2; ++time) {
        SCOPED_TRACE(time);
        const std::size_t mark = Testing::JournalMark();
        Do("pause\nwait 1\nresume\nwait 1");
        EXPECT_EQ(Testing::FlowSince(mark),
                  (std::vector<std::string>{R"(facebook activate_app {})", ToAll(R"(AppStart {"label":"hotLa"})"),
                                            R"(tenjinData connect {"deeplink":""})"}));
    }
}

struct Entry {
    const char* name;
    bool hasEnteredBefore;
};

class EnterGameTest : public Testing::GameTest, public testing::WithParamInterface<Entry> {};

TEST_P(EnterGameTest, TellsThePlayerTypeOnEveryStartAndTheTimeOfTheFirstOnly) {
    if (GetParam().hasEnteredBefore) Platform::Preferences::SetInt("IsFirstEnterGame", 999);
    Boot();
    const std::vector<Json> sent = Testing::Recorded("rangers", "enter_game");
    ASSERT_EQ(sent.size(), 1u);
    Json expected = Json::Parse(fmt::format(R"({{"item_id": "InOrganic", "udid": "{}"}})", DeviceID::Get()));
    // Sent as the gameplay starts, which is the moment that the HUD opens.
    if (!GetParam().hasEnteredBefore) expected.Set("registertime", Platform::Clock::UtcNow().ToString());
    EXPECT_EQ(sent[0], expected);
    EXPECT_EQ(Platform::Preferences::GetInt("IsFirstEnterGame"), 999);
}

INSTANTIATE_TEST_SUITE_P(, EnterGameTest,
                         testing::Values(Entry{"FirstStartOfTheInstall", false}, Entry{"LaterStart", true}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tallowin::Game
