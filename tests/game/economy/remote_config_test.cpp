/*
 * Boots the game with chosen saves and remote settings, and checks what reward values and A/B
 * variants change in it. The first tests hand records straight to the config managers or list the
 * requests that reach a loopback server; they cover fallbacks, bounds, spreads and weighted draws.
 * Two tables follow, one for defaults and one for values held by the service, whose rows pair a
 * save with an effect that runs after boot. Effects work on the live save, the preferences and the
 * manager singletons, so the order of credits, draws and panel openings inside an effect matters.
 * Several rows put the balance just under a bound, so that one small credit crosses it.
 */
#include <algorithm>
#include <climits>
#include <functional>
#include <mutex>

#include <fmt/core.h>

#include "engine/scene/node.h"
#include "engine/ui/controls/button.h"
#include "game/boot_and_arena/arena/ball_mgr.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/economy/cash_out/cash_order.h"
#include "game/economy/remote_config/embed_ab_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "game/uiid.h"
#include "platform/net/loopback_server.h"
#include "platform/preferences.h"
#include "support/game/panel_lines.h"
#include "support/sdk/journal_reader.h"
#include "ui/panels/ui_mgr.h"

namespace Tallowin::Game {
namespace {

using testing::ElementsAre;
using testing::Optional;

class RewardConfigTest : public Testing::GameTest {
protected:
    static GamingRewardRemoteConfMgr& config() { return *GamingRewardRemoteConfMgr::S(); }
};

// The start asks the key-value endpoint for the reward values and the A/B parameters under the game's name, on the
// channel "all".
TEST_F(RewardConfigTest, TheValuesAreAskedForUnderTheGamesNameOnTheChannelAll) {
    // The server's handler and the test body both touch the list, so both take this lock. The
    // mutex and the list are declared before the server and so outlive it, since locals are
    // destroyed in reverse order.
    std::mutex guard;
    std::vector<std::string> asked;
    // The same refusal answers whatever path is asked for, so the test depends on the requests
    // alone and not on a value coming back.
    const Platform::LoopbackServer server([&](const Platform::LoopbackServer::Request& request) {
        const std::lock_guard lock(guard);
        asked.push_back(request.method + " " + request.target);
        return Platform::LoopbackServer::Reply{.body = R"({"success": false, "msg": "no such key"})",
                                               .contentType = "application/json"};
    });
    // Doubled braces are literal braces to fmt; the one single pair takes the server's address.
    Boot("{}",
         fmt::format(R"({{"SDKConfig": {{"keyValueConfig": {{"url": "{}", "appName": "tallowin"}}}}}})", server.Url()));
    Do("wait 1");
    const std::lock_guard lock(guard);
    // The two requests may arrive in either order, but the match is exact: a third request, or a
    // repeat of one, fails the test.
    EXPECT_THAT(asked, testing::UnorderedElementsAre("GET /v1/kv/tallowin/all/reward_config",
                                                     "GET /v1/kv/tallowin/all/embed_ab_params"));
}

// One record mixes unusable fields with two good ones, base_E and DailyCheckInIsOpen, to show that
// fields are judged one by one and a bad one does not discard the record.
TEST_F(RewardConfigTest, AnUnusableFieldKeepsItsDefaultAndTheOthersCount) {
    // segmentModCount_F is expected here although the record below does not carry it: segmentMod_F
    // arrives with eleven bounds, and the two lists belong together as bounds and factors.
    for (const char* field : {"flyGiftP", "base_B", "randomRewardCount", "DailyCheckInWatchAdCout", "DailyCheckIn_Day",
                              "withdrawSmallRequireF_new", "segmentModCount_E", "segmentModCount_F", "segmentMod_F"}) {
        ExpectWarning(std::string(field) + " is unusable");
    }
    // The fields fail in different ways: a null, a word for a number, one number where
    // randomRewardCount holds a pair, a quoted number for DailyCheckInWatchAdCout, an empty group
    // between two semicolons, and factor or bound lists of another length.
    config().OnRemoteValueFetched(R"({"flyGiftP": null, "base_B": "many", "base_E": "40", "randomRewardCount": "9",
        "DailyCheckInWatchAdCout": "2", "DailyCheckIn_Day": "", "DailyCheckInIsOpen": false,
        "withdrawSmallRequireF_new": "1|2;;3", "segmentModCount_E": "1|2", "segmentMod_F": "0|1|2|3|4|5|6|7|8|9|10"})");

    EXPECT_EQ(config().GetFlyGiftP(), 30);
    EXPECT_EQ(config().GetBase_B(), 24);
    EXPECT_EQ(config().data().randomRewardCount, "5|7");
    EXPECT_EQ(config().GetDailyCheckInWatchAdCout(), 5);
    EXPECT_EQ(config().GetDailyCheckIn_Day(2), 7);
    EXPECT_THAT(config().GetwithdrawSmallRequireF_new_IndexList(1), Optional(ElementsAre(10, 20)));
    // The two factors sent for E are dropped as a whole, so 2000 still finds the default factor of
    // the last segment.
    EXPECT_EQ(config().GetSegmentModCount_E(2000), 1.3f);
    // With the default bounds and factors both in force, 400 falls in the segment that starts at
    // 380, hence 0.7.
    EXPECT_EQ(config().GetSegmentModCount_F(400), 0.7f);
    EXPECT_EQ(config().GetBase_E(), 40);
    EXPECT_FALSE(config().GetDailyCheckInIsOpen());

