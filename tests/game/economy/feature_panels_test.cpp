#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "core/util/random_helper.h"
#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/boot_and_arena/util/game_extensions.h"
#include "game/economy/guide/my_guide_panel.h"
#include "game/uiid.h"
#include "resources/language/language_table.h"
#include "support/game/panel_lines.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

/// The screens of the day's features, read the way a player reads them: every visible line of text, every part that
/// shows or hides, and what a tap then pays and reports.
class FeaturePanelsTest : public Testing::PanelLinesTest {
protected:
    static GameData& data() { return *PlayerInfoMgr::data(); }

    /// Sets the shared generator to the first seed from which the coming draws are all as `wanted` says, and leaves
    /// the draws to the game. `wanted` makes the draws itself, with `RandomHelper::Range`.
    static void RigDraws(const std::function<bool()>& wanted) {
        for (std::int32_t seed = 1;; ++seed) {
            RandomHelper::seed = seed;
            if (wanted()) {
                RandomHelper::seed = seed;
                return;
            }
        }
    }

    /// The reward popup's prize is taken, and its flight has landed.
    void TakeReward() { Do("until PopRewardPanel\n tap PopRewardPanel m_OKBtn\n wait 3"); }

    /// The members of the last such event, as the analytics back ends receive them, less the sum that one adapter
    /// adds of its own.
    static std::string Last(std::string_view event) {
        Json members = Testing::LastParams("facebook", event);
        if (members.isNull()) return "none";
        members.Remove("_valueToSum");
        return members.Dump();
    }

    /// JSON in the form that `Last` gives.
    static std::string Members(std::string_view json) { return Json::Parse(json).Dump(); }
};

// A task row shows its current level's goal, reward and progress, and one button of three.
TEST_F(FeaturePanelsTest, TaskRowsShowTheirLevelAndPayWhatTheyShow) {
    // The last task is past its fifth and last level, and is shown at that level.
    Boot(R"({"DiamondCount": 70, "taskData": {"TaskRewardsList": [{"id": 1, "level": 2, "count": 4},
             {"id": 2, "level": 3, "count": 7}, {"id": 3, "level": 6, "count": 9}]}})");
    Do("tap GamingPanel m_TaskBtn\n until TaskPanel");
    const std::string row = "Frame/Content/List/content/Task";
    ExpectLines("TaskPanel", {{row + "1/Label", "Make a 2048 ball\nGoal: 3"},
                              {row + "1/Reward", "5000"},
                              {row + "1/Bar/Label", "4/3"},
                              Shown(row + "1/Bar/Fill").WithFill(1),
                              Shown(row + "1/Get"),
                              {row + "2/Label", "Spin the wheel\n15 times"},
                              {row + "2/Reward", "2000"},
                              {row + "2/Bar/Label", "7/15"},
                              Shown(row + "2/Bar/Fill").WithFill(7.0 / 15),
                              Shown(row + "2/Go"),
                              {row + "3/Label", "Use a special ball\n20 times"},
                              {row + "3/Reward", "3000"},
                              {row + "3/Bar/Label", "9/20"},
                              Shown(row + "3/Bar/Fill").WithFill(9.0 / 20),
                              Shown(row + "3/Done"),
                              Hidden(row + "1/Go"),
                              Hidden(row + "1/Done"),
                              Hidden(row + "2/Get"),
                              Hidden(row + "2/Done"),
                              Hidden(row + "3/Get"),
                              Hidden(row + "3/Go")});

    Testing::ClearJournal();
    Do("tap TaskPanel Task1/Get\n ad finish");
    TakeReward();
    EXPECT_EQ(data().DiamondCount, 5070);
    const TaskRecorder& task = *data().taskData.GetRecorder(1);
    EXPECT_EQ(task.level, 3);
    EXPECT_EQ(task.count, 1);
    EXPECT_EQ(Last("w_tool_acquired"),
              Members(R"({"item_type":"Diamond","value":5000.0,"amount":5070.0,"source":"Task"})"));
    EXPECT_EQ(Last("w_adreward_click"), Members(R"({"item_id":"Task","reward":0.0})"));
    EXPECT_EQ(Last("w_ad_reward"), Members(R"({"item_id":"Task","reward":0.0})"));
}

class FeatureLanguageTest : public Testing::InLanguages<FeaturePanelsTest> {};

