#include <climits>
#include <mutex>

#include <fmt/core.h>

#include "game/boot_and_arena/save/player_info_mgr.h"
#include "game/define.h"
#include "game/economy/remote_config/embed_ab_mgr.h"
#include "game/economy/remote_config/gaming_reward_remote_conf_mgr.h"
#include "game/economy/rewards/reward_mgr.h"
#include "platform/net/loopback_server.h"
#include "platform/preferences.h"
#include "support/game/game_test.h"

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
    std::mutex guard;
    std::vector<std::string> asked;
    const Platform::LoopbackServer server([&](const Platform::LoopbackServer::Request& request) {
        const std::lock_guard lock(guard);
        asked.push_back(request.method + " " + request.target);
        return Platform::LoopbackServer::Reply{.body = R"({"success": false, "msg": "no such key"})",
                                               .contentType = "application/json"};
    });
    Boot("{}",
         fmt::format(R"({{"SDKConfig": {{"keyValueConfig": {{"url": "{}", "appName": "tallowin"}}}}}})", server.Url()));
    Do("wait 1");
    const std::lock_guard lock(guard);
    EXPECT_THAT(asked, testing::UnorderedElementsAre("GET /v1/kv/tallowin/all/reward_config",
                                                     "GET /v1/kv/tallowin/all/embed_ab_params"));
}

TEST_F(RewardConfigTest, AnUnusableFieldKeepsItsDefaultAndTheOthersCount) {
    for (const char* field : {"flyGiftP", "base_B", "randomRewardCount", "DailyCheckInWatchAdCout", "DailyCheckIn_Day",
                              "withdrawSmallRequireF_new", "segmentModCount_E", "segmentModCount_F", "segmentMod_F"}) {
        ExpectWarning(std::string(field) + " is unusable");
    }
    config().OnRemoteValueFetched(R"({"flyGiftP": null, "base_B": "many", "base_E": "40", "randomRewardCount": "9",
        "DailyCheckInWatchAdCout": "2", "DailyCheckIn_Day": "", "DailyCheckInIsOpen": false,
        "withdrawSmallRequireF_new": "1|2;;3", "segmentModCount_E": "1|2", "segmentMod_F": "0|1|2|3|4|5|6|7|8|9|10"})");

    EXPECT_EQ(config().GetFlyGiftP(), 30);
    EXPECT_EQ(config().GetBase_B(), 24);
    EXPECT_EQ(config().data().randomRewardCount, "5|7");
    EXPECT_EQ(config().GetDailyCheckInWatchAdCout(), 5);
    EXPECT_EQ(config().GetDailyCheckIn_Day(2), 7);
    EXPECT_THAT(config().GetwithdrawSmallRequireF_new_IndexList(1), Optional(ElementsAre(10, 20)));
    EXPECT_EQ(config().GetSegmentModCount_E(2000), 1.3f);
    EXPECT_EQ(config().GetSegmentModCount_F(400), 0.7f);
    EXPECT_EQ(config().GetBase_E(), 40);
    EXPECT_FALSE(config().GetDailyCheckInIsOpen());

    for (const char* reply : {"null", "[]", "{"}) EXPECT_ANY_THROW(config().OnRemoteValueFetched(reply)) << reply;
    EXPECT_EQ(config().GetBase_E(), 40);
}

TEST_F(RewardConfigTest, ListsFollowTheRecordInForce) {
    for (const auto& [balance, factor] :
         {std::pair{0.f, 1.f}, {379.99f, 1}, {380, 0.7f}, {1999, 0.3f}, {2000, 1.3f}, {-1, 1.3f}}) {
        EXPECT_EQ(config().GetSegmentModCount_B(balance), factor) << balance;
    }
    EXPECT_THAT(config().GetwithdrawSmallRequireF_new_IndexList(6), Optional(ElementsAre(15, 30)));

    config().OnRemoteValueFetched(
        R"({"segmentMod_B": "0|10", "segmentModCount_B": "2|5", "withdrawSmallRequireF_new": "4"})");
    EXPECT_EQ(config().GetSegmentModCount_B(380), 5);
    EXPECT_THAT(config().GetwithdrawSmallRequireF_new_IndexList(0), Optional(ElementsAre(4)));
    EXPECT_FALSE(config().GetwithdrawSmallRequireF_new_IndexList(1));
}

TEST_F(RewardConfigTest, EachGroupHasItsOwnAmountsAndAllButOneTheDayBuff) {
    Boot(R"({"PaypalCount": "400"})");
    config().OnRemoteValueFetched(
        R"({"base_B": "100", "base_E": "200", "base_F": "300", "dayBuff_E": "4", "dayBuff_F": "5"})");
    Platform::Preferences::SetInt(Define::Reward_ThreeTimesReward, 3);
    struct Case {
        ABType group;
        int day;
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
        for (int i = 0; i < 200; ++i) {
            farthest = std::max(farthest, std::abs(std::stof(RewardMgr::S()->GetRewardForPaypal()) - each.middle));
        }
        EXPECT_NEAR(farthest, each.reach * 0.95f, each.reach * 0.06f) << EnumName(each.group) << each.day;
    }
}

TEST_F(RewardConfigTest, VariantsAreDrawnByWeightHoweverLarge) {
    int drawn[4]{};
    const int weights[] = {INT_MAX / 3, 0, INT_MAX, -5};
    for (int i = 0; i < 4000; ++i) ++drawn[EmbedABMgr::ABParams::GetRandomElementBWeight(weights)];
    EXPECT_NEAR(drawn[0], 1000, 150);
    EXPECT_EQ(drawn[0] + drawn[2], 4000);
}

TEST_F(RewardConfigTest, AVariantAndAGroupOnceChosenStay) {
    Boot();
    Platform::Preferences::SetString("embed_prekey_old", "kept");
    EmbedABMgr& tests = *EmbedABMgr::S();
    tests.OnRemoteValueFetched(R"([
        {"abdes": "old", "variant": [{"variant_name": "new", "ratio": 1}]},
        {"abdes": "empty", "variant": [{"variant_name": "never", "ratio": 0}]},
        {"abdes": "empty", "variant": [{"variant_name": "second", "ratio": 1}]},
        {"abdes": "PaypalRewardBaseAB", "variant": [{"variant_name": "abkeyF", "ratio": 1}]},
        {"abdes": "WithDrawBaseAB", "variant": [{"variant_name": "abkeyBall", "ratio": 1}]}])");

    EXPECT_EQ(tests.GetVariantByDesc("old"), "kept");
    EXPECT_EQ(tests.GetVariantByDesc("empty"), "default");
    EXPECT_EQ(tests.GetVariantByDesc("unknown"), "default");
    // The HUD asked before this list came.
    EXPECT_EQ(RewardMgr::S()->GetPaypalRewardAbBase(), ABType::abkey2);
    EXPECT_EQ(config().GetWithDrawCount(), "10");
}

}  // namespace
}  // namespace Tallowin::Game