    // A reply that is not a complete JSON object throws instead of warning, and the check after
    // the loop shows that the 40 taken from the earlier record is still there.
    for (const char* reply : {"null", "[]", "{"}) EXPECT_ANY_THROW(config().OnRemoteValueFetched(reply)) << reply;
    EXPECT_EQ(config().GetBase_E(), 40);
}

TEST_F(RewardConfigTest, ListsFollowTheRecordInForce) {
    // A bound belongs to the segment it opens: 379.99 still has factor 1, while 380 has 0.7. From
    // 2000 on the last factor holds, and a balance below the first bound, such as -1, gets that
    // last factor too.
    for (const auto& [balance, factor] :
         {std::pair{0.f, 1.f}, {379.99f, 1}, {380, 0.7f}, {1999, 0.3f}, {2000, 1.3f}, {-1, 1.3f}}) {
        EXPECT_EQ(config().GetSegmentModCount_B(balance), factor) << balance;
    }
    EXPECT_THAT(config().GetwithdrawSmallRequireF_new_IndexList(6), Optional(ElementsAre(15, 30)));

    config().OnRemoteValueFetched(
        R"({"segmentMod_B": "0|10", "segmentModCount_B": "2|5", "withdrawSmallRequireF_new": "4"})");
    // Bounds and factors are replaced together: 380 is now past the second bound, 10, and takes
    // the second factor, 5. By default it would take 0.7.
    EXPECT_EQ(config().GetSegmentModCount_B(380), 5);
    // The new text "4" is one group with one step, so index 0 gives a list of one, and index 1
    // gives no list rather than an empty one or the old default.
    EXPECT_THAT(config().GetwithdrawSmallRequireF_new_IndexList(0), Optional(ElementsAre(4)));
    EXPECT_FALSE(config().GetwithdrawSmallRequireF_new_IndexList(1));
}

// The balance of 400 gives each group the factor 0.7, so the middles are 100, 200 and 300 times
// 0.7. The reach is the group's random part, 3 or 2.5, multiplied by its day buff from day 1 on: 3
// x 2 for abkey2 with the default buff, 2.5 x 4 for abkeyE, 3 x 5 for abkeyF. abkey1 keeps 3 on
// day 1, being the group without the buff.
TEST_F(RewardConfigTest, EachGroupHasItsOwnAmountsAndAllButOneTheDayBuff) {
    Boot(R"({"PaypalCount": "400"})");
    config().OnRemoteValueFetched(
        R"({"base_B": "100", "base_E": "200", "base_F": "300", "dayBuff_E": "4", "dayBuff_F": "5"})");
    // With this preference at 3 the three fixed opening amounts count as given, so the draws below
    // come from the random range.
    Platform::Preferences::SetInt("ThreeTimesReward", 3);
    struct Case {
        ABType group;
        int day;
        // The centre of the range of amounts and the farthest that an amount may lie from it.
        float middle, reach;
    };
    for (const Case& each : {Case{ABType::abkey2, 0, 70, 3},
                             {ABType::abkey2, 1, 70, 6},
                             {ABType::abkey1, 1, 70, 3},
                             {ABType::abkeyE, 1, 140, 10},
                             {ABType::abkeyF, 1, 210, 15}}) {
        PlayerInfoMgr::data()->SetAbRewardType(static_cast<int>(each.group));
        PlayerInfoMgr::data()->passDay = each.day;
        float farthest = 0;
        // The ends of the range are seen only through many draws; the farthest of 200 is taken as
        // the measured reach.
        for (int i = 0; i < 200; ++i) {
            farthest = std::max(farthest, std::abs(std::stof(RewardMgr::S()->GetRewardForPaypal()) - each.middle));
        }
        // The farthest draw must lie between 0.89 and 1.01 of the reach. For a reach of 10 that is
        // 8.9 to 10.1, which tells a buffed range from a plain one and leaves room for rounding at
        // the top.
        EXPECT_NEAR(farthest, each.reach * 0.95f, each.reach * 0.06f) << EnumName(each.group) << each.day;
    }
}

TEST_F(RewardConfigTest, VariantsAreDrawnByWeightHoweverLarge) {
    int drawn[4]{};
    // The two large weights add up to more than an int can hold, so the sum needs a wider type.
    // Their shares are 1/3 to 1, that is a quarter and three quarters; the weights 0 and -5 must
    // have no share.
    const int weights[] = {INT_MAX / 3, 0, INT_MAX, -5};
    for (int i = 0; i < 4000; ++i) ++drawn[EmbedABMgr::ABParams::GetRandomElementBWeight(weights)];
    // A quarter of 4000 draws is 1000. The standard deviation is about 27, so a margin of 150 does
    // not fail by chance in practice.
    EXPECT_NEAR(drawn[0], 1000, 150);
    // Indices 0 and 2 together take every draw, which shows that the zero and the negative weight
    // are never picked.
    EXPECT_EQ(drawn[0] + drawn[2], 4000);
}

TEST_F(RewardConfigTest, AVariantAndAGroupOnceChosenStay) {
    Boot();
    // A variant once chosen is kept in the preferences under this prefix and the test's name. It
    // is planted before the list arrives, so that "old" already has its answer.
    Platform::Preferences::SetString("embed_prekey_old", "kept");
    EmbedABMgr& tests = *EmbedABMgr::S();
    // "empty" comes twice on purpose: the first entry has no variant that can be drawn, and the
    // second, which has one, must not take its place.
    tests.OnRemoteValueFetched(R"([
        {"abdes": "old", "variant": [{"variant_name": "new", "ratio": 1}]},
        {"abdes": "empty", "variant": [{"variant_name": "never", "ratio": 0}]},
        {"abdes": "empty", "variant": [{"variant_name": "second", "ratio": 1}]},
        {"abdes": "PaypalRewardBaseAB", "variant": [{"variant_name": "abkeyF", "ratio": 1}]},
        {"abdes": "WithDrawBaseAB", "variant": [{"variant_name": "abkeyBall", "ratio": 1}]}])");