// The current check-in item shows its days and amount; the ones before it are gone and the ones after it locked. The
// amount is in the language's currency.
TEST_P(FeatureLanguageTest, TheCheckInShowsTheCurrentItem) {
    Boot(R"({"passDay": 0, "AbRewardType": 0, "DailyWatchADCount": 3, "DailyCheckInCount": 4,
             "DailyChekInRedeemedCount": 1})",
         R"({"LocalServices": {"keyValues": {"reward_config": {"DailyCheckInWatchAdCout": 6}}}})");
    Do("tap GamingPanel m_PrizeBtn\n until DailyCheckInPanel");
    const std::string item = "Frame/Content/Items/Item";
    ExpectLines("DailyCheckInPanel", {{"Frame/Content/Today/Ads/Label", "3/6"},
                                      Shown("Frame/Content/Today/Ads/Fill").WithFill(0.5),
                                      {item + "2/Title", "5 days of check-in", "5 dias de check-in"},
                                      {item + "2/Bar/Label", "4/5"},
                                      Shown(item + "2/Bar/Fill").WithFill(0.8),
                                      {item + "2/Redeem/Label", "$ 100", "R$ 100"},
                                      // Not yet to be redeemed: grey, with no tint over it.
                                      Shown(item + "2/Redeem").WithSprite("button_grey").WithColor(""),
                                      Shown(item + "2/Badge"),
                                      Shown(item + "2/Effect"),
                                      Shown(item + "3/Lock"),
                                      Hidden(item + "1"),
                                      Hidden(item + "2/Lock"),
                                      Hidden(item + "3/Effect"),
                                      Hidden(item + "3/Badge")});
    EXPECT_FALSE(IsTappable("DailyCheckInPanel", item + "2/Redeem")) << "four days of five";
    EXPECT_EQ(Testing::ReportedEvents().back(), "OpenDailyCheckInPanel");
}

// Each popup's title is lettered in the player's language, over the dim mask, and its close button closes it.
TEST_P(FeatureLanguageTest, EachTitleIsInThePlayersLanguage) {
    Boot();
    const std::vector<std::tuple<UIID, std::string, std::string>> titles{
        {UIID::TaskPanel, "TaskPanel", "Task_"},
        {UIID::DailyCheckInPanel, "DailyCheckInPanel", "dailycheckin_"},
        {UIID::HourPartyPanel, "HourPartyPanel", "Happynewyear_"},
        {UIID::TurntablePanel, "TurntablePanel", "LuckyJackpot_"},
        {UIID::TreasureBoxPanel, "TreasureBoxPanel", "Freereward_"},
        {UIID::PhoneRewardTipPanel, "PhoneRewardTipPanel", "WinRealIphone13Pro_"},
        {UIID::SettingPanel, "SettingPanel", "SetUp_"},
        {UIID::RatePanel, "RatePanel", "Likeus_"}};
    for (const auto& [panel, name, prefix] : titles) {
        SCOPED_TRACE(name);
        UIMgr::S()->OpenPanel(panel);
        Do("until " + name);
        EXPECT_EQ(SpriteOf(panel, "m_TitleImg"), prefix + Language());
        Do("expect /panels has \"MaskPanel\"\n tap " + name + " m_BtnClose\n until-closed " + name +
           " 1\n expect /panels == [\"GamingPanel\"]");
    }
}

// The phone tip names the whole picture's 36 pieces and fills its bar with those found.
TEST_P(FeatureLanguageTest, ThePhoneTipTellsThePiecesFound) {
    Boot(R"({"progressPhone": 7})");
    UIMgr::S()->OpenPanel(UIID::PhoneRewardTipPanel);
    Do("until PhoneRewardTipPanel");
    ExpectLines("PhoneRewardTipPanel", {{"Frame/Content/Description",
                                         "Collect all <color=#e8307f>36 pieces</color> to complete the phone puzzle!",
                                         "Junte as <color=#e8307f>36 peças</color> para montar a figura do celular!"},
                                        {"Frame/Content/Bar/Label", "7/36"},
                                        Shown("Frame/Content/Bar/Fill").WithFill(7.0 / 36)});
}

INSTANTIATE_TEST_SUITE_P(, FeatureLanguageTest, testing::Bool(), Testing::LanguageName);

