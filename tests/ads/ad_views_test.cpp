/*
 * Drives ad panels and views and judges them by what lands on the screen. Tests start the
 * services, open a panel or build a view, let time pass with RunSeconds or RunFrames, then compare
 * AdRect, the rectangle of the HouseAd found in the scene, with the place asked for. Loading takes
 * time, so assertions often sit just before and just after a moment to pin it down. Full-screen
 * ads are read from HouseAdScreen::top() instead.
 */
#include "ads/ad_calls.h"
#include "ads/mediation/mobrain_helper.h"
#include "ads/native/native_ad_panel.h"
#include "ads/native/native_ad_view.h"
#include "ads/test_panels/ad_test_panel.h"
#include "ads/test_panels/ad_video_panel.h"
#include "ads/views/ad_mix_view_view.h"
#include "core/events/event_system.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/text.h"
#include "engine/ui/screen_space.h"
#include "sdk/local/mediation/house_ad_screen.h"
#include "support/ads/ads_test.h"

namespace Dorvi {
namespace {

using Sdk::HouseAd;
using Sdk::HouseAdScreen;

class AdViews : public Testing::AdsTest {
protected:
    AdViews() {
        for (const SDKUI id : {SDKUI::AdTestPanel, SDKUI::NativeBannerTestPanel, SDKUI::NativeAdPanel,
                               SDKUI::NativeAdHandlerPanel, SDKUI::VideoADPanel}) {
            UIDataTable::AddPanelData(id, nullptr, KeyText(id));
        }
    }

