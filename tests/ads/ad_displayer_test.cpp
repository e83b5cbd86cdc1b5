/*
 * Plays ads through two entry points, the game's own call and the display builder, against a local
 * ad screen. The callbacks append words to one shared list, from which the tests read which
 * results came, in what order and how often. Other checks look at reported events, stored
 * preferences and open panels. Remote values, units and placements are set before the services
 * start.
 */
#include "ads/display/ad_displayer.h"

#include "ads/ad_calls.h"
#include "engine/audio/audio.h"
#include "engine/input/gestures.h"
#include "platform/preferences.h"
#include "resources/language/language_table.h"
#include "sdk/local/mediation/house_ad_screen.h"
#include "support/ads/ads_test.h"

namespace Dorvi {
namespace {

using Sdk::HouseAdScreen;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using testing::Pair;
using testing::StartsWith;

class AdDisplay : public Testing::AdsTest {
protected:
    AdDisplay() {
        // This callback is separate from the one given with each call. A paid video leaves two
        // entries, its own word and then "common", whereas an interstitial played through the same
        // call leaves only "paid".
        CustomExtensions::SetAdCommonCallback([this] { m_Results.push_back("common"); });
    }

    void Play(std::string_view inter = kRewardInterface, std::string_view placement = kRewardPlacement) {
        CustomExtensions::PlayAd(
            "Tag", [this](bool clicked) { m_Results.push_back(clicked ? "clicked" : "paid"); }, inter, placement);
        RunFrames(3);
    }
    /// Its result reads "shown", "rewarded", both or "nothing".
    void Request(std::string_view placement) {
        const auto note = [this](bool shown, bool rewarded, bool, const std::string&, const std::string&) {
            m_Results.push_back(shown ? rewarded ? "shown rewarded" : "shown" : rewarded ? "rewarded" : "nothing");
        };
        AdDisplayer::Builder().SetPlacementID(placement).SetOnAdShowResultCallback(note).Show();
    }

