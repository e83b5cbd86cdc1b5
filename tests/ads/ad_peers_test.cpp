/*
 * Runs the ad system against a recording journal and compares what it sent with an ordered list. A
 * test sets its table rows and config, starts the services, empties the journal with Outgoing(),
 * performs an ad action and lets some frames pass so that the network's answers arrive. Its next
 * Outgoing() then holds just what has happened since, because reading also clears the journal.
 * Analytics SDKs and the mediation network write to the same journal, which makes the order
 * between a report and a network call testable.
 */
#include <algorithm>

#include "ads/ad_adapter.h"
#include "ads/ad_calls.h"
#include "ads/handlers/ad_handler_kinds.h"
#include "ads/interfaces/ad_mix_ad_interface.h"
#include "core/device/display_metrics_util.h"
#include "core/util/class_registry.h"
#include "engine/render/screen.h"
#include "resources/tables/framework/ad_native_view_table.h"
#include "resources/tables/framework/ad_placement_table.h"
#include "support/ads/ads_test.h"
#include "support/resources/table_text.h"
#include "support/sdk/journal_reader.h"

// What the ad system sends out, flow by flow: its analytics events with their labels or members, and
// every call that reaches the ad network, in the order in which they leave.
namespace Dorvi {

/// A network whose banners show at once, and which reports their shows itself.
struct PlainBannerAdapter final : AbstractAdsAdapter {
    // Succeeds without calling a network, so a banner shown this way leaves no "mediation" entry,
    // and whatever is recorded about it comes from the ad system's own reporting.
    struct Handler final : AdBannerHandler {
        bool DoShowAd() override { return true; }
    };
    struct Config final : SDKAdapterConfig {
        // The config carries the adapter as text, so the test puts the class into ClassRegistry
        // before it hands the config to RegisterAdapter.
        std::string_view adapterClassName() const override { return "Dorvi.PlainBannerAdapter"; }
    };

    // Unit rows name their network by this text: the row "P,0,Bar,plain,9,P" ties unit P to this
    // adapter.
    std::string_view adPlatform() const override { return "plain"; }
    HandlerPtr CreateBannerHandler() override { return std::make_unique<Handler>(); }
};

namespace {

using Platform::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

/// The analytics events that the ad system reports, by name.
constexpr std::string_view kAdEvents[] = {"c_ads_reward_click",
                                          "c_ads_inter_cilck",
                                          "c_rewardvido_ready",
                                          "c_ads_reward_ready",
                                          "c_inter_ready",
                                          "c_ads_inter_ready",
                                          "c_ads_reward_succeed",
                                          "c_ads_inter_success",
                                          "ShowAD",
                                          "ad_button_click",
                                          "ad_show",
                                          "ad_imp",
                                          "ADShow",
                                          "IPU_RewardVideo",
                                          "IPU_Interstitial",
                                          "IPU_MixView",
                                          "Impression_Video",
                                          "Impression_Inter",
                                          "Impression_MixView",
                                          "User_Grade",
                                          "RewardCount",
                                          "InterfaceClickCount",
                                          "InterfaceInitFailed",
                                          "RepeatTid",
                                          "ShowSplashAD"};

class AdPeers : public Testing::AdsTest {
protected:
    AdPeers() {
        CustomExtensions::SetAdCommonCallback([] {});
    }