    // The stored choice wins although "new" is the one variant the list offers for this test.
    EXPECT_EQ(tests.GetVariantByDesc("old"), "kept");
    EXPECT_EQ(tests.GetVariantByDesc("empty"), "default");
    EXPECT_EQ(tests.GetVariantByDesc("unknown"), "default");
    // The HUD asked before this list came.
    EXPECT_EQ(RewardMgr::S()->GetPaypalRewardAbBase(), ABType::abkey2);
    // 10 is the default count of the group abkeyBall, where the other group has 20. So this list
    // did decide the withdrawal group, though it came too late for the reward group.
    EXPECT_EQ(config().GetWithDrawCount(), "10");
}

/// The game as the effects of a table's rows see it.
class RemoteTest : public Testing::PanelLinesTest {
public:
    using GameTest::Do;
    using GameTest::RunFrames;
    using GameTest::RunSeconds;
    using GameTest::Target;
    using GameTest::TextOf;
    using PanelLinesTest::ExpectLines;
    using PanelLinesTest::Hidden;
    using PanelLinesTest::Line;
};

/// What a player meets of each remote reward value while no remote value has come: one effect of its default.
struct Default {
    // Field names parted by commas. The first one also names the test, so it must differ from row
    // to row.
    const char* fields;
    const char* save;
    // Runs once the game has booted with the save, and may drive it through the fixture that it is
    // given.
    std::function<void(RemoteTest&)> effect;
};

class RemoteDefaultsTest : public RemoteTest, public testing::WithParamInterface<Default> {};

// Gives the live data and not a copy, so an effect that writes through it changes the running game
// at once.
GameData& Save() {
    return *PlayerInfoMgr::data();
}

/// The lowest and highest of many cash amounts drawn now.
std::pair<float, float> AmountSpread() {
    // The start values lie outside any amount expected here, so the first draw replaces both.
    float least = 1e9f, most = -1e9f;
    // Each call uses up an amount. The three fixed opening ones must be spent or marked as given
    // beforehand, or they would be counted into the spread.
    for (int i = 0; i < 400; ++i) {
        const float amount = std::stof(RewardMgr::S()->GetRewardForPaypal());
        least = std::min(least, amount);
        most = std::max(most, amount);
    }
    return {least, most};
}

/// The spread of amounts reaches close to both of its ends, and no further.
void ExpectSpread(float least, float most) {
    const auto [low, high] = AmountSpread();
    // Amounts are rounded to cents.
    EXPECT_GE(low, least - 0.005f);
    // The lowest draw must fall in the bottom tenth of the range and the highest in the top tenth.
    // For 13.8 to 19.8 that means below 14.4 and above 19.2, so a range that is too narrow fails
    // as surely as one that is too wide.
    EXPECT_LT(low, least + (most - least) * 0.1f);
    EXPECT_LE(high, most + 0.005f);
    EXPECT_GT(high, most - (most - least) * 0.1f);
}

bool CashOfferOpen() {
    return UIMgr::S()->HasPanelActiveInScene(UIID::PopPaypalRewardPanel);
}

/// A random cash offer, asked for after so many drops; whether it came.
bool RandomOfferAfter(RemoteTest& game, int drops) {
    // The drop count has to be set before the offer is asked for, since the offer depends on it.
    // The two frames let the panel appear. An offer still open from before would also read as
    // true, so callers close it first.
    BallMgr::S()->SetDropCount(drops);
    RewardMgr::S()->ShowRandomReward();
    game.RunFrames(2);
    return CashOfferOpen();
}

/// More drops than any count of the shipped service asks for.
constexpr int kManyDrops = 30;

