#include <fmt/core.h>

#include "core/device/device_id.h"
#include "platform/preferences.h"
#include "platform/time/clock.h"
#include "support/game/arena_saves.h"
#include "support/game/game_test.h"
#include "support/sdk/journal_reader.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

using ArenaSaves::kOrganic;

struct Step {
    const char* commands;
    /// What goes out during these commands, and nothing else of play.
    std::vector<std::string> reports;
};

/// The game ends with a score of 2375.
const std::string kGameEnds = fmt::format(R"({{"ScoreCount": 2375, {}}})", ArenaSaves::kFullJar);

/// What the game-over popup tells as it opens.
const Step kPopupOpens = {
    "until FailPanel",
    {R"(w_adscene_show {"item_id":"Revive","reward":0.0})", R"(game_process {"item_type":"over","value":2375})"}};

/// The game's own events of play, as one analytics back end receives them: "event {params}", oldest first.
std::vector<std::string> PlayReports() {
    static const std::set<std::string> kOfPlay = {"enter_game",       "game_process", "w_adscene_show",
                                                  "w_adreward_click", "w_ad_reward",  "w_tool_acquired",
                                                  "Merge2048Count",   "signin"};
    std::vector<std::string> reports;
    for (const Json& line : Testing::JournalLines()) {
        if (line["sdk"].AsString() != "rangers" || !kOfPlay.contains(line["event"].AsString())) continue;
        reports.push_back(line["event"].AsString() + " " + line["params"].Dump());
    }
    return reports;
}

struct Flow {
    const char* name;
    std::string save;
    const char* settings;
    std::vector<Step> steps;
};

class PlayReportsTest : public Testing::GameTest, public testing::WithParamInterface<Flow> {};

TEST_P(PlayReportsTest, EachStepReportsItsOwnEventsWithTheirMembers) {
    Boot(GetParam().save, GetParam().settings);
    for (const Step& step : GetParam().steps) {
        SCOPED_TRACE(step.commands);
        Testing::ClearJournal();
        Do(step.commands);
        EXPECT_EQ(PlayReports(), step.reports);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , PlayReportsTest,
    testing::Values(
        // The watched ad is the day's fifth, which earns a day of the check-in once the revive has had its say.
        Flow{"ReviveByAd",
             fmt::format(R"({{"ScoreCount": 2375, {}, "DailyWatchADCount": 4, "DailyCheckInCount": 2,
                             "strFirstStartTime": "2026-03-01", "passDay": 0}})",
                         ArenaSaves::kFullJar),
             kOrganic,
             {kPopupOpens,
              {"tap FailPanel m_RestartBtn\nwait 0.5",
               {R"(w_adreward_click {"item_id":"Revive","reward":0.0})",
                R"(game_process {"item_type":"revive","value":2375})"}},
              {"ad skip\nwait 1", {}},
              {"tap FailPanel m_RestartBtn\nwait 0.5",
               {R"(w_adreward_click {"item_id":"Revive","reward":0.0})",
                R"(game_process {"item_type":"revive","value":2375})"}},
              {"ad finish\nuntil-closed FailPanel",
               {R"(w_ad_reward {"item_id":"Revive","reward":0.0})", R"(signin {"label":3})"}}}},
        // The new game's highest level goes back to 1, which counts as a change of the highest level.
        Flow{"NewGame",
             kGameEnds,
             kOrganic,
             {kPopupOpens,
              {"tap FailPanel m_BtnClose\nuntil-closed FailPanel\nwait 1.5",
               {R"(game_process {"item_type":"start","value":2375})",
                R"(game_process {"item_type":"newcreation_1","value":2375})"}}}},
        // A new highest ball is reported as it rises, before the merge adds its score.
        Flow{"NewHighestBall",
             R"({"ScoreCount": 2375, "maxLevel": 4, "lstBall": [
                 {"level": 4, "posVec": "2,-3.18,0"}, {"level": 4, "posVec": "2,-2.2,0"}]})",
             kOrganic,
             {{"wait 1.5", {R"(game_process {"item_type":"newcreation_5","value":2375})"}}}},
        // Each merge of a paid install pays 100 diamonds and says so with the diamonds after it, also while the
        // icon of the one before is still flying.
        Flow{"DiamondsOfPaidInstalls",
             R"({"DiamondCount": 2375, "maxLevel": 4, "lstBall": [
                 {"level": 1, "posVec": "-2,-3.37,0"}, {"level": 1, "posVec": "-2,-2.9,0"},
                 {"level": 2, "posVec": "2,-3.3,0"}, {"level": 2, "posVec": "2,-2.2,0"}]})",
             "{}",
             {{"wait 2",
               {R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":2475.0,"source":"Merge"})",
                R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":2575.0,"source":"Merge"})"}}}},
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
             {{"wait 2", {R"(Merge2048Count {"label":3})"}}}}),
    [](const auto& info) { return info.param.name; });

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