    /// Of the house ad on the screen; empty when there is none.
    static Rect AdRect() {
        const HouseAd* ad = Scene::FindComponent<HouseAd>();
        return ad ? ScreenRect(ad->node()) : Rect{};
    }
};

MATCHER_P(IsAbout, point, "") {
    // Strictly less than two units apart: an offset of (1, 1), about 1.41, passes while (2, 0)
    // fails. Serves for sizes as well as points.
    return (arg - point).length() < 2;
}

TEST_F(AdViews, TheBottomBannerStaysInTheLowestHundredPixels) {
    StartServices();
    ads().ShowBannerAd(kBannerPlacement, AdSize::Banner, AdPosition::Bottom);
    RunSeconds(0.5);
    // y counts upwards, so the banner reaches from 0 at the bottom edge to 100, across the full
    // width of 720.
    EXPECT_THAT(AdRect().min(), IsAbout(Vec2{0, 0}));
    EXPECT_THAT(AdRect().max(), IsAbout(Vec2{720, 100}));
    EXPECT_EQ(MobrainHelper::GetPreEcpm({{"adUnitId", "house-banner-high"}}), 0.5f);

    ads().HideBannerAd(kBannerPlacement);
    // No time passes between this show and the hide below, so the load can finish only during the
    // wait that follows.
    ads().ShowBannerAd(kBannerPlacement, AdSize::Banner, AdPosition::Bottom);
    ads().HideBannerAd(kBannerPlacement);
    RunSeconds(1);
    EXPECT_TRUE(AdRect().empty()) << "a load that ends after the hide shows nothing";
}

TEST_F(AdViews, TheTestPanelLeadsToViewsThatPlaceTheirAds) {
    StartWithAdsReady();
    ads().ShowTestView();
    RunFrames();
    EXPECT_EQ(Panel<AdTestPanel>(SDKUI::AdTestPanel).selectedAdapterIndex(), 0);
    EXPECT_EQ(TextOf(SDKUI::AdTestPanel, "m_AdapterToggles.0"), "TaurusXAdsAdapter");
    // The placements that it offers to try, spelt as they always were.
    for (const auto& [input, placement] : {std::pair{"m_BannerInput", "MainBanner"},
                                           {"m_InterstitialInput", "MainInternitial"},
                                           {"m_RewardVideoInput", "MainRewardVideo"}}) {
        EXPECT_EQ(Target(SDKUI::AdTestPanel, input).GetComponent<InputField>()->text(), placement);
    }
    Tap(SDKUI::AdTestPanel, "m_NativeBannerBtn");

    constexpr SDKUI kViews = SDKUI::NativeBannerTestPanel;
    ASSERT_TRUE(UntilOpen(kViews));
    // The mixed view's backdrop stands only behind a mixed ad.
    const Node& backdrop = *Target(kViews, "m_MixView").Find("Well");
    EXPECT_FALSE(backdrop.activeInHierarchy());
    Tap(kViews, "m_BannerBtn");
    Node& view = Target(kViews, "m_BannerView");
    RunSeconds(0.5);
    // Moved after the banner is up, so the checks below hold only if the ad follows its view
    // instead of keeping its first spot.
    view.SetAnchoredPosition({20, -200});
    RunFrames(2);
    EXPECT_THAT(AdRect().center(), IsAbout(ScreenCenter(view)));
    EXPECT_THAT(AdRect().size(), IsAbout(view.size()));
    Tap(kViews, "m_HideBtn");

    int clicks = 0;
    EventSystem::S()->Register(SDKEventID::OnMixViewViewClicked, [&](int, const Args&) { ++clicks; });
    Tap(kViews, "m_MixViewBtn");
    EXPECT_TRUE(backdrop.activeInHierarchy());
    // The middle of a 720 by 1280 screen; the width should be 0.6 * 720 = 432, give or take 2.
    EXPECT_THAT(AdRect().center(), IsAbout(Vec2{360, 640}));
    EXPECT_NEAR(AdRect().width, 0.6 * 720, 2);
    for (const char* part : {"Pitch", "Action"}) Tap(*Scene::FindComponent<HouseAd>()->node().Find(part));
    RunSeconds(0.2);
    EXPECT_EQ(clicks, 1) << "the table does not list the body among the areas";
    Tap(kViews, "m_HideBtn");
    EXPECT_FALSE(backdrop.activeInHierarchy());
    EXPECT_TRUE(AdRect().empty());

    // Closing must leave no ad behind, yet the placement has one ready: being ready and being
    // shown are separate states.
    Tap(kViews, "m_BtnClose");
    RunSeconds(1);
    EXPECT_TRUE(AdRect().empty());
    EXPECT_TRUE(CustomExtensions::IsMixViewAdReady(kMixViewPlacement));
}

TEST_F(AdViews, ABannerViewShowsItsTemplatesPlacementForAsLongAsItIsEnabled) {
    StartServices();
    // The placement comes from the JSON and the test makes no call to show it; enabling the view
    // is enough.
    Node& view =
        Build(R"({"components": {"AdBannerView": {"m_AdPlacementName": "MainBanner"}}})", &ui().uiRoot()->panelRoot());
    RunSeconds(0.5);
    EXPECT_THAT(view.size(), IsAbout(Vec2{300, 250}));
    EXPECT_THAT(AdRect().center(), IsAbout(ScreenCenter(view)));
    view.SetActive(false);
    RunFrames();
    EXPECT_TRUE(AdRect().empty());
}

TEST_F(AdViews, AMixedViewRetriesTwiceAndThenGivesUp) {
    StartServices();
    auto& view = Node::Create("View").AddComponent<AdMixViewView>();
    view.BindAdInterface(kMixViewPlacement);
    // Asked for right after the services start, so the view has to try again by itself. Nothing
    // may show at 3.9 seconds, and at 4.1 the ad must be there.
    view.ShowAd(10, 30, AdPosition::TopLeft);
    RunSeconds(3.9);
    EXPECT_TRUE(AdRect().empty());
    RunSeconds(0.2);
    // The offsets count from the top left corner: x is 10 and the upper edge is 1280 - 30 = 1250.
    EXPECT_THAT((Vec2{AdRect().x, AdRect().max().y}), IsAbout(Vec2{10, 1250}));

    m_Log.Allow("AD-AdLoadFailed");
    // Without fill, the tries run out within 4.1 seconds. Fill then returns and the placement
    // becomes ready, which proves that an ad could be shown, and the view must still stay empty.
    Sdk::LocalServices::S().adFill = false;
    view.HideAd();
    view.ShowAd(0, 0, AdPosition::Top);
    RunSeconds(4.1);
    Sdk::LocalServices::S().adFill = true;
    RunSeconds(20);
    EXPECT_TRUE(CustomExtensions::IsMixViewAdReady(kMixViewPlacement));
    EXPECT_TRUE(AdRect().empty());
}

TEST_F(AdViews, ASplashClosesByItselfAndAMixedFullScreenAdKeepsItsInterval) {
    m_Log.Allow("Can't find key Full");
    SetUnits({"M,8,Full,zasdk,5,m"});
    SetPlacements({"Break,Full,,1,0,4,-1,0"});
    StartServices();
    ads().ShowSpalshAD("");
    EXPECT_NE(HouseAdScreen::top(), nullptr);
    // Nothing in the test closes the splash; it has to be gone after 4.5 seconds.
    RunSeconds(4.5);
    EXPECT_EQ(HouseAdScreen::top(), nullptr);

    ads().ShowMixFullscreenAd("Break");
    SkipAd();
    // Three seconds after the skip the next request is turned down, and one second later the same
    // request succeeds.
    RunSeconds(3);
    ads().ShowMixFullscreenAd("Break");
    EXPECT_EQ(HouseAdScreen::top(), nullptr);
    RunSeconds(1);
    ads().ShowMixFullscreenAd("Break");
    EXPECT_NE(HouseAdScreen::top(), nullptr);
}

TEST_F(AdViews, TheVideoPanelShowsAUnitAndCountsIt) {
    StartServices();
    Node& panel = Open(SDKUI::VideoADPanel).node();
    const auto part = [&](const char* name) -> Node& {
        return *panel.GetComponentInChildren<VideoItem>()->node().Find(name);
    };
    EXPECT_EQ(part("State").GetComponent<Text>()->text(), "AD Loading");
    // This tap comes while the item still says that it is loading and must not count. The one a
    // second later shows the ad, hence a total of 1 and not 2.
    Tap(part("Show"));
    RunSeconds(1);
    Tap(part("Show"));
    FinishAd();
    Tap(SDKUI::VideoADPanel, "m_SummaryBtn");
    EXPECT_EQ(TextOf(SDKUI::VideoADPanel, "m_SummaryText"), "zasdk: 1\nTotal: 1");
}

// Its loads end when the test says so: InnerLoadAd merely counts, and the using line makes
// OnTextLoaded public so that the test can report the arrival. The count goes into the title, so
// the label tells which load it shows.
struct TestNativeHandler final : NativeAdHandler {
    using NativeAdHandler::OnTextLoaded;
    std::string adTitle() const override { return "Title " + std::to_string(loads); }
    void InnerLoadAd() override { ++loads; }