/// After so many changes of the balance a cash offer needs an ad, and says so as it opens; one change before, it does
/// not. The save holds one change fewer.
void AnAdFromChange(RemoteTest& game, int changes) {
    // Guards the row's save against a mismatch with the count given here. A failed ASSERT leaves
    // this helper only, not the calling test.
    ASSERT_EQ(Save().GetPaypalCount, changes - 1);
    EXPECT_TRUE(RandomOfferAfter(game, kManyDrops));
    EXPECT_TRUE(Testing::Recorded("rangers", "w_adscene_show").empty());
    // The first offer has to go, or the second check would find it still open and pass without a
    // new one.
    UIMgr::S()->ClosePanelAsUIID(UIID::PopPaypalRewardPanel);
    game.RunSeconds(3.1);
    // The count is written directly instead of through a credit, so the balance, and with it the
    // other conditions of an offer, stays as it was.
    Save().GetPaypalCount = changes;
    EXPECT_TRUE(RandomOfferAfter(game, kManyDrops));
    // Exactly one event over both offers: the free one told nothing, and the second told it once.
    EXPECT_EQ(Testing::Recorded("rangers", "w_adscene_show").size(), 1u);
}

/// With three free offers, the fourth needs an ad.
void AnAdFromTheFourthOffer(RemoteTest& game) {
    // The saves of these rows hold a count of 2, one short of the 3 at which the ad is due.
    AnAdFromChange(game, 3);
}