// Days beyond the item's need still count as they are, and the item then redeems its amount through the account form,
// leaving the balance alone.
TEST_F(FeaturePanelsTest, AnEarnedCheckInItemRedeemsItsAmount) {
    Boot(R"({"passDay": 0, "AbRewardType": 0, "PaypalCount": "12.34", "DailyCheckInCount": 8,
             "DailyChekInRedeemedCount": 2})");
    Do("tap GamingPanel m_PrizeBtn\n until DailyCheckInPanel");
    const std::string item = "Frame/Content/Items/Item3";
    ExpectLines("DailyCheckInPanel", {{item + "/Title", "7 days of check-in"},
                                      {item + "/Bar/Label", "8/7"},
                                      Shown(item + "/Bar/Fill").WithFill(1),
                                      {item + "/Redeem/Label", "Redeem"},
                                      Shown(item + "/Redeem").WithSprite("button_green").WithColor(""),
                                      Hidden("Frame/Content/Items/Item1"),
                                      Hidden("Frame/Content/Items/Item2"),
                                      Hidden(item + "/Lock")});
    EXPECT_TRUE(IsTappable("DailyCheckInPanel", item + "/Redeem"));

    Do("tap DailyCheckInPanel m_ItmeList.2.m_RedeemBtn\n until RealNamePanel\n until-closed DailyCheckInPanel");
    EXPECT_EQ(TextOf(UIID::RealNamePanel, "m_CountTex"), "$ 200");
    EXPECT_EQ(data().DailyCheckInCount, 0);
    EXPECT_EQ(data().DailyChekInRedeemedCount, 3);
    EXPECT_EQ(data().PaypalCount, "12.34");

    // That was the last item.
    Do("tap RealNamePanel m_BtnClose\n until-closed RealNamePanel\n tap GamingPanel m_PrizeBtn\n until "
       "DailyCheckInPanel");
    ExpectLines("DailyCheckInPanel", {Hidden("Frame/Content/Items/Item1"), Hidden("Frame/Content/Items/Item2"),
                                      Hidden("Frame/Content/Items/Item3")});
}

TEST_F(FeaturePanelsTest, TheCheckInBadgeWaitsForTheFirstDay) {
    Boot(R"({"passDay": 0, "AbRewardType": 0, "DailyWatchADCount": 2, "UseAnyBallCount": 0})",
         R"({"LocalServices": {"keyValues": {"reward_config": {"DailyCheckInWatchAdCout": 3}}}})");
    Do("tap GamingPanel m_PrizeBtn\n until DailyCheckInPanel");
    ExpectLines("DailyCheckInPanel",
                {{"Frame/Content/Items/Item1/Bar/Label", "0/3"}, Hidden("Frame/Content/Items/Item1/Badge")});
    Do("tap DailyCheckInPanel m_BtnClose\n until-closed DailyCheckInPanel");

    // The day's third ad makes it a check-in day.
    Testing::ClearJournal();
    Do("tap GamingPanel m_AnyBallBtn\n ad finish\n wait 1\n tap GamingPanel m_PrizeBtn\n until DailyCheckInPanel");
    ExpectLines("DailyCheckInPanel", {{"Frame/Content/Today/Ads/Label", "3/3"},
                                      Shown("Frame/Content/Today/Ads/Fill").WithFill(1),
                                      {"Frame/Content/Items/Item1/Bar/Label", "1/3"},
                                      Shown("Frame/Content/Items/Item1/Bar/Fill").WithFill(1.0 / 3),
                                      Shown("Frame/Content/Items/Item1/Badge")});
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("signin:1"));
}

// The check-in and the hour party ask for no banner, but closing either takes away one that stands.
TEST_F(FeaturePanelsTest, ClosingTheCheckInOrTheHourPartyHidesTheBanner) {
    Boot(R"({"passDay": 0, "AbRewardType": 0})");
    const std::pair<UIID, std::string> panels[] = {{UIID::DailyCheckInPanel, "DailyCheckInPanel"},
                                                   {UIID::HourPartyPanel, "HourPartyPanel"}};
    for (const auto& [id, name] : panels) {
        UIMgr::S()->OpenPanel(id);
        Do("until " + name);
        GameExtensions::ShowBanner();
        Do("wait 0.5\n expect /banner == true\n tap " + name + " m_BtnClose\n until-closed " + name +
           "\n wait 0.5\n expect /banner == false");
    }
}

