/*
 * Checks when an interstitial may show, how play time, shown ads and remote weights set the
 * interval and the user's grade, and which impressions are reported. The managers keep their
 * results in the preferences, where the tests read them. A test that needs the pacing to begin at
 * a known moment or from known counts sets these up and then remakes the manager.
 */
#include <algorithm>

#include "ads/ad_calls.h"
#include "ads/analysis/ad_analysis_mgr.h"
#include "ads/analysis/ads_analysis_mgr.h"
#include "core/util/random_helper.h"
#include "platform/preferences.h"
#include "sdk/local/mediation/house_ad_screen.h"
#include "support/ads/ads_test.h"

namespace Dorvi {
namespace {

namespace Preferences = Platform::Preferences;
using testing::Contains;
using testing::StartsWith;

class AdPacing : public Testing::AdsTest {
protected:
    static AdsAnalysisMgr& pacing() { return *AdsAnalysisMgr::S(); }
    // The default of -1 tells an interval that was never stored from one that has shrunk to 0; the
    // table of weights has both.
    static int interval() { return Preferences::GetInt("Inter_Interval", -1); }
    static int grade() { return Preferences::GetInt("User_Grade"); }
};

TEST_F(AdPacing, WithoutRemoteValuesAnInterstitialMayShowAfterASecondButNeverTwo) {
    StartServices();
    EXPECT_FALSE(pacing().IsInterAvailable());
    RunSeconds(1.1);
    EXPECT_TRUE(pacing().IsInterAvailable());
    EXPECT_FALSE(pacing().IsSecInterAvaliable());
    EXPECT_EQ(grade(), 10);
    EXPECT_THAT(Testing::ReportedEvents(), Contains(StartsWith("User_Grade:User_Grade10")).Times(1));
}

// The game's own pacing, a base of 60 s and no weights: the readiness ticks count whole seconds from when the
// manager is made, so the first interstitial goes at the 61st tick and not a frame before, although one is loaded.
TEST_F(AdPacing, TheFirstInterstitialWaitsForTheFirstTickPastTheInterval) {
    SetRemoteConfig({"show_inter_time,60#5"});
    StartWithAdsReady();
    const auto askForOne = [&] {
        CustomExtensions::PlayAd("Tag", nullptr, kInterInterface, kInterPlacement);
        RunFrames(3);
        return Sdk::HouseAdScreen::top();
    };
    // Getting the ads ready took time that the old manager has already counted; a new one starts
    // from zero here.
    AdsAnalysisMgr::ResetInstance();
    const auto isReady = [] { return pacing().IsInterAvailable(); };
    EXPECT_FALSE(RunUntil(isReady, 60.9));
    EXPECT_EQ(askForOne(), nullptr);
    EXPECT_EQ(interval(), 60);

    // The 60.9 seconds, the few frames of the refused request and this last tenth together cross
    // the 61st second.
    EXPECT_TRUE(RunUntil(isReady, 0.1));
    const Sdk::HouseAdScreen* shown = askForOne();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->format(), Sdk::AdFormat::Interstitial);
}

TEST_F(AdPacing, PlayShortensTheIntervalWhichHoldsALoadedInterstitialBack) {
    SetRemoteConfig({"show_inter_time,60#5", "playtime_weight,0.1", "secinter_time,50"});
    // At 29 minutes and a weight of 0.1 the product 2.9 counts as two steps of five seconds, so
    // the interval starts at 50. The minute that ends during the test makes it 30, hence three
    // steps and 45 seconds.
    Preferences::SetInt("Play_MinTime", 29);
    StartServices();
    const AdInterface& slot = *ads().GetAdInterface("Inter0");
    pacing();
    RunSeconds(50.5);
    // The unit has its ad loaded; it is the slot's own answer, which includes the pacing, that
    // still says no. It turns at the 51st second, the tick after the 50-second interval.
    EXPECT_TRUE(slot.CheckIsAdReady("ZaSdk"));
    EXPECT_FALSE(slot.isAdReady());
    RunSeconds(1);
    EXPECT_TRUE(slot.isAdReady());

    RunSeconds(9);
    EXPECT_EQ(Preferences::GetInt("Play_MinTime"), 30);
    EXPECT_EQ(interval(), 45);
    EXPECT_EQ(grade(), 2);
    // A fixed seed makes the draws repeatable. About three in ten of them should allow a second
    // interstitial, 600 of 2000.
    RandomHelper::seed = 7;
    int seconds = 0;
    for (int i = 0; i < 2000; ++i) seconds += pacing().IsSecInterAvaliable();
    EXPECT_NEAR(seconds, 600, 80);

    // The second start must replace the first's timer, which would let go a little earlier.
    pacing().AddInterShowCount();
    RunSeconds(10);
    pacing().AddInterShowCount();
    RunSeconds(1.1);
    // This ends 1.1 + 44.5 = 45.6 seconds after the second show, with the slot still closed; one
    // more second takes it past the 46th tick. Counted from the first show, ten seconds earlier,
    // it would have opened in the meantime.
    EXPECT_FALSE(RunUntil([&] { return slot.isAdReady(); }, 44.5));
    RunSeconds(1);
    EXPECT_TRUE(slot.isAdReady());
}

TEST_F(AdPacing, TheIntervalAndTheGradeFollowTheWeights) {
    // The base loses five seconds for each whole unit of count times weight: one show at 2.9 makes
    // two, so 60 - 10 = 50, and at 0.5 none. A huge weight stops at 0, a time without its second
    // part stores no interval, and a weight for interstitials does not act on a reward show.
    const struct {
        const char* times;
        const char* weight;
        int interval;
        int grade;
    } kCases[] = {
        {"show_inter_time,60#5", "reward_weight,0.5", 60, 0},  {"show_inter_time,60#5", "reward_weight,2.9", 50, 1},
        {"show_inter_time,60#5", "reward_weight,1e30", 0, 10}, {"show_inter_time,60#5", "inter_weight,9", 60, 0},
        {"show_inter_time,60", "reward_weight,5", -1, 10},
    };
    for (const auto& test : kCases) {
        // Counts are stored, so without this each case would add its show to those before it.
        Preferences::DeleteAll();
        SetRemoteConfig({test.times, test.weight});
        AdsAnalysisMgr::ResetInstance()->AddRewardShowCount();
        EXPECT_EQ(std::pair(interval(), grade()), std::pair(test.interval, test.grade)) << test.weight;
    }

    // Interstitials count under their own key, from what an earlier run left there.
    Preferences::DeleteAll();
    SetRemoteConfig({"show_inter_time,60#5", "inter_weight,1"});
    // Must be in place before the manager is remade. The show then makes it three, and three steps
    // of five seconds take 60 down to 45.
    Preferences::SetInt("Inter_Show_Count", 2);
    AdsAnalysisMgr::ResetInstance()->AddInterShowCount();
    EXPECT_EQ(Preferences::GetInt("Inter_Show_Count"), 3);
    EXPECT_EQ(interval(), 45);
}

TEST_F(AdPacing, EveryTenthImpressionOfAnInterfaceIsReported) {
    StartServices();
    // From 3, eighteen impressions lead to 21 and pass 10 and 20 on the way, so two reports are
    // due, by the stored total and not by the number in this run.
    Preferences::SetInt("Reward0", 3);
    for (int i = 0; i < 18; ++i) AdAnalysisMgr::S()->RecordAdReward("Reward0");
    AdAnalysisMgr::S()->RecordAdReward("Inter0");
    std::vector<std::string> reports;
    std::ranges::copy_if(Testing::ReportedEvents(), std::back_inserter(reports),
                         [](const std::string& event) { return event.starts_with("RewardCount"); });
    EXPECT_THAT(reports, testing::ElementsAre("RewardCount:Reward0-10", "RewardCount:Reward0-20"));
    EXPECT_EQ(Preferences::GetInt("Reward0"), 21);
    EXPECT_EQ(Preferences::GetInt("Inter0"), 1);
}

}  // namespace
}  // namespace Dorvi