// The effects are only stored here and run later inside a test, so they may use singletons that do
// not exist yet when the table is built.
const Default kDefaults[] = {
    // Counted from the balance before each credit.
    {"parmClearCount", R"({"PaypalCount": "59.5", "IpuCount": 3})",
     [](RemoteTest&) {
         // The first credit finds 59.5 and leaves the count at 3. It brings the balance to 60,
         // which the second credit finds, and the count falls to 1.
         Save().SetPaypalCount(0.5f);
         EXPECT_EQ(Save().IpuCount, 3);
         Save().SetPaypalCount(0.5f);
         EXPECT_EQ(Save().IpuCount, 1);
     }},
    {"flyGiftP", R"({"PaypalCount": "29.99"})",
     [](RemoteTest& game) {
         const Engine::Vec3 rest = game.Target(UIID::GamingPanel, "m_BtnFlyBox").localPosition();
         // A credit of 0 goes the same way as a real one but leaves the balance at 29.99, so the
         // box must stay at rest. The cent after it makes 30, and the box moves.
         Save().SetPaypalCount(0);
         game.RunSeconds(1);
         EXPECT_EQ(game.Target(UIID::GamingPanel, "m_BtnFlyBox").localPosition(), rest);
         Save().SetPaypalCount(0.01f);
         game.RunSeconds(1);
         EXPECT_NE(game.Target(UIID::GamingPanel, "m_BtnFlyBox").localPosition(), rest);
     }},
    {"randomRewardP", R"({"PaypalCount": "19.99"})",
     [](RemoteTest& game) {
         // Six drops are enough in both calls, so the balance alone decides: 19.99 gives no offer
         // and 20 does.
         EXPECT_FALSE(RandomOfferAfter(game, 6));
         Save().SetPaypalCount(0.01f);
         EXPECT_TRUE(RandomOfferAfter(game, 6));
     }},
    {"randomRewardCount", R"({"PaypalCount": "20"})",
     [](RemoteTest& game) {
         // The balance is already enough, so the drops decide: 4 lie below the default pair 5|7,
         // and 6 suffice.
         EXPECT_FALSE(RandomOfferAfter(game, 4));
         EXPECT_TRUE(RandomOfferAfter(game, 6));
     }},
    {"base_B_First, base_B_Second, base_B_Third", R"({"PaypalCount": "100"})",
     [](RemoteTest&) {
         for (const char* amount : {"20", "15", "18"}) EXPECT_EQ(RewardMgr::S()->GetRewardForPaypal(), amount);
     }},
    {"base_B, randomBase_B, segmentMod_B, segmentModCount_B", R"({"PaypalCount": "400", "passDay": 0})",
     [](RemoteTest&) {
         Platform::Preferences::SetInt("ThreeTimesReward", 3);
         // 400 lies in the segment with factor 0.7, and day 0 has no buff: 16.8 give or take 3.
         ExpectSpread(24 * 0.7f - 3, 24 * 0.7f + 3);
     }},
    {"dayBuff_B", R"({"PaypalCount": "100", "passDay": 1})",
     [](RemoteTest&) {
         Platform::Preferences::SetInt("ThreeTimesReward", 3);
         // At a balance of 100 the factor is 1, so the day buff shows alone: it doubles the random
         // part from 3 to 6.
         ExpectSpread(24 - 6, 24 + 6);
     }},
    {"noWatchADCount_B", R"({"PaypalCount": "20", "GetPaypalCount": 2})", AnAdFromTheFourthOffer},
    {"base_E_First, base_E_Second, base_E_Third, base_E, randomBase_E, segmentMod_E, segmentModCount_E",
     R"({"PaypalCount": "400", "AbRewardType": 2, "passDay": 0})",
     [](RemoteTest&) {
         // These three calls also spend the fixed amounts, so the spread after them is made of
         // random draws without touching the preference.
         for (const char* amount : {"20", "15", "18"}) EXPECT_EQ(RewardMgr::S()->GetRewardForPaypal(), amount);
         ExpectSpread(24 * 0.7f - 2.5f, 24 * 0.7f + 2.5f);
     }},
    {"dayBuff_E", R"({"PaypalCount": "100", "AbRewardType": 2, "passDay": 1})",
     [](RemoteTest&) {
         Platform::Preferences::SetInt("ThreeTimesReward", 3);
         // The random part of this group is 2.5, which its buff of 2 turns into 5.
         ExpectSpread(24 - 5, 24 + 5);
     }},
    {"dayBuff_F", R"({"PaypalCount": "100", "AbRewardType": 3, "passDay": 1})",
     [](RemoteTest&) {
         Platform::Preferences::SetInt("ThreeTimesReward", 3);
         ExpectSpread(24 - 6, 24 + 6);
     }},
    {"noWatchADCount_E", R"({"PaypalCount": "20", "GetPaypalCount": 2, "AbRewardType": 2})", AnAdFromTheFourthOffer},
    {"noWatchADCount_F", R"({"PaypalCount": "20", "GetPaypalCount": 2, "AbRewardType": 3})", AnAdFromTheFourthOffer},
    {"DailyCheckIn_Day, DailyCheckIn_Reward",
     R"({"DailyCheckInCount": 2, "DailyChekInRedeemedCount": 0, "strFirstStartTime": "2026-03-01", "passDay": 0})",
     [](RemoteTest& game) {
         game.Do("tap GamingPanel m_PrizeBtn\nuntil DailyCheckInPanel");
         // Two check-ins are one short of the first prize, so its button is there but cannot be
         // pressed.
         EXPECT_FALSE(game.Target(UIID::DailyCheckInPanel, "m_ItmeList.0.m_RedeemBtn")
                          .GetComponent<Engine::Button>()
                          ->interactable());
         game.Do("tap DailyCheckInPanel m_BtnClose\nuntil-closed DailyCheckInPanel");
         // The count is raised while the panel is closed, and the next opening shows the prize as
         // ready to redeem.
         Save().DailyCheckInCount = 3;
         game.Do(
             "tap GamingPanel m_PrizeBtn\nuntil DailyCheckInPanel\n"
             "tap DailyCheckInPanel m_ItmeList.0.m_RedeemBtn\nuntil RealNamePanel");
         EXPECT_EQ(game.TextOf(UIID::RealNamePanel, "m_CountTex"), "$ 50");
     }},
    {"base_F_First, base_F_Second, base_F_Third, base_F, randomBase_F, segmentMod_F, segmentModCount_F",
     R"({"PaypalCount": "2000", "AbRewardType": 3})",
     [](RemoteTest&) {
         for (const char* amount : {"20", "15", "18"}) EXPECT_EQ(RewardMgr::S()->GetRewardForPaypal(), amount);
         // A balance of 2000 is exactly the last bound and already takes its factor, 1.3: 31.2
         // give or take 3.
         ExpectSpread(24 * 1.3f - 3, 24 * 1.3f + 3);
     }},
    {"WithDrawADCount", R"({"AbWithDrawType": 0})", [](RemoteTest&) { EXPECT_EQ(CashOrder::adTarget(), 20); }},
    {"WithDraw2048Count", R"({"AbWithDrawType": 1})", [](RemoteTest&) { EXPECT_EQ(CashOrder::adTarget(), 10); }},
    {"DailyCheckInIsOpen", "{}",
     [](RemoteTest& game) { game.Do("tap GamingPanel m_PrizeBtn\nuntil DailyCheckInPanel"); }},
    {"DailyCheckInWatchAdCout",
     R"({"DailyWatchADCount": 3, "DailyCheckInCount": 1, "strFirstStartTime": "2026-03-01", "passDay": 0})",
     [](RemoteTest&) {
         // The save holds 3 videos. The fourth changes nothing, and the fifth reaches the default
         // of 5 and adds a check-in.
         Save().AddDailyWatchADCount();
         EXPECT_EQ(Save().DailyCheckInCount, 1);
         Save().AddDailyWatchADCount();
         EXPECT_EQ(Save().DailyCheckInCount, 2);
     }},
};

TEST_P(RemoteDefaultsTest, WithoutARemoteValueTheDefaultHolds) {
    // The null leaves the service without reward values, so what the effect sees can come from the
    // defaults alone.
    Boot(GetParam().save, R"({"LocalServices": {"keyValues": {"reward_config": null}}})");
    // The phone's tip, which comes with the fourth offer, would cover the offers.
    Platform::Preferences::SetInt("ShowPhoneRewardTipPanel", 99);
    GetParam().effect(*this);
}

// GoogleTest wants unique names without spaces or commas, so the name is cut at the first of
// either: "base_B, randomBase_B" becomes "base_B". A text without them is kept whole.
INSTANTIATE_TEST_SUITE_P(, RemoteDefaultsTest, testing::ValuesIn(kDefaults), [](const auto& info) {
    std::string name = info.param.fields;
    name.resize(name.find_first_of(", ") == std::string::npos ? name.size() : name.find_first_of(", "));
    return name;
});