// The hour party counts a day down in real time, hours and all, and leads to the cash-out.
TEST_F(FeaturePanelsTest, TheHourPartyCountsADayDown) {
    Boot();
    UIMgr::S()->OpenPanel(UIID::HourPartyPanel);
    Do("until HourPartyPanel");
    EXPECT_EQ(TextOf(UIID::HourPartyPanel, "m_TimeTex"), "24:00:00");
    Do("wait 3.05");
    EXPECT_EQ(TextOf(UIID::HourPartyPanel, "m_TimeTex"), "23:59:57");
    // In its last hour the count still shows the hours.
    Do("wait 84300");
    EXPECT_EQ(TextOf(UIID::HourPartyPanel, "m_TimeTex"), "00:34:57");
    Do("tap HourPartyPanel m_OKBtn\n until PaypalPanel\n until-closed HourPartyPanel\n expect /banner == false");
}

// The wheel's count line follows the spins left, worded anew once a spin is spent, and the banner stays while the
// wheel is open.
TEST_F(FeaturePanelsTest, TheWheelCountsItsSpinsAndPaysTheDiamondsItShows) {
    Boot(R"({"passDay": 0, "UseTurnCount": 7, "DiamondCount": 70})");
    Do("tap GamingPanel m_WheelBtn\n until TurntablePanel\n wait 0.5\n expect /banner == true");
    ExpectLines("TurntablePanel", {{"Frame/Content/Count/Text", "<color=#ff9f23>Spins left today:</color> 7"}});
    EXPECT_EQ(Last("w_adscene_show"), Members(R"({"item_id": "Jackpot", "reward": 0.0})"));

    // Both ends of the diamond prize: the segment, the pointer's jitter, then the amount.
    int diamonds = 70;
    int spins = 7;
    for (const int wanted : {20000, 39999}) {
        Do("tap TurntablePanel m_SpinBtn");
        RigDraws([wanted] {
            const bool isDiamonds = RandomHelper::Range(0, 100) / 40 == 1;
            RandomHelper::Range(-5, 5);
            return isDiamonds && RandomHelper::Range(20000, 40000) == wanted;
        });
        Do("ad finish\n wait 1");
        ExpectLines("TurntablePanel",
                    {{"Frame/Content/Count/Text", "<color=#ff9f23>Daily Limit :</color> " + std::to_string(--spins)}});
        EXPECT_THAT(Do("state")["sounds"].AsArray(), testing::Not(testing::Contains(Json("PopRewardSou"))));
        Do("until PopRewardPanel");
        EXPECT_THAT(Do("state")["sounds"].AsArray(), testing::Contains(Json("PopRewardSou")));
        EXPECT_THAT(TextOf(UIID::PopRewardPanel, "m_CountTex"), testing::EndsWith("+" + std::to_string(wanted)));
        Do("tap PopRewardPanel m_OKBtn\n wait 3");
        diamonds += wanted;
        EXPECT_EQ(data().DiamondCount, diamonds);
        EXPECT_EQ(Last("w_tool_acquired"),
                  Members(R"({"item_type": "Diamond", "value": )" + std::to_string(wanted) +
                          ".0, \"amount\": " + std::to_string(diamonds) + R"(.0, "source": "jackpot"})"));
    }
    EXPECT_EQ(Last("w_adreward_click"), Members(R"({"item_id": "Jackpot", "reward": 0.0})"));
    EXPECT_EQ(Last("w_ad_reward"), Members(R"({"item_id": "Jackpot", "reward": 0.0})"));
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("c_ads_reward_succeed:TapTurntable"));
    Do("tap TurntablePanel m_BtnClose\n until-closed TurntablePanel\n wait 0.5\n expect /banner == false");
}

