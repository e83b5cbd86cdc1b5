#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/core.h>

#include "core/util/random_helper.h"
#include "platform/json.h"
#include "support/game/game_test.h"
#include "support/sdk/flow_rows.h"
#include "support/sdk/journal_reader.h"

namespace Tallowin::Game {
namespace {

using Platform::Json;

using Testing::operator+;
using Testing::Rows;
using Testing::ToAll;
using Testing::ToAllButGameAnalysis;
using Testing::VideoAsked;
using Testing::VideoRewarded;
using Testing::VideoShown;

/// A tool out of stock, won by a whole video; the first video of a run has the next unit loaded behind it.
Rows ToolWonByAd(std::string_view scene, std::string_view tool, bool loadsTheNextUnit);

const std::string kLowerVideoLoads = R"(mediation load {"unit":"house-reward-low","format":"RewardedVideo"})";

Rows ToolWonByAd(std::string_view scene, std::string_view tool, bool loadsTheNextUnit) {
    Rows rows = Rows{ToAll(fmt::format(R"(w_adreward_click {{"item_id":"{}","reward":0.0}})", scene))} +
                VideoAsked("") + VideoShown();
    if (loadsTheNextUnit) rows.push_back(kLowerVideoLoads);
    return rows + VideoRewarded() +
           Rows{ToAll(fmt::format(R"(w_ad_reward {{"item_id":"{}","reward":0.0}})", scene)),
                ToAll(fmt::format(R"(w_tool_acquired {{"item_type":"{}","value":1.0,"amount":0.0,"source":"game"}})",
                                  tool)),
                ToAll(R"(c_ads_reward_succeed {"label":""})")};
}

const Rows kBannerShows = Testing::BannerShows();
const Rows kBannerShown = Testing::BannerShown();
const std::string kBannerHides = Testing::BannerHides();

/// The first reward popup of an install asks the rewards service for its mission.
const std::string kMission = R"(rewards do_mission {"strategyId":0,"taskId":"drawp","amount":10.0})";

/// Two balls that merge into a new level, which brings a cash offer, with a balance changed three times before.
const char* const kOfferNeedsAnAd =
    R"({"PaypalCount": "100.00", "GetPaypalCount": 3, "FirstMergeReward": 0, "maxLevel": 1, "passDay": 0,
                 "lstBall": [{"level": 1, "posVec": "0,-3.4,0", "rotVec": "0,0,0"},
                             {"level": 1, "posVec": "0,-2.6,0", "rotVec": "0,0,0"}]})";

/// The new level of a paid install, its diamonds, and the offer that says that its doubled amount takes an ad.
const Rows kNewLevelOffers = {
    ToAll(R"(game_process {"item_type":"newcreation_2","value":0})"),
    ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":100.0,"source":"Merge"})"),
    ToAll(R"(w_adscene_show {"item_id":"Merge","reward":20.0})")};

struct Step {
    std::string commands;
    /// All that goes out during these commands, in order: "RECEIVERS EVENT PARAMS".
    Rows flow;
    /// The draws that the commands make first, with `RandomHelper::Range`; true when they are the ones wanted. The
    /// generator is set to the first seed that makes them so, and the draws are left to the game.
    std::function<bool()> draws = nullptr;
};

/// The cards that the popup deals as it opens, one draw for the kind of each and one more for a diamond card's count:
/// the first two are diamonds, the second of 4321. The merge that brings them draws first, `drawsBefore` times.
bool CardsDealt(int drawsBefore) {
    for (int draw = 0; draw < drawsBefore; ++draw) RandomHelper::Range(0, 1);
    const bool first = RandomHelper::Range(0, 100) >= 50;
    RandomHelper::Range(3000, 6000);
    return first && RandomHelper::Range(0, 100) >= 50 && RandomHelper::Range(3000, 6000) == 4321;
}

/// Two 16s of a paid install that merge into its first 32.
const char* const kThirtyTwo =
    R"({"maxLevel": 4, "lstBall": [{"level": 4, "posVec": "0,-3.18,0"}, {"level": 4, "posVec": "0,-2.3,0"}]})";