    int loads = 0;
};

TEST_F(AdViews, TheNativePanelShowsWhatItsHandlerLoadsAndRefreshes) {
    constexpr SDKUI kPanel = SDKUI::NativeAdPanel;
    ui().OpenPanel(kPanel);
    ui().OpenPanel(SDKUI::NativeAdHandlerPanel);
    RunFrames(2);
    EXPECT_THAT(PanelNames(), testing::IsEmpty());
    ASSERT_EQ(Scene::Find("UIRoot/Canvas/NativeAdHandler"), &NativeAdHandlerPanel::Open());

    // No handler goes by the name Feed, so the panel warns as it opens; the test then hands its
    // own to the view directly.
    ExpectWarning("Not Find AdHandler:Feed");
    auto& handler = NativeAdHandlerPanel::Open().AddComponent<TestNativeHandler>();
    Open(kPanel, {"Feed", true}).node().GetComponentInChildren<NativeAdView>()->ShowAd(handler, true);
    EXPECT_TRUE(IsShown(kPanel, "Spinner"));
    handler.OnTextLoaded();
    EXPECT_EQ(TextOf(kPanel, "m_AdView.m_TitleLabel"), "Title 1");
    EXPECT_FALSE(IsShown(kPanel, "Spinner"));
    // It loads again thirty seconds after it showed.
    RunSeconds(29.5);
    EXPECT_EQ(handler.loads, 1);
    RunSeconds(1);
    EXPECT_EQ(handler.loads, 2);

    // The second load is still unanswered when the panel closes. More than a whole interval passes
    // without a third, and the reference count is back at zero, so the handler has been let go.
    Tap(kPanel, "m_BtnClose");
    RunSeconds(31);
    EXPECT_EQ(handler.loads, 2);
    EXPECT_EQ(handler.refCount(), 0);
}

}  // namespace
}  // namespace Dorvi