// The wheel turns two seconds a turn, two turns and the prize's segment, lights up as it stops and shows the prize
// half a second later; until the prize is shown a press of the spin button does nothing.
TEST_F(FeaturePanelsTest, TheWheelShowsItsPrizeHalfASecondAfterItStops) {
    Boot(R"({"passDay": 0, "UseTurnCount": 7})");
    Do("tap GamingPanel m_WheelBtn\n until TurntablePanel\n wait 0.5\n tap TurntablePanel m_SpinBtn");
    // The cash segment, with the pointer on its middle: two whole turns, 4 s.
    RigDraws([] { return RandomHelper::Range(0, 100) < 40 && RandomHelper::Range(-5, 5) == 0; });
    const std::string effect = "Frame/Content/Wheel/Effect";
    const auto isPaid = [this] {
        const Json state = Do("state");
        const bool isSounded = std::ranges::count(state["sounds"].AsArray(), Json("PopRewardSou")) > 0;
        EXPECT_EQ(isSounded, UIMgr::S()->HasPanelActiveInScene(UIID::PopRewardPanel)) << "the prize's sound and popup";
        return isSounded;
    };
    // The ad's reward comes as the ad closes, within the last 0.1 s of watching it; the times below are from then.
    Do("ad finish");
    const double spun = Do("state")["time"].AsDouble();
    const auto waitUntil = [&](double seconds) {
        Do("wait " + std::to_string(spun + seconds - Do("state")["time"].AsDouble()));
    };
    waitUntil(3.85);
    ExpectLines("TurntablePanel", {Hidden(effect)});
    waitUntil(4);
    ExpectLines("TurntablePanel", {Shown(effect)});
    Do("tap TurntablePanel m_SpinBtn");
    waitUntil(4.35);
    ExpectLines("TurntablePanel", {Shown(effect)});
    EXPECT_FALSE(isPaid());
    EXPECT_EQ(Do("state")["ad"].Dump(), "null");
    EXPECT_EQ(data().UseTurnCount, 6);
    waitUntil(4.55);
    ExpectLines("TurntablePanel", {Hidden(effect)});
    EXPECT_TRUE(isPaid());
}

// The other prizes: the next cash amount, a magnet ball and a universal ball, each paid as the popup shows it.
TEST_F(FeaturePanelsTest, TheWheelPaysCashAndToolsAsShown) {
    Boot(R"({"passDay": 0, "UseTurnCount": 7, "PaypalCount": "12.34", "UseAnyBallCount": 3, "UseSuckBallCount": 4})");
    Do("tap GamingPanel m_WheelBtn\n until TurntablePanel");
    for (const int draw : {0, 80, 85}) {
        SCOPED_TRACE(draw);
        const float balance = std::stof(data().PaypalCount);
        const int magnets = data().UseSuckBallCount;
        const int universals = data().UseAnyBallCount;
        Do("tap TurntablePanel m_SpinBtn");
        RigDraws([draw] { return RandomHelper::Range(0, 100) == draw; });
        Do("ad finish\n until PopRewardPanel");
        const std::string shown = TextOf(UIID::PopRewardPanel, "m_CountTex");
        Do("tap PopRewardPanel m_OKBtn\n wait 3");
        if (draw == 0) {
            const std::string amount = shown.substr(shown.find_first_of("0123456789"));
            const float won = std::stof(amount);
            EXPECT_GT(won, 0);
            EXPECT_NEAR(std::stof(data().PaypalCount), balance + won, 0.001);
            EXPECT_EQ(Last("w_tool_acquired"),
                      Members(R"({"item_type": "Cash", "value": )" + amount + R"(, "amount": )" + data().PaypalCount +
                              R"(, "source": "jackpot"})"));
        }
        EXPECT_EQ(data().UseSuckBallCount, magnets + (draw == 80 ? 1 : 0));
        EXPECT_EQ(data().UseAnyBallCount, universals + (draw == 85 ? 1 : 0));
        if (draw != 0) {
            EXPECT_THAT(shown, testing::EndsWith("1"));
        }
    }
}