std::vector<Step> RatedWith(const char* star, const Rows& rated) {
    return {{"wait 1.5\nuntil RatePanel",
             {ToAll(R"(game_process {"item_type":"newcreation_5","value":0})"),
              ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":100.0,"source":"Merge"})")}},
            {"tap PopPaypalRewardPanel m_DoubleRewardBtn\nuntil PopRewardPanel\ntap PopRewardPanel m_OKBtn\nwait 1.2",
             Rows{ToAll(R"(w_tool_acquired {"item_type":"Cash","value":20.0,"amount":20.0,"source":"Merge_double"})")} +
                 kBannerShows + Rows{kMission} + kBannerShown + Rows{kBannerHides}},
            {fmt::format("tap RatePanel {}\ntap RatePanel m_OkBtn\nuntil-closed RatePanel\nwait 1", star), rated}};
}

struct Flow {
    const char* name;
    const char* save;
    const char* settings;
    std::vector<Step> steps;
    /// An error that the flow logs on its way.
    const char* error = nullptr;
};

class FeatureFlowsTest : public Testing::GameTest, public testing::WithParamInterface<Flow> {};

TEST_P(FeatureFlowsTest, EachStepSendsItsWholeFlowInOrder) {
    const Flow& flow = GetParam();
    if (flow.error) ExpectError(flow.error);
    Boot(flow.save, flow.settings);
    // The visitor's sign-in to the rewards service, which is the start-up's own.
    Do("wait 0.1");
    for (const Step& step : flow.steps) {
        SCOPED_TRACE(step.commands);
        if (step.draws) {
            std::int32_t seed = 1;
            for (RandomHelper::seed = seed; !step.draws(); RandomHelper::seed = ++seed) {
            }
            RandomHelper::seed = seed;
        }
        const std::size_t mark = Testing::JournalMark();
        Do(step.commands);
        EXPECT_EQ(Testing::FlowSince(mark), step.flow);
    }
}