/// What a player meets of remote values that differ from every default: the values that the key-value service holds
/// for the game, and one effect of each.
struct Remote {
    const char* fields;
    // Owns its text, unlike the save of the other table, because some rows join it from pieces; a
    // bare pointer into such a temporary would dangle.
    std::string save;
    /// The service's keys, each with its value as the peer sends it.
    const char* values;
    std::function<void(RemoteTest&)> effect;
};

class RemoteValuesTest : public RemoteTest, public testing::WithParamInterface<Remote> {};

/// A player with an order of 1000 running, 7 of its videos watched.
constexpr char kOrderRunning[] = R"("OrderAmount": 1000, "getOrderTime": "02/27/2026 07:30:00", "totalAdCount": 30,
    "WatchADGettingReward": 23, "PaypalCount": "1234.56")";

/// The cash-out panel's count of the running order's videos.
void ExpectOrderVideos(RemoteTest& game, const std::string& count) {
    // In the running order's save, 30 videos in total less 23 make the 7 that the label shows
    // before the slash.
    game.Do("tap GamingPanel m_PaypalBtn\nuntil PaypalPanel");
    game.ExpectLines("PaypalPanel", {{"Bg/Content/CashList/Status/Order/Getting/Bar/Label", count}});
}

/// The events that went out with that name, as "EVENT:LABEL".
std::vector<std::string> Reported(std::string_view event) {
    std::vector<std::string> found;
    for (const std::string& each : Testing::ReportedEvents()) {
        // The colon is part of the prefix, so an event whose name merely starts the same way is
        // not taken. Repeats are kept, which lets the callers check that an event went out once.
        if (each.starts_with(std::string(event) + ":")) found.push_back(each);
    }
    return found;
}