// The box shows its count and its amount, pays that amount, and tells the same amount at each step of its ad.
TEST_F(FeaturePanelsTest, TheBoxPaysTheAmountItShowsAtBothEnds) {
    Boot(R"({"passDay": 0, "TreasureBoxCount": 13, "DiamondCount": 70})");
    int diamonds = 70;
    int boxes = 13;
    for (const int wanted : {10000, 19999}) {
        RigDraws([wanted] { return RandomHelper::Range(10000, 20000) == wanted; });
        Do("tap GamingPanel m_GiftBoxBtn\n until TreasureBoxPanel\n wait 0.5\n expect /banner == true");
        const std::string amount = std::to_string(wanted);
        ExpectLines("TreasureBoxPanel", {{"Frame/Content/Amount", "<sprite=0> +" + amount},
                                         {"Frame/Content/Count", "Chests left today: " + std::to_string(boxes)},
                                         Shown("Frame/Content/Get/Row/Icon")});
        const std::string reward = Members(R"({"item_id": "Freereward", "reward": )" + amount + ".0}");
        EXPECT_EQ(Last("w_adscene_show"), reward);
        Do("tap TreasureBoxPanel m_GetBtn\n ad finish");
        EXPECT_EQ(TextOf(UIID::TreasureBoxPanel, "m_CountTex"), "Daylimit: " + std::to_string(--boxes));
        EXPECT_EQ(Last("w_adreward_click"), reward);
        EXPECT_EQ(Last("w_ad_reward"), reward);
        TakeReward();
        diamonds += wanted;
        EXPECT_EQ(data().DiamondCount, diamonds);
        EXPECT_EQ(data().TreasureBoxCount, boxes);
        EXPECT_EQ(Last("w_tool_acquired"),
                  Members(R"({"item_type": "Diamond", "value": )" + amount +
                          ".0, \"amount\": " + std::to_string(diamonds) + R"(.0, "source": "TreasureBox"})"));
        Do("expect /banner == false");
    }
}

// For players from the one ad network the first box since install shows no ad on its button and pays at once; the
// next one shows the ad again and asks for it.
TEST_F(FeaturePanelsTest, TheFirstBoxOfOneAdNetworkShowsNoAd) {
    Boot(R"({"passDay": 0, "TreasureBoxCount": 13})", R"({"LocalServices": {"mediaSource": "googleadwords_int"}})");
    Do("until SkinSelectPanel\n tap SkinSelectPanel m_BtnClose\n until MyGuidePanel");
    UIMgr::S()->ClosePanelAsUIID(UIID::MyGuidePanel);
    const std::string icon = "Frame/Content/Get/Row/Icon";
    Do("wait 0.5\n tap GamingPanel m_GiftBoxBtn\n until TreasureBoxPanel");
    ExpectLines("TreasureBoxPanel", {Hidden(icon), {"Frame/Content/Count", "Chests left today: 13"}});
    Do("tap TreasureBoxPanel m_GetBtn\n wait 0.5\n expect /ad == null");
    TakeReward();
    EXPECT_EQ(data().TreasureBoxCount, 12);
    Do("tap GamingPanel m_GiftBoxBtn\n until TreasureBoxPanel");
    ExpectLines("TreasureBoxPanel", {Shown(icon), {"Frame/Content/Count", "Chests left today: 12"}});
    Do("tap TreasureBoxPanel m_GetBtn\n wait 0.5\n expect /ad == \"rewarded\"");
}

// Each piece is numbered one up from its index until it is found; the ad tip shows from the tenth gain on.
TEST_F(FeaturePanelsTest, ThePhoneShowsWhichPiecesAreFound) {
    Json pieces = Json::Array{};
    for (int i = 0; i < 36; ++i) pieces.Add(i == 3 ? 3 : i == 31 ? 2 : 0);
    Json left = Json::Array{};
    for (int i = 0; i < 36; ++i) {
        if (i != 3 && i != 31) left.Add(i);
    }
    Boot(R"({"progressPhone": 2, "ClickPhoneCount": 9, "phoneList": )" + pieces.Dump() + R"(, "PhoneTenTiemsList": )" +
         left.Dump() + "}");
    Do("tap GamingPanel m_ScrapBtn\n until PhonePanel");
    const std::string board = "Bg/Content/Board/";
    ExpectLines("PhonePanel", {{board + "Bar/Label", "2/36"},
                               Shown(board + "Bar/Fill").WithFill(2.0 / 36),
                               {board + "Back/Piece0/Number", "1"},
                               {board + "Back/Piece2/Number", "3"},
                               Shown(board + "Back/Piece2/Cover"),
                               {board + "Back/Piece3/Number", ""},
                               {board + "Front/Piece18/Number", "19"},
                               {board + "Front/Piece30/Number", "31"},
                               {board + "Front/Piece31/Number", ""},
                               {board + "Front/Piece35/Number", "36"},
                               Hidden(board + "Back/Piece3/Cover"),
                               Hidden(board + "Front/Piece31/Cover"),
                               Hidden("Bg/Content/Gain/Row/Icon")});
    EXPECT_EQ(Last("w_adscene_show"), Members(R"({"item_id": "RewardPhone", "reward": 0.0})"));

    // The tenth gain is still sure to be new, and turns the ad tip on.
    RigDraws([] { return RandomHelper::Range(0, 34) == 33; });
    Do("tap PhonePanel m_GainBtn\n wait 0.2");
    EXPECT_EQ(Do("state")["toast"].Dump(), Json("You got piece 36!").Dump());
    EXPECT_EQ(data().phoneList[35], 1);
    ExpectLines("PhonePanel", {{board + "Bar/Label", "3/36"},
                               Shown(board + "Bar/Fill").WithFill(3.0 / 36),
                               Shown("Bg/Content/Gain/Row/Icon")});
    EXPECT_EQ(Last("w_tool_acquired"),
              Members(R"({"item_type": "realiPhone", "value": 1.0, "amount": 3.0, "source": "gain"})"));
}

