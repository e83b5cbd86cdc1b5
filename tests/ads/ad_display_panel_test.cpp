/*
 * Drives the ad display panel with requests and checks what it shows during a wait, between two
 * ads and when a placement's interval has not passed. The fixture counts the ads reported as
 * shown. The tests look up the panel's nodes by name and ask the local ad screen for its top ad to
 * see how far a display has come.
 */
#include <cmath>

#include "ads/ad_calls.h"
#include "ads/display/ad_displayer.h"
#include "engine/ui/graphics/image.h"
#include "platform/preferences.h"
#include "sdk/local/mediation/house_ad_screen.h"
#include "support/ads/ads_test.h"

namespace Dorvi {
namespace {

using Sdk::HouseAdScreen;

class AdDisplayPanel : public Testing::AdsTest {
protected:
    void Request(std::string_view placement) {
        AdDisplayer::Builder()
            .SetPlacementID(placement)
            .SetOnAdShowResultCallback(
                [this](bool shown, bool, bool, const std::string&, const std::string&) { m_Shown += shown; })
            .Show();
        RunFrames(2);
    }
    static bool IsMaskOn() { return Target(SDKUI::AdDisplayer, "m_MaskImg").GetComponent<Image>()->enabled(); }

    int m_Shown = 0;
};

TEST_F(AdDisplayPanel, AWaitShowsASpinnerTurningClockwiseOnceInFiveSecondsUntilTheAdComes) {
    m_Log.Allow("AD-AdLoadFailed");
    Sdk::LocalServices::S().adFill = false;
    StartWithAdsReady();
    Request(kRewardPlacement);
    ASSERT_TRUE(IsShown(SDKUI::AdDisplayer, "m_LoadingRoot"));
    EXPECT_FALSE(IsMaskOn());
    const Node& spinner = Target(SDKUI::AdDisplayer, "m_Spinner");
    const float start = spinner.localRotation();
    // Clockwise degrees since the start, in [0, 360).
    const auto turned = [&] { return std::fmod(start - spinner.localRotation() + 720, 360.f); };
    // Evenly, and on past each end of the five-second wait, which starts again while no ad has come.
    for (const float quarter : {90, 180, 270, 0, 90, 180, 270, 0, 90}) {
        // A quarter of the five-second turn, so each step should add 90 degrees. The nine steps
        // take 11.25 seconds and so run past two ends of the wait.
        RunSeconds(1.25);
        // Both sides are shifted by two degrees so that the tolerance also works where the angle
        // wraps: a spinner at 359 gives 1, which is compared with 0 + 2 and passes, while a plain
        // comparison of 359 with 0 would fail.
        EXPECT_NEAR(std::fmod(turned() + 2, 360.f), quarter + 2, 2) << "at a quarter of " << quarter;
    }

    Sdk::LocalServices::S().adFill = true;
    ASSERT_TRUE(RunUntil([] { return HouseAdScreen::top() != nullptr; }, 31));
    EXPECT_FALSE(IsShown(SDKUI::AdDisplayer, "m_LoadingRoot"));
    const float stopped = spinner.localRotation();
    RunSeconds(1);
    // The spinner must stand still once the ad is up, hence the exact comparison after a full
    // second.
    EXPECT_EQ(spinner.localRotation(), stopped);
    EXPECT_FALSE(IsMaskOn()) << "the mask comes on only after the first ad";
    FinishAd();
    EXPECT_EQ(m_Shown, 1);
}

TEST_F(AdDisplayPanel, TheMaskStandsBetweenTheVideoAndTheInterstitialThatFollowsIt) {
    // This value, the interstitial named in the placement and the attribution set below together
    // bring on an interstitial after the video.
    SetRemoteConfig({"secinter_time,0"});
    SetPlacements({"MainReward,Reward0,Inter0,1,0,0,-1,5"});
    StartWithAdsReady();
    Platform::Preferences::SetString("AppsFlyerAttr", "non-organic");
    Request(kRewardPlacement);
    EXPECT_FALSE(IsShown(SDKUI::AdDisplayer, "m_LoadingRoot"));
    EXPECT_FALSE(IsMaskOn());
    FinishAd();
    // The interstitial is already up when the video has finished, and only now is the mask
    // expected.
    ASSERT_NE(HouseAdScreen::top(), nullptr);
    EXPECT_TRUE(IsMaskOn());
    EXPECT_FALSE(IsShown(SDKUI::AdDisplayer, "m_LoadingRoot"));
    SkipAd();
    EXPECT_EQ(m_Shown, 1);
}

TEST_F(AdDisplayPanel, AShownAdStartsItsPlacementsIntervalAgain) {
    SetPlacements({"Spaced,Reward0,,1,0,8,-1,5"});
    StartWithAdsReady();
    std::vector<std::string> reasons;
    AdDisplayer::onNotice().Add([&](std::string_view, std::string_view reason) { reasons.emplace_back(reason); });
    RunSeconds(4);
    Request("Spaced");
    FinishAd();
    EXPECT_EQ(m_Shown, 1);
    // The video took its three seconds and a little.
    Request("Spaced");
    RunFrames(2);
    EXPECT_EQ(m_Shown, 1) << "eight seconds have not passed since the show";
    // One notice in all: the first request was granted and gave none.
    EXPECT_THAT(reasons, testing::ElementsAre("timeshowable_failed"));
    // The video used up about three seconds of the interval, so six more bring the time since the
    // show to about nine, past the required eight.
    RunSeconds(6);
    Request("Spaced");
    FinishAd();
    EXPECT_EQ(m_Shown, 2);
}

}  // namespace
}  // namespace Dorvi