    std::vector<std::string> m_Results;
};

TEST_F(AdDisplay, AVideoPaysOnceAfterItsCloseAndKeepsTheGameQuietMeanwhile) {
    StartWithAdsReady();
    int touches = 0;
    Gestures::onTouchUp().Add([&](const Gesture&) { ++touches; });
    Audio::SetMasterVolume(0.8f);
    Play();
    // The tap falls on the ad: it turns the result into "clicked" but must not reach the game as a
    // touch.
    Tap(Vec2{360, 700});
    // However long the video runs, the result waits until the ad is closed.
    RunSeconds(20);
    EXPECT_THAT(m_Results, IsEmpty());
    EXPECT_EQ(Audio::masterVolume(), 0);

    FinishAd();
    EXPECT_THAT(m_Results, ElementsAre("clicked", "common"));
    EXPECT_THAT(PanelNames(), IsEmpty());
    EXPECT_EQ(touches, 0);
    EXPECT_EQ(Audio::masterVolume(), 0.8f);
    EXPECT_THAT(Testing::ReportedEvents(),
                IsSupersetOf({"c_ads_reward_click:Tag", "c_rewardvido_ready:Tag", "ShowAD:Tag-request", "ShowAD:Tag-0",
                              "InterfaceClickCount:Reward0", "Impression_Video:zasdk", "c_ads_reward_succeed:Tag"}));
    // The same tap now reaches the game, which shows that the listener works and that the zero
    // above was no accident.
    Tap(Vec2{360, 700});
    EXPECT_EQ(touches, 1);

    // Nobody taps this time, so the result must be "paid"; a click remembered from the first video
    // would make it "clicked" again.
    Play();
    FinishAd();
    EXPECT_THAT(m_Results, ElementsAre("clicked", "common", "paid", "common")) << "the cached panel starts afresh";
}

TEST_F(AdDisplay, AWatchedVideoCountsTwiceAndEveryAdShownIsOneImpressionOfItsType) {
    StartWithAdsReady();
    Play();
    FinishAd();
    EXPECT_EQ(Platform::Preferences::GetInt("Reward_Show_Count"), 2) << "the video's end and its reward both count";

    Play(kInterInterface, kInterPlacement);
    SkipAd();
    ads().ShowBannerAd(kBannerPlacement, AdSize::Banner, AdPosition::Bottom);
    RunSeconds(1);
    std::vector<std::pair<std::string, float>> impressions;
    for (const Platform::Json& params : Testing::Recorded("facebook", "ad_imp")) {
        impressions.emplace_back(params["ad_type"].AsString(), params["ecpm"].AsFloat());
    }
    // The interstitial was skipped and still counts, since an impression depends on the ad being
    // shown, not watched.
    EXPECT_THAT(impressions, ElementsAre(Pair("RewardedVideo", 12), Pair("Interstitial", 8), Pair("Banner", 0.5f)));
}

TEST_F(AdDisplay, AVideoLeftEarlyPaysNothingAndAPauseIsNotWatching) {
    StartWithAdsReady();
    Play();
    // The clock jumps a minute while only two frames run, as in a pause. If that time counted as
    // watching, the skip would pay.
    m_Clock.Advance(60);
    RunFrames(2);
    SkipAd();
    RunSeconds(1);
    Play();
    // The second video is left by the key instead of the skip, and must pay as little.
    PressKey(Key::Escape);
    RunSeconds(5);
    EXPECT_EQ(HouseAdScreen::top(), nullptr);
    EXPECT_THAT(PanelNames(), IsEmpty());
    EXPECT_THAT(m_Results, IsEmpty());
    // Both videos were shown, yet neither reports the video impression that a finished one does.
    EXPECT_EQ(Testing::Recorded("mediation", "shown").size(), 2u);
    EXPECT_THAT(Testing::ReportedEvents(), Contains(StartsWith("Impression_Video")).Times(0));
}

TEST_F(AdDisplay, AnInterstitialCountsEvenWhenSkippedAndThenThePacingHoldsTheNextBackSilently) {
    SetRemoteConfig({"show_inter_time,4#0"});
    StartWithAdsReady();
    RunSeconds(4);
    Play(kInterInterface, kInterPlacement);
    SkipAd();
    // One second is short of the four-second base set above, so the next interstitial is held
    // back, with no result and no panel. The four seconds before the first one let that through.
    RunSeconds(1);
    Play(kInterInterface, kInterPlacement);
    EXPECT_THAT(m_Results, ElementsAre("paid"));
    EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(AdDisplay, WithoutFillThereIsAToastAndAWaitCanBeCancelledOrEndsInAnAd) {
    ExpectWarning("AD-AdLoadFailed:Reward_High-ErrorCode is [3], Message is No Fill");
    m_Log.Allow("AD-AdLoadFailed");
    Sdk::LocalServices::S().adFill = false;
    StartWithAdsReady();
    Play();
    // Without an ad the game's call ends in a toast and adds nothing to the list, so the entries
    // checked below come from the builder's requests alone.
    EXPECT_EQ(Toast(), TDLanguageTable::Get("Tips_NoAds"));

    Request(kRewardPlacement);
    // Long enough to span several of the panel's five-second waits; the close button then ends the
    // request with a single "nothing".
    RunSeconds(40);
    Tap(SDKUI::AdDisplayer, "m_BtnClose");
    RunFrames(2);
    EXPECT_THAT(m_Results, ElementsAre("nothing"));

    Request(kRewardPlacement);
    // Fill returns while the request is already waiting, so the ad must come from a later load and
    // not from one that was ready.
    Sdk::LocalServices::S().adFill = true;
    ASSERT_TRUE(RunUntil([] { return HouseAdScreen::top() != nullptr; }, 31));
    EXPECT_FALSE(IsShown(SDKUI::AdDisplayer, "m_LoadingRoot"));
    FinishAd();
    EXPECT_THAT(m_Results, ElementsAre("nothing", "shown rewarded"));
}

TEST_F(AdDisplay, APlacementThatCannotShowEndsTheDisplayAtOnce) {
    ExpectError("Not Find ADInterface:Gone");
    m_Log.Allow("Not Find AdInterface For Ad");
    // Each entry fails in its own way. Gift and Off are not enabled, though Gift still rewards;
    // Capped has an interval of 99 that has not passed; Lost names an interface that does not
    // exist; Hasty finds no ad ready and does not wait for one.
    SetPlacements({"Gift,Reward0,,0,1,0,-1,0", "Off,Reward0,,0,0,0,-1,0", "Capped,Reward0,,1,0,99,-1,0",
                   "Lost,Gone,,1,0,0,-1,9", "Hasty,Reward0,,1,0,0,-1,0"});
    StartServices();
    std::vector<std::string> reasons;
    AdDisplayer::onNotice().Add([&](std::string_view, std::string_view reason) { reasons.emplace_back(reason); });
    for (const char* placement : {"Gift", "Off", "Capped", "Lost", "Hasty"}) {
        Request(placement);
        RunFrames(3);
    }
    // In this mode the same placement that gave "nothing" before counts as shown and rewarded,
    // without an ad and without a further notice.
    ads().SetNoAdsMode(true);
    Request("Off");
    RunFrames(3);
    EXPECT_THAT(m_Results, ElementsAre("shown rewarded", "nothing", "nothing", "nothing", "nothing", "shown rewarded"));
    // Three notices for six requests: Lost, Hasty and the request in the mode without ads leave
    // none.
    EXPECT_THAT(reasons, ElementsAre("placement_not_enable", "placement_not_enable", "timeshowable_failed"));
    EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(AdDisplay, ASecondRequestDoesNotStealTheFirstOnesAd) {
    StartWithAdsReady();
    Request(kRewardPlacement);
    Request(kRewardPlacement);
    FinishAd();
    // The order tells the requests apart: "nothing" belongs to the second, refused while the first
    // one's ad is up, and the first gets its result when that ad ends.
    EXPECT_THAT(m_Results, ElementsAre("nothing", "shown rewarded"));
    EXPECT_THAT(PanelNames(), IsEmpty());
}

TEST_F(AdDisplay, APaidInstallGetsASecondInterstitialBeforeItsResult) {
    SetRemoteConfig({"secinter_time,0"});
    SetPlacements({"MainReward,Reward0,Inter0,1,0,0,-1,5"});
    StartWithAdsReady();
    // Capitals and surrounding spaces are there to show that the comparison ignores both.
    Platform::Preferences::SetString("AppsFlyerAttr", " Non-Organic ");
    Play();
    FinishAd();
    ASSERT_NE(HouseAdScreen::top(), nullptr);
    EXPECT_EQ(HouseAdScreen::top()->format(), Sdk::AdFormat::Interstitial);
    RunSeconds(10);
    // Ten seconds give other units time to load behind the interstitial, and the video's result
    // must still be held until that is closed.
    EXPECT_THAT(m_Results, IsEmpty()) << "another unit's load does not end the display";
    SkipAd();
    EXPECT_THAT(m_Results, ElementsAre("paid", "common"));

    Platform::Preferences::SetString("AppsFlyerAttr", "Organic");
    Play();
    FinishAd();
    // Two entries came from the first play and two from this one, straight after its video: an
    // interstitial in between would have held them back.
    EXPECT_EQ(m_Results.size(), 4u);
}

TEST_F(AdDisplay, ALineItemThatPaysAgainIsReportedOnce) {
    // With a single unit, each play shows the same line item, so that it repeats from the second
    // play on.
    SetUnits({"A,2,Reward0,zasdk,5,a"});
    SetPlacements({"MainReward,Reward0,,1,0,0,-1,5"});
    StartWithAdsReady();
    // Seen again without a reward, it is not reported.
    const std::pair<bool, int> kCases[] = {{false, 0}, {false, 0}, {true, 1}, {true, 1}};
    for (const auto& [isWatched, reports] : kCases) {
        Play();
        isWatched ? FinishAd() : SkipAd();
        RunSeconds(1);
        // The count covers all events since the start, so the last 1 means that the fourth play
        // added none. The third reports although it is the first to pay, because the line item had
        // been seen before.
        EXPECT_THAT(Testing::ReportedEvents(), Contains("RepeatTid:line-a").Times(reports));
    }
    // Four plays leave the id in the list once.
    EXPECT_EQ(Platform::Preferences::GetString("tauruxTid"), "line-a;");
}

}  // namespace
}  // namespace Dorvi