// From the twelfth gain on a piece costs an ad, and the press counts even before the ad is watched.
TEST_F(FeaturePanelsTest, ALatePieceIsPaidForWithAnAd) {
    Boot(R"({"ClickPhoneCount": 11, "progressPhone": 4})");
    Do("tap GamingPanel m_ScrapBtn\n until PhonePanel");
    Testing::ClearJournal();
    Do("tap PhonePanel m_GainBtn\n wait 0.5\n expect /ad == \"rewarded\"");
    EXPECT_EQ(data().ClickPhoneCount, 12);
    EXPECT_EQ(Last("w_adreward_click"), Members(R"({"item_id": "RewardPhone", "reward": 1.0})"));
    EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("c_ads_reward_click:GainPicture"));
    RigDraws([] { return RandomHelper::Range(0, 36) == 27; });
    Do("ad finish\n wait 0.2");
    EXPECT_EQ(Last("w_ad_reward"), Members(R"({"item_id": "RewardPhone", "reward": 1.0})"));
    EXPECT_EQ(data().phoneList[27], 1);
    EXPECT_EQ(Do("state")["toast"].Dump(), Json("You got piece 28!").Dump());
    ExpectLines("PhonePanel", {{"Bg/Content/Board/Bar/Label", "5/36"},
                               {"Bg/Content/Board/Front/Piece27/Number", ""},
                               Hidden("Bg/Content/Board/Front/Piece27/Cover")});
}

// The four corners of each half are the rounded cover, turned into its corner; every other piece is square.
TEST_F(FeaturePanelsTest, ThePhonesCornerPiecesAreTurnedIntoTheirCorners) {
    Boot();
    Do("tap GamingPanel m_ScrapBtn\n until PhonePanel");
    const std::map<int, Vec3> corners{{0, {180, 0, 0}},  {2, {180, 180, 0}},  {15, {0, 0, 0}}, {17, {0, 180, 0}},
                                      {18, {180, 0, 0}}, {20, {180, 180, 0}}, {33, {0, 0, 0}}, {35, {0, 180, 0}}};
    for (int piece = 0; piece < 36; ++piece) {
        SCOPED_TRACE(piece);
        const Node& cover = Target(UIID::PhonePanel, "Piece" + std::to_string(piece) + "/Cover");
        const auto corner = corners.find(piece);
        EXPECT_EQ(SpriteOf(UIID::PhonePanel, "Piece" + std::to_string(piece) + "/Cover"),
                  corner == corners.end() ? "Phone_1" : "Phone_0");
        const Vec3 turned = corner == corners.end() ? Vec3{} : corner->second;
        EXPECT_EQ(cover.localEulerAngles().x, turned.x);
        EXPECT_EQ(cover.localEulerAngles().y, turned.y);
    }
}

// Back to the arena, an interstitial comes when a draw from 0 to 100 reaches the remote share, 50 when no remote
// configuration comes.
TEST_F(FeaturePanelsTest, LeavingThePhoneShowsAnInterstitialByTheDefaultShare) {
    Boot("{}", R"({"LocalServices": {"keyValues": {"reward_config": null}}})");
    for (const auto& [draw, isShown] : {std::pair{50, true}, std::pair{49, false}}) {
        Do("wait 61\n tap GamingPanel m_ScrapBtn\n until PhonePanel");
        RigDraws([draw] { return RandomHelper::Range(0, 101) == draw; });
        Do("tap PhonePanel m_BtnClose\n wait 0.5");
        EXPECT_EQ(Do("state")["ad"].Dump(), isShown ? "\"interstitial\"" : "null") << draw;
        if (isShown) {
            EXPECT_THAT(Testing::ReportedEvents(), testing::Contains("c_ads_inter_cilck:FromPhoneBackToMain"));
            Do("ad skip");
        }
    }
}