INSTANTIATE_TEST_SUITE_P(
    , FeatureFlowsTest,
    testing::Values(
        // A tool out of stock is won by an ad, and each tool used says which.
        Flow{"Tools",
             R"({"UseAnyBallCount": 0, "UseSuckBallCount": 9, "UseAnyOrSuckTotalCount": 2, "passDay": 0})",
             "{}",
             {{"tap GamingPanel m_AnyBallBtn\nwait 0.5",
               Rows{ToAll(R"(w_adreward_click {"item_id":"Universalball","reward":0.0})")} + VideoAsked("") +
                   VideoShown() + Rows{kLowerVideoLoads}},
              {"ad finish\nwait 0.5",
               VideoRewarded() + Rows{ToAll(R"(w_ad_reward {"item_id":"Universalball","reward":0.0})"),
                                      ToAll(R"(w_tool_acquired {"item_type":"AnyBall","value":1.0,"amount":0.0,)"
                                            R"("source":"game"})"),
                                      ToAll(R"(c_ads_reward_succeed {"label":""})")}},
              {"tap GamingPanel m_AnyBallBtn\nwait 0.5",
               {ToAll(R"(w_tool_used {"item_type":"Universalball","value":1.0,"source":"game"})")}},
              {"tap GamingPanel m_SuckBallBtn\nwait 0.5",
               {ToAll(R"(w_tool_used {"item_type":"magnet","value":1.0,"source":"game"})")}}}},
        // A task's level is claimed for an ad; its reward popup asks for the service's mission.
        Flow{"TaskClaim",
             R"({"taskData": {"TaskRewardsList": [{"id": 1, "level": 5, "count": 9}, {"id": 2, "level": 1,
                 "count": 8}]}})",
             "{}",
             {{"tap GamingPanel m_TaskBtn\nuntil TaskPanel", {}},
              {"tap TaskPanel Task2/Get\nwait 0.5",
               Rows{ToAll(R"(w_adreward_click {"item_id":"Task","reward":0.0})")} + VideoAsked("") + VideoShown()},
              {"ad finish\nuntil PopRewardPanel",
               Rows{kLowerVideoLoads} + VideoRewarded() +
                   Rows{ToAll(R"(w_ad_reward {"item_id":"Task","reward":0.0})"),
                        ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":800.0,"amount":800.0,)"
                              R"("source":"Task"})"),
                        ToAll(R"(c_ads_reward_succeed {"label":""})")} +
                   kBannerShows + Rows{kMission}},
              {"tap PopRewardPanel m_OKBtn\nwait 3", kBannerShown + Rows{kBannerHides}}}},
        // The lucky wheel's spin is a tagged video; the prize is told as its popup opens, after the spin. The spin
        // lands on the cash, which pays the install's first fixed amount, 20.
        Flow{"WheelSpin",
             R"({"UseTurnCount": 2, "passDay": 0})",
             "{}",
             {{"tap GamingPanel m_WheelBtn\nuntil TurntablePanel",
               Rows{ToAll(R"(w_adscene_show {"item_id":"Jackpot","reward":0.0})")} + kBannerShows},
              {"tap TurntablePanel m_SpinBtn\nwait 0.5",
               Rows{ToAll(R"(w_adreward_click {"item_id":"Jackpot","reward":0.0})")} + VideoAsked("TapTurntable") +
                   kBannerShown + VideoShown("TapTurntable")},
              {"ad finish\nuntil PopRewardPanel",
               Rows{kLowerVideoLoads} + VideoRewarded("TapTurntable") +
                   Rows{ToAll(R"(w_ad_reward {"item_id":"Jackpot","reward":0.0})"),
                        ToAll(R"(c_ads_reward_succeed {"label":"TapTurntable"})"),
                        ToAll(R"(w_tool_acquired {"item_type":"Cash","value":20.0,"amount":20.0,)"
                              R"("source":"jackpot"})"),
                        kMission},
               [] { return RandomHelper::Range(0, 100) < 40; }},
              // The reward popup hides the banner as it closes, though the wheel is still open.
              {"tap PopRewardPanel m_OKBtn\nwait 3", {kBannerHides}},
              {"tap TurntablePanel m_BtnClose\nuntil-closed TurntablePanel", {}}}},
        // The box tells its count as it opens, as it is asked for and as it is won: here 12345 diamonds.
        Flow{"TreasureBox",
             R"({"TreasureBoxCount": 1, "passDay": 0})",
             "{}",
             {{"tap GamingPanel m_GiftBoxBtn\nuntil TreasureBoxPanel",
               Rows{ToAll(R"(w_adscene_show {"item_id":"Freereward","reward":12345.0})")} + kBannerShows,
               [] { return RandomHelper::Range(10000, 20000) == 12345; }},
              {"tap TreasureBoxPanel m_GetBtn\nwait 0.5",
               Rows{ToAll(R"(w_adreward_click {"item_id":"Freereward","reward":12345.0})")} + VideoAsked("") +
                   kBannerShown + VideoShown()},
              {"ad finish\nuntil PopRewardPanel",
               Rows{kLowerVideoLoads} + VideoRewarded() +
                   Rows{ToAll(R"(w_ad_reward {"item_id":"Freereward","reward":12345.0})"),
                        ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":12345.0,"amount":12345.0,)"
                              R"("source":"TreasureBox"})"),
                        ToAll(R"(c_ads_reward_succeed {"label":""})"), kMission, kBannerHides}},
              {"tap PopRewardPanel m_OKBtn\nwait 3", {}}}},
        // The eleventh piece is free, the twelfth is a tagged video, and leaving asks for a tagged interstitial.
        Flow{"PhonePieces",
             R"({"progressPhone": 10, "ClickPhoneCount": 10})",
             R"({"LocalServices": {"keyValues": {"reward_config": {"interADPro": "0"}}}})",
             {{"tap GamingPanel m_ScrapBtn\nuntil PhonePanel",
               {ToAll(R"(w_adscene_show {"item_id":"RewardPhone","reward":0.0})")}},
              {"tap PhonePanel m_GainBtn\nwait 0.5",
               {ToAll(R"(w_tool_acquired {"item_type":"realiPhone","value":1.0,"amount":11.0,"source":"gain"})")}},
              {"tap PhonePanel m_GainBtn\nwait 0.5",
               Rows{ToAll(R"(w_adreward_click {"item_id":"RewardPhone","reward":1.0})")} + VideoAsked("GainPicture") +
                   VideoShown("GainPicture")},
              {"ad finish\nwait 0.5",
               Rows{kLowerVideoLoads} + VideoRewarded("GainPicture") +
                   Rows{ToAll(R"(w_ad_reward {"item_id":"RewardPhone","reward":1.0})"),
                        ToAll(R"(w_tool_acquired {"item_type":"realiPhone","value":1.0,"amount":12.0,)"
                              R"("source":"gain"})"),
                        ToAll(R"(c_ads_reward_succeed {"label":"GainPicture"})")}},
              {"tap PhonePanel m_BtnClose\nwait 1", {ToAll(R"(c_ads_inter_cilck {"label":"FromPhoneBackToMain"})")}}}},
        // The score brings the cards after a merge, which pays a paid install its 100 diamonds first. The card
        // tells its amount as it is asked for and won, and the gain comes as the cards close: here 4321 diamonds.
        Flow{"Cards",
             R"({"ScoreCount": 100000, "maxLevel": 6, "FirstMergeReward": 6, "lstBall": [
                 {"level": 1, "posVec": "0,-3.4,0", "rotVec": "0,0,0"},
                 {"level": 1, "posVec": "0,-2.6,0", "rotVec": "0,0,0"}]})",
             "{}",
             {{"until CardsPanel 15\nwait 1",
               Rows{ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":100.0,"source":"Merge"})")} +
                   kBannerShows + Rows{ToAll(R"(w_adscene_show {"item_id":"Cards","reward":0.0})")} + kBannerShown,
               [] { return CardsDealt(1); }},
              {"tap CardsPanel m_CardItemList.1.m_Btn\nwait 0.5",
               Rows{ToAll(R"(w_adreward_click {"item_id":"Cards","reward":4321.0})")} + VideoAsked("") + VideoShown()},
              {"ad finish\nwait 0.5", Rows{kLowerVideoLoads} + VideoRewarded() +
                                          Rows{ToAll(R"(w_ad_reward {"item_id":"Cards","reward":4321.0})"),
                                               ToAll(R"(c_ads_reward_succeed {"label":""})")}},
              {"tap CardsPanel m_BtnClose\nuntil PopRewardPanel",
               {ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":4321.0,"amount":4421.0,"source":"Cards"})"),
                kMission}},
              {"tap PopRewardPanel m_OKBtn\nwait 3", {kBannerHides}}}},
        // The first new level of a paid install pays its diamonds and brings the first cash offer, which needs no
        // ad, so it tells no ad scene: its full amount is a gain.
        Flow{
            "CashOffer",
            R"({"maxLevel": 1, "FirstMergeReward": 0, "lstBall": [
                 {"level": 1, "posVec": "0,-3.4,0", "rotVec": "0,0,0"},
                 {"level": 1, "posVec": "0,-2.6,0", "rotVec": "0,0,0"}]})",
            "{}",
            {{"until PopPaypalRewardPanel 15\nwait 2",
              {ToAll(R"(game_process {"item_type":"newcreation_2","value":0})"),
               ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":100.0,"source":"Merge"})")}},
             {"tap PopPaypalRewardPanel m_DoubleRewardBtn\nuntil PopRewardPanel",
              Rows{
                  ToAll(R"(w_tool_acquired {"item_type":"Cash","value":20.0,"amount":20.0,"source":"Merge_double"})")} +
                  kBannerShows + Rows{kMission}},
             {"tap PopRewardPanel m_OKBtn\nwait 1.2", kBannerShown + Rows{kBannerHides}}}},
        // An order is paid for from the balance as it is made, waits for its ads, and is told once confirmed.
        Flow{"CashOrder",
             R"({"PaypalCount": "1600.00", "AbRewardType": 0, "AbWithDrawType": 0, "UseAnyBallCount": 0,
                 "UseSuckBallCount": 0})",
             R"({"LocalServices": {"keyValues": {"reward_config": {"WithDrawADCount": "2"}}}})",
             {{"tap GamingPanel m_PaypalBtn\nuntil PaypalPanel", {}},
              {"tap PaypalPanel m_Tiers.1.button\nuntil LastStepPanel",
               {ToAll(R"(w_tool_used {"item_type":"cash","value":1000.0,"source":"withdraw1000"})")}},
              {"tap LastStepPanel m_BtnClose\nuntil-closed LastStepPanel\ntap PaypalPanel m_BtnClose\nwait 1", {}},
              {"tap GamingPanel m_AnyBallBtn\nad finish\nwait 1\ntap GamingPanel m_SuckBallBtn\nad finish\nwait 1",
               ToolWonByAd("Universalball", "AnyBall", true) + ToolWonByAd("Magnet", "magnet", false)},
              {"tap GamingPanel m_PaypalBtn\nuntil PaypalPanel\ntap PaypalPanel m_Tiers.0.button\nuntil RealNamePanel",
               {}},
              {"tap RealNamePanel m_FirstInput\ntype ana\ntap RealNamePanel m_SecondInput\ntype ana\n"
               "tap RealNamePanel m_RedeemBtn\nuntil GetOrderPanel",
               {ToAll(R"(CreateOrder {"label":"1000"})")}},
              {"tap GetOrderPanel m_OKBtn\nuntil-closed GetOrderPanel\nwait 1", {}}}},
        // From the fourth balance change a cash offer needs an ad for its doubled amount, which all three steps of
        // the ad tell: the install's first fixed amount, 20, of which the offer shows the half.
        Flow{"CashOfferByAd",
             kOfferNeedsAnAd,
             "{}",
             {{"until PopPaypalRewardPanel 15\nwait 2", kNewLevelOffers},
              {"tap PopPaypalRewardPanel m_DoubleRewardBtn\nwait 0.5",
               Rows{ToAll(R"(w_adreward_click {"item_id":"Merge","reward":20.0})")} + VideoAsked("") + VideoShown() +
                   Rows{kLowerVideoLoads}},
              {"ad finish\nuntil PopRewardPanel",
               VideoRewarded() +
                   Rows{ToAll(R"(w_ad_reward {"item_id":"Merge","reward":20.0})"),
                        ToAll(R"(w_tool_acquired {"item_type":"Cash","value":20.0,"amount":120.0,)"
                              R"("source":"Merge_double"})"),
                        ToAll(R"(c_ads_reward_succeed {"label":""})")} +
                   kBannerShows + Rows{kMission}},
              {"tap PopRewardPanel m_OKBtn\nwait 2", kBannerShown + Rows{kBannerHides}}}},
        // Declined, it pays the half at once and tells it under the offer's own name; an interstitial follows only
        // when the draw passes the chance: never with a chance of 100, always with one below 0, though none may
        // show this early.
        Flow{"CashOfferDeclined",
             kOfferNeedsAnAd,
             R"({"LocalServices": {"keyValues": {"reward_config": {"interADPro": "100"}}}})",
             {{"until PopPaypalRewardPanel 15\nwait 2", kNewLevelOffers},
              {"tap PopPaypalRewardPanel m_NoDoubleRewardBtn\nwait 2",
               {ToAll(R"(w_tool_acquired {"item_type":"Merge","value":10.0,"amount":110.0,"source":"Merge"})")}}}},
        Flow{"CashOfferDeclinedBeforeAnInterstitial",
             kOfferNeedsAnAd,
             R"({"LocalServices": {"keyValues": {"reward_config": {"interADPro": "-1"}}}})",
             {{"until PopPaypalRewardPanel 15\nwait 2", kNewLevelOffers},
              {"tap PopPaypalRewardPanel m_NoDoubleRewardBtn\nwait 2",
               {ToAll(R"(w_tool_acquired {"item_type":"Merge","value":10.0,"amount":110.0,"source":"Merge"})"),
                ToAll(R"(c_ads_inter_cilck {"label":"PopPaypalRewardPanel"})")}}}},
        // The first cash credit that brings the balance to 30 sends the gift box flying. Its prize is told as its
        // popup opens, as it is asked for and as the ad is done, under the box's own names: here cash, the
        // install's second fixed amount, 15.
        Flow{
            "FlyingGift",
            R"({"PaypalCount": "10.00", "maxLevel": 1, "FirstMergeReward": 0, "passDay": 0, "lstBall": [
                 {"level": 1, "posVec": "0,-3.4,0", "rotVec": "0,0,0"},
                 {"level": 1, "posVec": "0,-2.6,0", "rotVec": "0,0,0"}]})",
            "{}",
            {{"until PopPaypalRewardPanel 15\ntap PopPaypalRewardPanel m_DoubleRewardBtn\nuntil PopRewardPanel\n"
              "tap PopRewardPanel m_OKBtn\nwait 3",
              Rows{
                  ToAll(R"(game_process {"item_type":"newcreation_2","value":0})"),
                  ToAll(R"(w_tool_acquired {"item_type":"Diamond","value":100.0,"amount":100.0,"source":"Merge"})"),
                  ToAll(R"(w_tool_acquired {"item_type":"Cash","value":20.0,"amount":30.0,"source":"Merge_double"})")} +
                  kBannerShows + Rows{kMission} + kBannerShown + Rows{kBannerHides}},
             {"tap GamingPanel m_BtnFlyBox\nuntil PopAdGetRewardPanel",
              Rows{ToAll(R"(w_adscene_show {"item_id":"balloon","reward":15.0})")} + kBannerShows + kBannerShown,
              [] { return RandomHelper::Range(0, 101) >= 50; }},
             {"tap PopAdGetRewardPanel m_GetBtn\nwait 0.5",
              Rows{ToAll(R"(w_adreward_click {"item_id":"Balloon","reward":15.0})")} + VideoAsked("") + VideoShown()},
             {"ad finish\nuntil PopRewardPanel",
              Rows{kLowerVideoLoads} + VideoRewarded() +
                  Rows{ToAll(R"(w_ad_reward {"item_id":"Balloon","reward":0.0})"),
                       ToAll(R"(w_tool_acquired {"item_type":"Cash","value":15.0,"amount":45.0,)"
                             R"("source":"Balloon"})"),
                       ToAll(R"(c_ads_reward_succeed {"label":""})"), kBannerHides}},
             {"tap PopRewardPanel m_OKBtn\nwait 3", {}}}},
        // The wallet route: its panel tells the step's progress each time it opens; a cancelled binding and a
        // made one are told, the wheel's spin asks for no ad, and the draw goes to the rewards service and is told.
        Flow{"Wallet",
             R"({"UseAnyBallCount": 0})",
             R"({"LocalServices": {"keyValues": {"embed_ab_params": [
                 {"abdes": "PaypalRewardBaseAB", "variant": [{"variant_name": "abkeyF", "ratio": 1}]}]}}})",
             {{"wait 15",
               {ToAll(R"(AppStart {"label":"coldLa"})"), ToAll(R"(Retain {"label":"0"})"),
                ToAll(R"(RetainDaily {"label":"Retain_0_0"})")}},
              {"tap GamingPanel m_PicpayBtn\nuntil TaskWithDrawPanel",
               {ToAllButGameAnalysis(R"(OpenWithdrawPanel {"rate_small_0":"AD_0"})")}},
              {"tap TaskWithDrawPanel m_SmallItem.m_Btn\nwait 0.5\ntap TaskWithDrawPanel m_BtnClose\nwait 0.5", {}},
              {"tap GamingPanel m_AnyBallBtn\nad finish\nwait 1\nuntil MyGuidePanel",
               ToolWonByAd("Universalball", "AnyBall", true)},
              {"tap GamingPanel m_PicpayBtn\nuntil TaskWithDrawPanel",
               {ToAllButGameAnalysis(R"(OpenWithdrawPanel {"rate_small_0":"AD_1"})")}},
              {"tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil BRWalletAuthActivity\n"
               "tap BRWalletAuthActivity m_CancelBtn\nuntil-closed BRWalletAuthActivity",
               {ToAll(R"(w_sign_up {"type":"BindWallet","result":"0","description":"-1: cancelled"})")}},
              {"tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil BRWalletAuthActivity\n"
               "tap BRWalletAuthActivity m_BindBtn\nuntil-closed BRWalletAuthActivity",
               {R"(rewards bind_wallet {"type":"ps","walletInfo":""})", R"(rewards get_user_info {})",
                ToAll(R"(w_sign_up {"type":"BindWallet","result":"1","description":""})")}},
              {"tap TaskWithDrawPanel m_SmallItem.m_Btn\nuntil TaskDrawTurntablePanel", kBannerShows},
              {"tap TaskDrawTurntablePanel m_SpinBtn\ntap TaskDrawTurntablePanel m_SpinBtn\nuntil PopTaskDrawPanel",
               Rows{ToAll(R"(w_adreward_click {"item_id":"Jackpot","reward":0.0})")} + kBannerShown +
                   Rows{kBannerHides, ToAll(R"(WithDrawJackpot {"null":"null"})")}},
              {"tap PopTaskDrawPanel m_OkBtn\nuntil TaskDrawOrderPanel",
               {R"(rewards global_withdraw {"taskId":"dailydraw","payeeAccount":"local-1","walletChannel":"PS_W",)"
                R"("payeeName":"local-1","payeeFirstName":"","payeeMiddleName":"","payeeLastName":"",)"
                R"("extendedInfo":"","payRemark":""})",
                ToAll(R"(w_withdraw {"item_id":"dailydraw_1","value":"10"})"),
                ToAllButGameAnalysis(R"(OpenWithdrawPanel {"rate_small_0":"AD_1"})")}}},
             "绑定失败回调"},
        // A 32 of a paid install brings the rating and a cash offer; fewer than five stars ask for nothing, five ask
        // the store for a review, which is told once it has run.
        Flow{"RatingBelowFive", kThirtyTwo, "{}", RatedWith("Star4", {})},
        Flow{"RatingOfFive", kThirtyTwo, "{}",
             RatedWith("Star5", {R"(store review {})", ToAll(R"(c_user_rank {"null":"null"})")})}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace Tallowin::Game