    /// Since the last call: "EVENT LABEL" or "EVENT {members}" of each ad event, as the analytics SDK that keeps
    /// labels as they are got it, and "> CALL {fields}" of each call or event of the ad network. Loads, which the
    /// waterfall starts on its own clock, are left out unless asked for.
    std::vector<std::string> Outgoing(bool withLoads = false) {
        // Lines keep the journal's order across both SDKs, which is why the tests can use
        // ElementsAre to pin a report before or after a network call.
        std::vector<std::string> lines;
        for (const Json& entry : Testing::JournalLines()) {
            const std::string sdk = entry["sdk"].AsString(), event = entry["event"].AsString();
            const Json& params = entry["params"];
            // An event of the network passes whatever its name, while an analytics event must be
            // listed in kAdEvents; one that is missing there is dropped silently, so a new ad
            // event has to be added to that list before a test can see it.
            if (sdk == "mediation" && (withLoads || event != "load")) {
                lines.push_back("> " + event + " " + params.Dump());
            } else if (sdk == "rangers" && std::ranges::find(kAdEvents, event) != std::end(kAdEvents)) {
                // An empty label still counts as a label: an untagged click gives
                // "c_ads_reward_click " with its trailing space, while an event without a label,
                // such as ad_button_click, is written with its whole members.
                const bool hasLabel = params.isObject() && !params["label"].isNull();
                lines.push_back(event + " " + (hasLabel ? params["label"].AsString() : params.Dump()));
            }
        }
        // Clearing also throws away what was filtered out, so loads that were skipped by
        // Outgoing() can't be fetched by a later Outgoing(true).
        Testing::ClearJournal();
        return lines;
    }

    // Asks for an ad and runs three frames, enough for the network's "shown" answer and the
    // reports that follow it. The ad is still open afterwards; the test ends it with FinishAd() or
    // SkipAd().
    void Play(std::string_view tag, std::string_view inter, std::string_view placement) {
        CustomExtensions::PlayAd(
            tag, [this](bool) { ++m_Paid; }, inter, placement);
        RunFrames(3);
    }