// The saves are chosen so that a default left in force would fail the row, for instance with a
// balance that already passes the default bound but not the remote one.
const Remote kRemotes[] = {
    {"parmClearCount", R"({"PaypalCount": "39.5", "IpuCount": 3})", R"({"reward_config": {"parmClearCount": "40|1"}})",
     [](RemoteTest&) {
         Save().SetPaypalCount(0.5f);
         EXPECT_EQ(Save().IpuCount, 3);
         Save().SetPaypalCount(0.5f);
         EXPECT_EQ(Save().IpuCount, 1);
     }},
    {"flyGiftP", R"({"PaypalCount": "49.99"})", R"({"reward_config": {"flyGiftP": "50"}})",
     [](RemoteTest& game) {
         // 49.99 is well past the default bound of 30, so a box at rest after the empty credit
         // shows that 50 is in force.
         const Engine::Vec3 rest = game.Target(UIID::GamingPanel, "m_BtnFlyBox").localPosition();
         Save().SetPaypalCount(0);
         game.RunSeconds(1);
         EXPECT_EQ(game.Target(UIID::GamingPanel, "m_BtnFlyBox").localPosition(), rest);
         Save().SetPaypalCount(0.01f);
         game.RunSeconds(1);
         EXPECT_NE(game.Target(UIID::GamingPanel, "m_BtnFlyBox").localPosition(), rest);
     }},
    {"randomRewardP", R"({"PaypalCount": "39.5"})", R"({"reward_config": {"randomRewardP": "40"}})",
     [](RemoteTest& game) {
         // The many drops rule out the drop count as the reason for the refusal. The balance of
         // 39.5 would do for the default of 20, but not for 40.
         EXPECT_FALSE(RandomOfferAfter(game, kManyDrops));
         Save().SetPaypalCount(0.5f);
         EXPECT_TRUE(RandomOfferAfter(game, kManyDrops));
     }},
    {"randomRewardCount", R"({"PaypalCount": "20"})", R"({"reward_config": {"randomRewardCount": "8|9"}})",
     [](RemoteTest& game) {
         // Seven drops would bring the offer by default; with the pair 8|9 they are one too few.
         EXPECT_FALSE(RandomOfferAfter(game, 7));
         EXPECT_TRUE(RandomOfferAfter(game, 8));
     }},
    {"base_B_First, base_B_Second, base_B_Third, base_B, randomBase_B, segmentMod_B, segmentModCount_B",
     R"({"PaypalCount": "150", "passDay": 0})",
     R"({"reward_config": {"base_B_First": "31", "base_B_Second": "32", "base_B_Third": "33", "base_B": "50",
         "randomBase_B": "1", "segmentMod_B": "0|100|200", "segmentModCount_B": "2|0.5|3"}})",
     [](RemoteTest&) {
         for (const char* amount : {"31", "32", "33"}) EXPECT_EQ(RewardMgr::S()->GetRewardForPaypal(), amount);
         // 150 lies between the remote bounds 100 and 200 and takes the second factor, 0.5: 25
         // give or take 1.
         ExpectSpread(50 * 0.5f - 1, 50 * 0.5f + 1);
     }},
    {"dayBuff_B", R"({"PaypalCount": "100", "passDay": 1})", R"({"reward_config": {"dayBuff_B": "4"}})",
     [](RemoteTest&) {
         Platform::Preferences::SetInt("ThreeTimesReward", 3);
         // The random part keeps its default of 3 and only the buff is remote: 3 x 4 gives a range
         // from 12 to 36.
         ExpectSpread(24 - 3 * 4, 24 + 3 * 4);
     }},
    {"noWatchADCount_B", R"({"PaypalCount": "20", "GetPaypalCount": 4})",
     R"({"reward_config": {"noWatchADCount_B": "5"}})", [](RemoteTest& game) { AnAdFromChange(game, 5); }},
    {"base_E_First, base_E_Second, base_E_Third, base_E, randomBase_E, segmentMod_E, segmentModCount_E",
     R"({"PaypalCount": "150", "AbRewardType": 2, "passDay": 0})",
     R"({"reward_config": {"base_E_First": "41", "base_E_Second": "42", "base_E_Third": "43", "base_E": "60",
         "randomBase_E": "2", "segmentMod_E": "0|100|200", "segmentModCount_E": "3|0.25|2"}})",
     [](RemoteTest&) {
         for (const char* amount : {"41", "42", "43"}) EXPECT_EQ(RewardMgr::S()->GetRewardForPaypal(), amount);
         ExpectSpread(60 * 0.25f - 2, 60 * 0.25f + 2);
     }},
    {"dayBuff_E", R"({"PaypalCount": "100", "AbRewardType": 2, "passDay": 1})",
     R"({"reward_config": {"dayBuff_E": "3"}})",
     [](RemoteTest&) {
         Platform::Preferences::SetInt("ThreeTimesReward", 3);
         ExpectSpread(24 - 2.5f * 3, 24 + 2.5f * 3);
     }},
    {"noWatchADCount_E", R"({"PaypalCount": "20", "GetPaypalCount": 5, "AbRewardType": 2})",
     R"({"reward_config": {"noWatchADCount_E": "6"}})", [](RemoteTest& game) { AnAdFromChange(game, 6); }},
    // From the last bound on, the last factor holds.
    {"base_F_First, base_F_Second, base_F_Third, base_F, randomBase_F, segmentMod_F, segmentModCount_F",
     R"({"PaypalCount": "150", "AbRewardType": 3, "passDay": 0})",
     R"({"reward_config": {"base_F_First": "51", "base_F_Second": "52", "base_F_Third": "53", "base_F": "40",
         "randomBase_F": "4", "segmentMod_F": "0|50", "segmentModCount_F": "1|1.5"}})",
     [](RemoteTest&) {
         for (const char* amount : {"51", "52", "53"}) EXPECT_EQ(RewardMgr::S()->GetRewardForPaypal(), amount);
         // The last bound is 50, so 150 takes the factor 1.5: 60 give or take 4.
         ExpectSpread(40 * 1.5f - 4, 40 * 1.5f + 4);
     }},
    {"dayBuff_F", R"({"PaypalCount": "100", "AbRewardType": 3, "passDay": 1})",
     R"({"reward_config": {"dayBuff_F": "5"}})",
     [](RemoteTest&) {
         Platform::Preferences::SetInt("ThreeTimesReward", 3);
         ExpectSpread(24 - 3 * 5, 24 + 3 * 5);
     }},
    {"noWatchADCount_F", R"({"PaypalCount": "20", "GetPaypalCount": 6, "AbRewardType": 3})",
     R"({"reward_config": {"noWatchADCount_F": "7"}})", [](RemoteTest& game) { AnAdFromChange(game, 7); }},
    // No draw falls below 0, so every closing of the phone asks for an interstitial; half of them would by default.
    {"interADPro", "{}", R"({"reward_config": {"interADPro": "0"}})",
     [](RemoteTest& game) {
         // Ten rounds make chance unlikely to pass the row: at one in two, ten out of ten would
         // come about once in 1024 runs.
         for (int i = 0; i < 10; ++i)
             game.Do("tap GamingPanel m_ScrapBtn\nuntil PhonePanel\ntap PhonePanel m_BtnClose\nwait 1");
         EXPECT_EQ(Testing::Recorded("rangers", "c_ads_inter_cilck").size(), 10u);
     }},
    {"DailyCheckInIsOpen", "{}", R"({"reward_config": {"DailyCheckInIsOpen": false}})",
     [](RemoteTest& game) { game.ExpectLines("GamingPanel", {RemoteTest::Hidden("bg/Top/CheckIn")}); }},
    {"DailyCheckIn_Day, DailyCheckIn_Reward, DailyCheckInWatchAdCout",
     R"({"DailyWatchADCount": 3, "DailyCheckInCount": 1, "DailyChekInRedeemedCount": 0, "passDay": 0})",
     R"({"reward_config": {"DailyCheckIn_Day": "2|4|6", "DailyCheckIn_Reward": "70|80|90",
         "DailyCheckInWatchAdCout": 8}})",
     [](RemoteTest& game) {
         game.Do("tap GamingPanel m_PrizeBtn\nuntil DailyCheckInPanel");
         const std::string item = "Frame/Content/Items/Item";
         // The panel mixes values from the service with the save: 3 videos watched of the remote
         // 8, 1 check-in of the remote 2, and the first remote reward, 70.
         game.ExpectLines("DailyCheckInPanel", {{"Frame/Content/Today/Ads/Label", "3/8"},
                                                {item + "1/Title", "2 days of check-in"},
                                                {item + "1/Bar/Label", "1/2"},
                                                {item + "1/Redeem/Label", "$ 70"}});
     }},
    {"WithDrawADCount", R"({"AbWithDrawType": 0, )" + std::string(kOrderRunning) + "}",
     R"({"reward_config": {"WithDrawADCount": "23"}})", [](RemoteTest& game) { ExpectOrderVideos(game, "7/23"); }},
    {"WithDraw2048Count", R"({"AbWithDrawType": 1, )" + std::string(kOrderRunning) + "}",
     R"({"reward_config": {"WithDraw2048Count": "12"}})", [](RemoteTest& game) { ExpectOrderVideos(game, "7/12"); }},
    // The second day's steps are 4 and then 7 videos.
    {"withdrawSmallRequireF_new",
     R"({"AbRewardType": 3, "passDay": 0, "CashWithDrawData": {"TaskDay": 1, "GettedIndex": 0, "AchieveCount": 3}})",
     R"({"reward_config": {"withdrawSmallRequireF_new": "2|5;4|7"}})",
     [](RemoteTest& game) {
         game.Do("wait 1.1");
         // TaskDay 1 picks the second group, "4|7", and GettedIndex 0 its first step, 4. With 3
         // achieved the tip reads 3/4 and the bar 75%.
         game.ExpectLines("GamingPanel", {{"bg/Left/PicPaybtn/Rows/Mission/Tip", "3/4 videos"},
                                          {"bg/Left/PicPaybtn/Rows/Bar/Label", "75%"}});
     }},
    // The A/B tests: each group is told as it is given, and for good.
    {"abkeyE of PaypalRewardBaseAB, abdes, variant, variant_name, ratio", "{}",
     R"({"embed_ab_params": [{"abdes": "PaypalRewardBaseAB",
         "variant": [{"variant_name": "abkey1", "ratio": 0}, {"variant_name": "abkeyE", "ratio": 5}]}]})",
     [](RemoteTest&) {
         // abkey1 has ratio 0, so the draw can only give abkeyE. The single element also shows
         // that the group was reported once.
         EXPECT_THAT(Reported("ABRewardTest"), ElementsAre("ABRewardTest:abkeyE"));
         EXPECT_EQ(Save().AbRewardType, 2);
     }},
    {"abkey1 of PaypalRewardBaseAB", "{}",
     R"({"embed_ab_params": [{"abdes": "PaypalRewardBaseAB", "variant": [{"variant_name": "abkey1", "ratio": 1}]}]})",
     [](RemoteTest&) { EXPECT_THAT(Reported("ABRewardTest"), ElementsAre("ABRewardTest:abkey1")); }},
    {"abkeyF of PaypalRewardBaseAB", "{}",
     R"({"embed_ab_params": [{"abdes": "PaypalRewardBaseAB", "variant": [{"variant_name": "abkeyF", "ratio": 1}]}]})",
     [](RemoteTest&) { EXPECT_THAT(Reported("ABRewardTest"), ElementsAre("ABRewardTest:abkeyF")); }},
    // The ball group's order needs the ball group's count of videos.
    {"abkeyBall of WithDrawBaseAB", "{" + std::string(kOrderRunning) + "}",
     R"({"embed_ab_params": [{"abdes": "WithDrawBaseAB", "variant": [{"variant_name": "abkeyBall", "ratio": 1}]}]})",
     [](RemoteTest& game) {
         // The save names no withdrawal group, so the 10 comes from the group drawn here; the
         // other group's default would show 7/20.
         ExpectOrderVideos(game, "7/10");
         // The label is all lower case, unlike the variant's name in the list.
         EXPECT_THAT(Reported("WithDrawABTest"), ElementsAre("WithDrawABTest:abkeyball"));
     }},
};

TEST_P(RemoteValuesTest, TheServicesValueHolds) {
    // Laid over what the shipped service holds, as a settings file would be.
    Boot(GetParam().save, fmt::format(R"({{"LocalServices": {{"keyValues": {}}}}})", GetParam().values));
    // The phone's tip, which comes with the fourth offer, would cover the offers.
    Platform::Preferences::SetInt("ShowPhoneRewardTipPanel", 99);
    // Runs last, so that the service's values and the preference set above are in place before the
    // effect acts.
    GetParam().effect(*this);
}

INSTANTIATE_TEST_SUITE_P(, RemoteValuesTest, testing::ValuesIn(kRemotes), [](const auto& info) {
    // Rows about A/B groups are cut at the space: "abkeyF of PaypalRewardBaseAB" gives "abkeyF".
    std::string name = info.param.fields;
    name.resize(name.find_first_of(", ") == std::string::npos ? name.size() : name.find_first_of(", "));
    return name;
});

}  // namespace
}  // namespace Tallowin::Game