// Each switch shows its own state, read back from the sound settings when the popup opens again.
TEST_F(FeaturePanelsTest, TheSettingsShowEachSwitchAsItIs) {
    Boot();
    const auto expectSwitches = [this](bool music, bool sound) {
        Do("tap GamingPanel m_SettingBtn\n until SettingPanel");
        const auto path = [](std::string_view name, bool on) {
            return "Frame/Content/" + std::string(name) + "/Switch/" + (on ? "On" : "Off");
        };
        ExpectLines("SettingPanel", {Shown(path("Music", music)), Shown(path("Sound", sound)),
                                     Hidden(path("Music", !music)), Hidden(path("Sound", !sound))});
    };
    expectSwitches(true, true);
    Do("tap SettingPanel m_MusicBtn\n tap SettingPanel m_BtnClose\n until-closed SettingPanel");
    expectSwitches(false, true);
    Do("tap SettingPanel m_SoundBtn\n tap SettingPanel m_MusicBtn\n tap SettingPanel m_BtnClose\n "
       "until-closed SettingPanel");
    expectSwitches(true, false);
}

// A star lights itself and those before it.
TEST_F(FeaturePanelsTest, AStarLightsTheStarsUpToItself) {
    Boot();
    UIMgr::S()->OpenPanel(UIID::RatePanel);
    Do("until RatePanel");
    for (const int pressed : {3, 1}) {
        Do("tap RatePanel Star" + std::to_string(pressed));
        for (int star = 1; star <= 5; ++star) {
            EXPECT_EQ(SpriteOf(UIID::RatePanel, "Star" + std::to_string(star)),
                      star <= pressed ? "dianping_star_1" : "dianping_star_2")
                << "star " << star << " after " << pressed;
        }
    }
}

// Each step of the skin guide says its own words as the player is led through it, and the shop's two buttons that
// stand there for the guide alone go once they are tapped.
TEST_F(FeaturePanelsTest, EachGuideStepSaysItsOwnWords) {
    Boot("{}", R"({"LocalServices": {"mediaSource": "googleadwords_int"}})");
    const std::string games = "Bg/MiddleList/ScrollView/GudieBtn1";
    const std::string skins = "Bg/BottomList/ScrollView1/GudieBtn2";
    struct Step {
        std::string tap, words;
        std::vector<Line> shop;
    };
    const std::vector<Step> steps{
        {"", "Merges earn you <color=#e8307f>diamonds</color>.\nTap here to see what they buy!", {}},
        {"tap GamingPanel m_DiamondBtn\n until MobDiamondWithdrawPanel",
         "Each game has its own <color=#e8307f>skins</color>.\nTap to go on.",
         {Shown(games)}},
        {"tap MobDiamondWithdrawPanel GudieBtn1",
         "Fill the bar with diamonds to claim a pretend skin.\nTap to go on.",
         {Hidden(games), Shown(skins)}},
        {"tap MobDiamondWithdrawPanel GudieBtn2", "Now back to the game!", {Hidden(games), Hidden(skins)}},
        {"tap MobDiamondWithdrawPanel ClosButton",
         "The <color=#e8307f>chest</color> holds more rewards. Take a look!",
         {}}};
    Do("until SkinSelectPanel\n tap SkinSelectPanel m_BtnClose");
    for (const auto& [tap, words, shop] : steps) {
        SCOPED_TRACE(words);
        Do(tap + "\n until MyGuidePanel\n wait 0.3");
        EXPECT_EQ(TextOf(UIID::MyGuidePanel, "m_TxtContent"), words);
        EXPECT_TRUE(Target(UIID::MyGuidePanel, "m_TalkObj").activeInHierarchy());
        EXPECT_TRUE(Target(UIID::MyGuidePanel, "m_BgObj").activeInHierarchy());
        if (!shop.empty()) ExpectLines("MobDiamondWithdrawPanel", shop);
    }
}

}  // namespace
}  // namespace Tallowin::Game