    // Counts how often the play callback ran, whatever result it was given. Zero therefore means
    // that it was not called at all, not that it was called with false.
    int m_Paid = 0;
};

TEST_F(AdPeers, AtStartTheNetworkHearsTheAppIdAndConsentAndEachFullScreenSlotLoadsItsBestUnit) {
    // Must be set before StartServices(), since the init call that carries the app id goes out
    // during the start.
    SDKConfig::S()->adsConfig.taurusXAdAdsConfig.appIDAndroid = "tallowin-android-7";
    StartServices();
    // The waterfall ticks every three seconds, so this holds the first tick and stops well before
    // the second.
    RunSeconds(3.5);
    const std::vector<std::string> out = Outgoing(true);
    // Stops the test here if the list is short, because the ranges below are cut at begin() + 5.
    ASSERT_GE(out.size(), 5u);
    // The banner slot reports nothing; the readiness query of the first tick makes the pacing, which grades the user.
    EXPECT_THAT(
        std::vector(out.begin(), out.begin() + 5),
        ElementsAre(R"(> init {"appId":"tallowin-android-7","consent":true,"log":true})", "IPU_RewardVideo INIT_0",
                    "IPU_Interstitial INIT_0", "IPU_MixView INIT_0", "User_Grade User_Grade10_0"));
    // The three loads belong to separate slots, so their order among themselves is left open. The
    // match is still complete: a fourth load, such as one for the banner, would fail it.
    EXPECT_THAT(std::vector(out.begin() + 5, out.end()),
                UnorderedElementsAre(R"(> load {"unit":"house-reward-high","format":"RewardedVideo"})",
                                     R"(> load {"unit":"house-inter-high","format":"Interstitial"})",
                                     R"(> load {"unit":"house-mix-view","format":"MixView"})"));
    // Three more ticks pass, each of which could have started a load of a less valuable unit.
    RunSeconds(9);
    EXPECT_THAT(Outgoing(true), IsEmpty()) << "nothing loads below a loaded unit";
}

TEST_F(AdPeers, ATaggedVideoGoesOutUnderItsSceneAndIsReportedAtEachStep) {
    // Maps the tag to a scene. The network then gets "wheel_spin", while the analytics events keep
    // the tag "TapTurntable".
    TDAdSceneConfigTable::Parse(Testing::TableText("Id,SceneId", {"TapTurntable,wheel_spin"}));
    StartWithAdsReady();
    // Drops the entries of the start, so that the list below begins with the click.
    Outgoing();
    Play("TapTurntable", kRewardInterface, kRewardPlacement);
    EXPECT_THAT(Outgoing(),
                ElementsAre("c_ads_reward_click TapTurntable", "c_rewardvido_ready TapTurntable",
                            "c_ads_reward_ready TapTurntable", "ShowAD TapTurntable-request",
                            R"(ad_button_click {"ad_position":"TapTurntable"})",
                            R"(> show {"unit":"house-reward-high","scene":"wheel_spin"})", "ShowAD TapTurntable-0",
                            R"(ad_show {"ad_position":"TapTurntable","is_success":"success"})",
                            R"(> shown {"unit":"house-reward-high","scene":"wheel_spin"})",
                            R"(ad_imp {"ad_type":"RewardedVideo","ecpm":12.0})"));
    // Plays the video to its end, which brings "rewarded" and then "closed" from the network.
    FinishAd();
    // The impression is counted at the close, and the success only once the display has closed.
    EXPECT_THAT(Outgoing(),
                ElementsAre(R"(> rewarded {"unit":"house-reward-high","scene":"wheel_spin"})",
                            R"(> closed {"unit":"house-reward-high","scene":"wheel_spin"})", "IPU_RewardVideo IPU_0",
                            "Impression_Video zasdk", "c_ads_reward_succeed TapTurntable"));
    // The callback ran once over the whole flow, although both a reward and a close came in.
    EXPECT_EQ(m_Paid, 1);
}

// No scene row is set for this tag, and the network gets the tag itself as the scene. Compared
// with a video, the click and ready events have other names, and the interstitial needs no reward
// to succeed.
TEST_F(AdPeers, ATaggedInterstitialIsReportedUnderItsOwnNamesAndCountsAsAnImpressionWhenSkipped) {
    StartWithAdsReady();
    Outgoing();
    Play("FromPhoneBackToMain", kInterInterface, kInterPlacement);
    // The journal was not read after Play(), so the list below covers the flow from the click to
    // the success in one piece.
    SkipAd();
    EXPECT_THAT(Outgoing(), ElementsAre("c_ads_inter_cilck FromPhoneBackToMain", "c_inter_ready FromPhoneBackToMain",
                                        "c_ads_inter_ready FromPhoneBackToMain", "ShowAD FromPhoneBackToMain-request",
                                        R"(ad_button_click {"ad_position":"FromPhoneBackToMain"})",
                                        R"(> show {"unit":"house-inter-high","scene":"FromPhoneBackToMain"})",
                                        "ShowAD FromPhoneBackToMain-0",
                                        R"(ad_show {"ad_position":"FromPhoneBackToMain","is_success":"success"})",
                                        R"(> shown {"unit":"house-inter-high","scene":"FromPhoneBackToMain"})",
                                        R"(ad_imp {"ad_type":"Interstitial","ecpm":8.0})",
                                        R"(> closed {"unit":"house-inter-high","scene":"FromPhoneBackToMain"})",
                                        "IPU_Interstitial IPU_0", "Impression_Inter zasdk",
                                        "c_ads_inter_success FromPhoneBackToMain"));
    // Skipping an interstitial still runs the callback, unlike a video that is left early.
    EXPECT_EQ(m_Paid, 1);
}

// With an empty tag the events that carry an ad position, ShowAD, ad_button_click and ad_show, are
// not sent, while the click and ready events go out with an empty label. The early close brings no
// "rewarded", and so neither IPU_RewardVideo, Impression_Video nor the success event follows.
TEST_F(AdPeers, AnUntaggedVideoLeftEarlyIsNeitherAnImpressionNorASuccess) {
    StartWithAdsReady();
    Outgoing();
    Play("", kRewardInterface, kRewardPlacement);
    SkipAd();
    EXPECT_THAT(Outgoing(), ElementsAre("c_ads_reward_click ", "c_rewardvido_ready ", "c_ads_reward_ready ",
                                        R"(> show {"unit":"house-reward-high","scene":""})",
                                        R"(> shown {"unit":"house-reward-high","scene":""})",
                                        R"(ad_imp {"ad_type":"RewardedVideo","ecpm":12.0})",
                                        R"(> closed {"unit":"house-reward-high","scene":""})"));
    // The callback is not called at all, not even to tell of the failure.
    EXPECT_EQ(m_Paid, 0);
}

TEST_F(AdPeers, TheBottomBannerAsksForAStandardBannerAtTheBottomEdgeAndIsHiddenByName) {
    StartWithAdsReady();
    // Reads with loads, as does the check below, since the banner's own load is part of what is
    // tested here.
    Outgoing(true);
    ads().ShowBannerAd(kBannerPlacement, AdSize::Banner, AdPosition::Bottom);
    RunSeconds(1);
    // A refresh follows the first show at once; the network's tracker reports the impression, not the handler.
    EXPECT_THAT(
        Outgoing(true),
        ElementsAre(R"(> load {"unit":"house-banner-high","format":"Banner"})",
                    R"(> show {"unit":"house-banner-high","scene":"","anchor":"Bottom","offset":[0.0,0.0],)"
                    R"("size":[320.0,50.0]})",
                    R"(> load {"unit":"house-banner-high","format":"Banner"})",
                    R"(> shown {"unit":"house-banner-high","scene":""})", R"(ad_imp {"ad_type":"Banner","ecpm":0.5})"));
    // The caller names the placement, and the network is told the unit that is on show there.
    ads().HideBannerAd(kBannerPlacement);
    EXPECT_THAT(Outgoing(true), ElementsAre(R"(> hide {"unit":"house-banner-high"})"));
}

TEST_F(AdPeers, AMixedViewTakesItsLayoutFromItsTableRowAndCountsAnImpressionWhenItOpens) {
    StartWithAdsReady();
    // The cast to a reference throws if the slot is of another kind, which ends the test before
    // SetAdSceneId() is called.
    auto& mix = dynamic_cast<AdMixAdInterface&>(*ads().GetAdInterface("MixView0"));
    // The scene comes from the interface: ShowAd("") passes none, and the call still goes out with
    // "PopMixView".
    mix.SetAdSceneId("PopMixView");
    Outgoing();
    ASSERT_TRUE(mix.ShowAd(""));
    RunFrames(3);
    const std::vector<std::string> out = Outgoing();
    // The show call comes first and is taken apart below, since its size depends on the screen;
    // the other three entries are fixed text.
    ASSERT_EQ(out.size(), 4u);
    EXPECT_THAT(std::vector(out.begin() + 1, out.end()),
                ElementsAre(R"(> shown {"unit":"house-mix-view","scene":"PopMixView"})",
                            R"(ad_imp {"ad_type":"MixView","ecpm":2.0})", "IPU_MixView IPU_0"));
    // "Ratio" 0.6 of the screen's width and 560 pixels high, both handed over in dp.
    const auto dp = [](double pixels) { return std::trunc(pixels) * 160 / DisplayMetricsUtil::GetDPI(); };
    ASSERT_THAT(out[0], testing::StartsWith("> show {"));
    // Cuts off the "> show " prefix that Outgoing() put in front, which leaves the plain JSON of
    // the call. The check above makes sure that the prefix is there.
    const Json show = Json::Parse(out[0].substr(std::string_view("> show ").size()));
    EXPECT_EQ(show["unit"].AsString(), "house-mix-view");
    EXPECT_EQ(show["scene"].AsString(), "PopMixView");
    EXPECT_EQ(show["layout"].AsString(), "large1");
    EXPECT_EQ(show["areas"].Dump(), R"(["MediaView","Icon","Title","CallToAction"])");
    // On a screen 1080 pixels wide at 320 dpi, 0.6 of the width is 648 pixels, or 324 dp, and 560
    // pixels are 280 dp. The margin of 1 leaves room for rounding on the way.
    EXPECT_NEAR(show["size"].AsArray().at(0).AsFloat(), dp(0.6 * Engine::Screen::width()), 1);
    EXPECT_NEAR(show["size"].AsArray().at(1).AsFloat(), dp(560), 1);
}

TEST_F(AdPeers, AMixedViewHandsOverEveryAreaThatItsRowNamesInTheRowsOrder) {
    // Replaces the layout row before the start. Of its fourteen area names thirteen reach the
    // network, in the same order: "banner" falls out between "adv" and "choice".
    TDAdNativeViewTable::Parse(Testing::TableText("Id,LayoutName,WidthType,Width,InteractiveArea,HeightType,Height",
                                                  {"MixView0,small2,Pixel,300,ratebar|body|adv|banner|choice|action|"
                                                   "title|subtitle|price|media|icon|ratetext|store|"
                                                   "root,Pixel,250"}));
    StartWithAdsReady();
    auto& mix = dynamic_cast<AdMixAdInterface&>(*ads().GetAdInterface("MixView0"));
    Outgoing();
    ASSERT_TRUE(mix.ShowAd(""));
    RunFrames(3);
    const std::vector<std::string> out = Outgoing();
    ASSERT_FALSE(out.empty());
    // Besides guarding the cut below, this checks that the first entry is the show of the mixed
    // view's own unit.
    ASSERT_THAT(out[0], testing::StartsWith(R"(> show {"unit":"house-mix-view",)"));
    const Json show = Json::Parse(out[0].substr(std::string_view("> show ").size()));
    EXPECT_EQ(show["layout"].AsString(), "small2");
    // A name that the network has no area for is left out.
    EXPECT_EQ(show["areas"].Dump(), R"(["RatingBar","Body","Advertiser","AdChoices","CallToAction","Title","SubTitle",)"
                                    R"("Price","MediaView","Icon","RatingText","Store","RootLayout"])");
}

TEST_F(AdPeers, ABannerGoesOutWithThePlaceAndSizeItWasAskedFor) {
    // The last field is the tail of the expected JSON, from the anchor on; the part before it is
    // the same in all four cases.
    const struct {
        AdPosition position;
        AdSize size;
        const char* placed;
    } kCases[] = {
        {AdPosition::Top, AdSize::Banner, R"("anchor":"Top","offset":[0.0,0.0],"size":[320.0,50.0])"},
        {AdPosition::BottomRight, AdSize::MediumRectangle,
         R"("anchor":"BottomRight","offset":[0.0,0.0],"size":[300.0,250.0])"},
        {AdPosition::Center, AdSize::Leaderboard, R"("anchor":"Center","offset":[0.0,0.0],"size":[728.0,90.0])"},
        {AdPosition::CustomDefine, AdSize::IABBanner, R"("anchor":"Custom","offset":[20.0,30.0],"size":[468.0,60.0])"},
    };
    StartWithAdsReady();
    for (const auto& test : kCases) {
        // Also drops the hide call of the round before, so that out[0] is the new show.
        Outgoing();
        // The offset 20, 30 is passed in all four cases, but it comes through with CustomDefine
        // alone; the fixed positions report 0, 0.
        ads().ShowBannerAd(kBannerPlacement, test.size, test.position, 20, 30);
        // No frame is run before reading, so the show call has to leave within ShowBannerAd()
        // itself.
        const std::vector<std::string> out = Outgoing();
        ASSERT_FALSE(out.empty());
        EXPECT_EQ(out[0], std::string(R"(> show {"unit":"house-banner-high","scene":"",)") + test.placed + "}");
        // Takes the banner down, so that the next case starts from a hidden one with its own place
        // and size.
        ads().HideBannerAd(kBannerPlacement);
    }
}

TEST_F(AdPeers, AMixedFullScreenAdWaitsOutItsPlacementsIntervalAndIsAnImpressionAtItsClose) {
    // The slot made below has no row in the native view table; without this the logged message
    // would count against the test.
    m_Log.Allow("Can't find key MixFull0 in TDAdNativeView");
    SetUnits({"F,8,MixFull0,zasdk,5,F"});
    // The 30 in this row is the least number of seconds between two shows of the placement.
    SetPlacements({"PopMixFull,MixFull0,,1,0,30,-1,0"});
    StartWithAdsReady();
    // Sets a scene on purpose, so that the empty scene in the calls below shows that this kind of
    // ad passes none on.
    ads().GetAdInterface("MixFull0")->SetAdSceneId("PopMixFull");
    Outgoing();
    ads().ShowMixFullscreenAd("PopMixFull");
    RunFrames(3);
    EXPECT_THAT(Outgoing(), IsEmpty()) << "within 30 s of the start";
    // Added to the time that StartWithAdsReady() has already used up, this carries the clock past
    // the 30 seconds.
    RunSeconds(26);
    ads().ShowMixFullscreenAd("PopMixFull");
    SkipAd();
    // It takes no scene.
    EXPECT_THAT(Outgoing(),
                ElementsAre(R"(> show {"unit":"F","scene":""})", R"(> shown {"unit":"F","scene":""})",
                            R"(ad_imp {"ad_type":"MixFullScreen","ecpm":8.0})", R"(> closed {"unit":"F","scene":""})",
                            "IPU_MixView IPU_0", "Impression_MixView zasdk"));
    // The show just recorded starts the interval anew, so asking again right after the close sends
    // nothing.
    ads().ShowMixFullscreenAd("PopMixFull");
    RunFrames(3);
    EXPECT_THAT(Outgoing(), IsEmpty()) << "within 30 s of the last show";
}

TEST_F(AdPeers, ABannerOfAnotherNetworkReportsItsShowWithItsValuePerImpression) {
    // The unit is worth 9 per thousand shows, so one show is reported as 9 / 1000 = 0.009.
    SetUnits({"P,0,Bar,plain,9,P"});
    SetPlacements({"Banner,Bar,,1,0,0,-1,0"});
    // The class, then the adapter and only then the services: by the start, the network "plain"
    // that the unit row names is known.
    ClassRegistry::Register<PlainBannerAdapter>();
    const PlainBannerAdapter::Config config;
    ASSERT_TRUE(ads().RegisterAdapter(*SDKConfig::S(), config));
    StartServices();
    Outgoing();
    ads().ShowBannerAd("Banner", AdSize::Banner, AdPosition::Bottom);
    RunFrames(2);
    // A thousand impressions earn the unit's value.
    EXPECT_EQ(Testing::LastRecorded("facebook", "ADShow"), R"({"_valueToSum":0.009})");
    // ADShow is in kAdEvents, so it would be listed here if it had gone to this SDK as well. The
    // empty list also shows that no mediation call was made for the banner.
    EXPECT_THAT(Outgoing(), IsEmpty()) << "the analytics SDK that keeps labels takes no values";
}

TEST_F(AdPeers, ASplashAskedForBeforeTheServicesStartStartsTheNetworkFirst) {
    // Without StartServices() before it, this makes sure that the init call found below was caused
    // by the splash.
    Outgoing();
    ads().ShowSpalshAD("");
    // No frame runs in between, so both calls leave within ShowSpalshAD() and the network's
    // "shown" is not there yet. The rest of the init call is left open, as the first test pins it.
    EXPECT_THAT(Outgoing(), ElementsAre(testing::StartsWith(R"(> init {"appId":"local",)"),
                                        R"(> show {"unit":"house-splash","scene":"","orientation":"Portrait"})"));
}

TEST_F(AdPeers, ASplashGoesByTheSdksOwnUnitInTheScreensOrientationAndIsReported) {
    StartServices();
    Outgoing();
    ads().ShowSpalshAD("");
    // The frames let the network's "shown" arrive. ShowSplashAD is reported before it, right after
    // the show call, and has no label, so its members are printed.
    RunFrames(2);
    EXPECT_THAT(Outgoing(),
                ElementsAre(R"(> show {"unit":"house-splash","scene":"","orientation":"Portrait"})",
                            R"(ShowSplashAD {"null":"null"})", R"(> shown {"unit":"house-splash","scene":""})",
                            R"(ad_imp {"ad_type":"Splash","ecpm":8.0})"));
}

}  // namespace
}  // namespace Dorvi
