/*
 * Checks when ad units are loaded, shown, passed over and taken up again, using a scripted SDK in
 * place of the mediation network. The fixture sets the unit and placement rows, and Start() starts
 * the services and sets the clock to a fixed point between two waterfall ticks. From there a test
 * alternates CallsIn(), which lets time pass and takes the calls made to the SDK, with Raise(),
 * which plays the SDK's answer. A load stays open until the test raises its outcome, so the
 * expected times can be worked out from the tick and the waits.
 */
#include "ads/ad_adapter.h"
#include "ads/handlers/ad_handler_kinds.h"
#include "ads/mediation/taurus_x_ads_adapter.h"
#include "ads/native/ad_native_interface.h"
#include "core/events/event_system.h"
#include "core/util/class_registry.h"
#include "engine/scene/time.h"
#include "platform/preferences.h"
#include "support/ads/ads_test.h"
#include "support/ads/scripted_mediation.h"

namespace Dorvi {

/// A second platform, whose units start to load and never finish.
struct OtherAdsAdapter final : AbstractAdsAdapter {
    struct Handler final : AdFullScreenHandler {
        // Says that the load has begun, and no event follows, so a unit of this platform stays in
        // Loading once it was asked for.
        bool DoPreLoadAd() override { return true; }
    };
    struct Config final : SDKAdapterConfig {
        std::string_view adapterClassName() const override { return "Dorvi.OtherAdsAdapter"; }
    };

    // Matches the network column of the rows F1 to F4; attribution knows the same platform as
    // "fb".
    std::string_view adPlatform() const override { return "facebook"; }
    HandlerPtr CreateRewardVideoHandler() override { return std::make_unique<Handler>(); }
};

namespace {

using Sdk::AdEvent;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class AdSlots : public Testing::AdsTest {
protected:
    AdSlots() {
        // Tests here raise load failures on purpose, and their log message must not fail them.
        m_Log.Allow("AD-AdLoadFailed");
        // The rows are deliberately not in order of value. The slot sorts them, so index 0 is A
        // with 50, then B with 30 and C with 10.
        SetUnits({"C,2,Video,zasdk,10,C", "A,2,Video,zasdk,50,A", "B,2,Video,zasdk,30,B", "X,0,Bar,zasdk,9,X",
                  "Y,0,Bar,zasdk,4,Y"});
        SetPlacements({"Banner,Bar,,1,0,0,-1,0"});
    }

    /// Leaves the clock half a second after a waterfall tick would be, so that every three seconds hold exactly one.
    void Start() {
        StartServices();
        RunSeconds(0.5);
    }
    // With 0 seconds it just collects the calls made since the last time.
    std::vector<std::string> CallsIn(double seconds) {
        RunSeconds(seconds);
        return m_Sdk.TakeCalls();
    }
    // The two frames let the event reach the handler, so its state can be checked right
    // afterwards.
    void Raise(const std::string& unit, AdEvent event) {
        m_Sdk.Raise(unit, event);
        RunFrames(2);
    }
    // The index follows the value, highest first, and not the order of the rows.
    static const AdHandler& Unit(size_t index, std::string_view slot = "Video") {
        return *ads().GetAdInterface(slot)->GetHandlerList().at(index);
    }
    static void ShowBanner() { ads().ShowBannerAd("Banner", AdSize::Banner, AdPosition::Bottom); }

    // Put in place while the fixture is built, so the services find the scripted SDK when a test
    // starts them.
    Testing::ScriptedMediation& m_Sdk = Sdk::Mediation::Replace<Testing::ScriptedMediation>();
};

TEST_F(AdSlots, TheWaterfallStartsOneLoadATickFromTheMostValuableDown) {
    Start();
    // The clock goes from 0.5 to 2.5 s, short of the tick at 3; the next second crosses it.
    EXPECT_THAT(CallsIn(2), IsEmpty());
    EXPECT_THAT(CallsIn(1), ElementsAre("load A"));
    EXPECT_THAT(CallsIn(3), ElementsAre("load B"));
    EXPECT_THAT(CallsIn(3), ElementsAre("load C"));
    // Ten more ticks bring nothing, since all three units are still loading.
    EXPECT_THAT(CallsIn(30), IsEmpty());
}

TEST_F(AdSlots, NothingLoadsBelowALoadedUnitUntilThatIsShown) {
    Start();
    CallsIn(3);
    Raise("A", AdEvent::Loaded);
    EXPECT_THAT(CallsIn(9), IsEmpty());

    AdInterface& slot = *ads().GetAdInterface("Video");
    EXPECT_TRUE(slot.ShowAd(""));
    // While A is on show it no longer counts as loaded, so the next tick goes on to B.
    EXPECT_THAT(CallsIn(3), ElementsAre("show A", "load B"));
    Raise("B", AdEvent::Loaded);
    EXPECT_FALSE(slot.ShowAd("")) << "one at a time";

    Raise("A", AdEvent::Closed);
    // A is in Loading after its close although no "load A" was sent, and C is not asked for
    // because B is loaded.
    EXPECT_THAT(CallsIn(3), IsEmpty()) << "the SDK reloads A by itself";
    EXPECT_EQ(Unit(0).adState(), AdState::Loading);
    Raise("A", AdEvent::Loaded);
    // A and B are both loaded now, and the more valuable one is shown.
    EXPECT_TRUE(slot.ShowAd(""));
    EXPECT_THAT(CallsIn(0), ElementsAre("show A"));
}

TEST_F(AdSlots, AFailedUnitIsPassedOverForItsWaitAndOnlyASeriousFailurePausesThePlatform) {
    // The wait of 20 s is taken, but a load offset of 0.5 is not: the tick stays at three seconds,
    // or B and C would already have loaded in the first CallsIn(3).
    SetRemoteConfig({"ad_failed_wait_duration,20", "ad_fullscreen_load_offset,0.5"});
    Start();
    CallsIn(3);
    Raise("A", AdEvent::FailedToLoad);
    EXPECT_TRUE(Unit(1).isAdPlatformEnable());
    // A fails at about 3.5 s and is free again at 23.5. These 19 s end at 22.5, so it is still
    // Failed; the tick at 24 loads it.
    EXPECT_THAT(CallsIn(19), ElementsAre("load B", "load C"));
    EXPECT_EQ(Unit(0).adState(), AdState::Failed);
    RunSeconds(3);
    EXPECT_EQ(Unit(0).adState(), AdState::Loading);

    // This message pauses the whole platform, which is why B, a unit that did not fail, is the one
    // checked. The pause ends between 34 and 36 s later.
    m_Sdk.Raise("C", AdEvent::FailedToLoad, "Timed out");
    RunSeconds(34);
    EXPECT_FALSE(Unit(1).isAdPlatformEnable());
    RunSeconds(2);
    EXPECT_TRUE(Unit(1).isAdPlatformEnable());
}

/// A unit that has never loaded waits the configured time after a failure; one that has, the time of its kind.
struct FailedWait {
    const char* name;
    const char* slot;
    const char* unit;
    bool hasLoaded;
    double seconds;
};

class AdFailedWaits : public AdSlots, public testing::WithParamInterface<FailedWait> {};

TEST_P(AdFailedWaits, AFailedUnitIsAskedAgainAfterTheWaitOfItsKind) {
    // With one unit in each slot, no other unit can stand in the way of the one under test.
    SetUnits({"A,2,Video,zasdk,50,A", "M,7,MixView0,zasdk,5,M", "X,0,Bar,zasdk,9,X"});
    Start();
    // The waterfall doesn't load banners; X starts to load when it is shown. The tick within the
    // next three seconds starts A and M.
    ShowBanner();
    RunSeconds(3);
    // Each slot has one unit, and all three are loading now.
    const std::string unit = GetParam().unit;
    const AdHandler& handler = Unit(0, GetParam().slot);
    ASSERT_EQ(handler.adState(), AdState::Loading);
    if (GetParam().hasLoaded) Raise(unit, AdEvent::Loaded);
    Raise(unit, AdEvent::FailedToLoad);
    ASSERT_EQ(handler.adState(), AdState::Failed);

    const double failedAt = Time::realtimeSinceStartup();
    // The limit of 60 s lies above the longest wait in the table, 50 s.
    ASSERT_TRUE(RunUntil([&] { return handler.adState() != AdState::Failed; }, 60));
    const double waited = Time::realtimeSinceStartup() - failedAt;
    EXPECT_NEAR(waited, GetParam().seconds, 0.1);
}

// The 50 s are what holds without a remote value. Having loaded once shortens the wait to 30 s for
// a banner and 10 s for a mixed view, but leaves a video at 50.
INSTANTIATE_TEST_SUITE_P(, AdFailedWaits,
                         testing::Values(FailedWait{"NewVideo", "Video", "A", false, 50},
                                         FailedWait{"LoadedVideo", "Video", "A", true, 50},
                                         FailedWait{"NewBanner", "Bar", "X", false, 50},
                                         FailedWait{"LoadedBanner", "Bar", "X", true, 30},
                                         FailedWait{"NewMix", "MixView0", "M", false, 50},
                                         FailedWait{"LoadedMix", "MixView0", "M", true, 10}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(AdSlots, TwelveLoadedAdsAreEnoughUntilOneIsShown) {
    SetUnits({"A,2,Video,zasdk,100,A", "U1,2,Video,zasdk,50,U1", "U2,2,Video,zasdk,49,U2", "U3,2,Video,zasdk,48,U3",
              "U4,2,Video,zasdk,47,U4", "U5,2,Video,zasdk,46,U5", "U6,2,Video,zasdk,45,U6", "U7,2,Video,zasdk,44,U7",
              "U8,2,Video,zasdk,43,U8", "U9,2,Video,zasdk,42,U9", "U10,2,Video,zasdk,41,U10",
              "U11,2,Video,zasdk,40,U11", "U12,2,Video,zasdk,39,U12"});
    // The fixture's Banner placement points to the slot Bar, which has no unit in these rows and
    // would be reported as an error.
    SetPlacements({});
    Start();
    // Thirteen ticks in 39 s start one load each, so A and all twelve others are loading.
    ASSERT_EQ(CallsIn(39).size(), 13u);
    for (int i = 1; i <= 12; ++i) Raise("U" + std::to_string(i), AdEvent::Loaded);
    // The most valuable unit comes back from its wait above twelve loaded ones.
    Raise("A", AdEvent::FailedToLoad);
    // Covers A's wait of 50 s and at least one tick after it. A has left Failed but is not loaded
    // again.
    RunSeconds(56);
    EXPECT_EQ(Unit(0).adState(), AdState::NONE) << "twelve loaded ads are enough";

    EXPECT_TRUE(ads().GetAdInterface("Video")->ShowAd(""));
    RunSeconds(3);
    EXPECT_EQ(Unit(0).adState(), AdState::Loading) << "eleven are not";
}

TEST_F(AdSlots, AnotherAdaptersUnitIsNotLoadedBelowTwoLoadedOnes) {
    // By value the order is A, F1, F2, F3, B, F4, so index 3 is F3 and index 5 is F4.
    SetUnits({"A,2,Video,zasdk,50,A", "B,2,Video,zasdk,30,B", "F1,2,Video,facebook,45,F1", "F2,2,Video,facebook,40,F2",
              "F3,2,Video,facebook,35,F3", "F4,2,Video,facebook,20,F4"});
    SetPlacements({});
    ClassRegistry::Register<OtherAdsAdapter>();
    const OtherAdsAdapter::Config config;
    ASSERT_TRUE(ads().RegisterAdapter(*SDKConfig::S(), config));
    Start();
    EXPECT_EQ(ads().GetAfPlatformName("facebook"), "fb");

    RunSeconds(6);
    Raise("A", AdEvent::Loaded);
    Raise("B", AdEvent::Loaded);
    // Four ticks, enough for F2, F3 and F4 in turn. One loaded unit of the other adapter doesn't
    // hold back F2 and F3, but F4 has both A and B above it.
    RunSeconds(12);
    EXPECT_EQ(Unit(3).adState(), AdState::Loading) << "F3 is below one";
    EXPECT_EQ(Unit(5).adState(), AdState::NONE) << "F4 is below two";
}

TEST_F(AdSlots, ABannerFallsBackWhenItIsSlowOrFailsAndComesBackAfterItsWait) {
    SetUnits({"X,0,Bar,zasdk,9,X", "Y,0,Bar,zasdk,4,Y"});
    Start();
    ShowBanner();
    // The second "load X" is the refresh that follows a show. X has not answered after 4.9 s; at 5
    // s the slot gives it up and turns to Y.
    EXPECT_THAT(CallsIn(4.9), ElementsAre("load X", "show X", "load X"));
    EXPECT_THAT(CallsIn(0.2), ElementsAre("hide X", "load Y", "show Y", "load Y"));

    Raise("Y", AdEvent::FailedToLoad);
    // X was given up at about 5 s and waits 50 s, so with Y failed as well there is nothing to
    // show until about 55 s.
    EXPECT_THAT(CallsIn(49), ElementsAre("hide Y"));
    ads().HideBannerAd("Banner");
    RunSeconds(2);
    // By now X's wait is over, and hiding and showing again makes the slot choose anew.
    ShowBanner();
    EXPECT_THAT(CallsIn(0), Contains("show X"));
}

TEST_F(AdSlots, ABannerRefreshesEvery31SecondsUntilNoAdsModeHidesIt) {
    SetUnits({"X,0,Bar,zasdk,9,X"});
    Start();
    int changes = 0;
    EventSystem::S()->Register(SDKEventID::OnNoAdModeChange, [&](int, const Args&) { ++changes; });
    ShowBanner();
    Raise("X", AdEvent::Loaded);
    // Drops the calls of the first show, so that the refresh at 31 s is the next one seen.
    m_Sdk.TakeCalls();
    EXPECT_THAT(CallsIn(30.5), IsEmpty());
    EXPECT_THAT(CallsIn(1), ElementsAre("load X"));

    // The second call changes nothing, so the event is counted once.
    ads().SetNoAdsMode(true);
    ads().SetNoAdsMode(true);
    // Has no effect in this mode: over 70 s, more than two refresh periods, the hide is the one
    // call made.
    ShowBanner();
    EXPECT_THAT(CallsIn(70), ElementsAre("hide X"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(Platform::Preferences::GetInt("key_noads"), 1);
    // The last argument shows the banner in spite of the no-ads mode.
    ads().ShowBannerAd("Banner", AdSize::Banner, AdPosition::Top, 0, 0, true);
    EXPECT_THAT(CallsIn(0), Contains("show X"));
}

TEST_F(AdSlots, OddRowsAreSkippedAndNewRowsJoinTheirInterface) {
    ExpectError("Not Find AdAdapter For Ad:Lost");
    ExpectError("Not Find AdInterface For AdPlacement:Banner");
    // One row stays in Video: A, whose -99999 is just above the cut. Off at -100000, Blank without
    // a unit id, Twin with A's id again and Lost with an unknown network are left out.
    SetUnits({"A,2,Video,zasdk,-99999,A", "Off,2,Video,zasdk,-100000,Off", "Blank,2,Video,zasdk,5,",
              "Twin,2,Video,zasdk,7,A", "Lost,2,Video,nowhere,5,L", "N,3,Native,zasdk,5,N", "W,5,Wall,zasdk,5,W"});
    Start();
    EXPECT_EQ(ads().GetAdInterface("Video")->GetHandlerList().size(), 1u);
    EXPECT_EQ(ads().GetAdInterface("Native"), nullptr);
    EXPECT_THAT(ads().GetAdInterface("Wall")->GetHandlerList(), IsEmpty());
    EXPECT_THAT(Testing::ReportedEvents(), Contains("InterfaceInitFailed:3"));

    ExpectWarning("Not Find AdConfig For Interface:Wall");
    SetUnits({"A,2,Video,zasdk,90,A", "B,2,Video,zasdk,30,B", "New,2,Fresh,zasdk,5,New"});
    ads().ReInitAllAdData();
    // B joins and takes the first place, while A keeps its old value of -99999 although its new
    // row says 90. A slot that did not exist at the start, Fresh, is not created.
    EXPECT_EQ(Unit(0).ecpm(), 30);
    EXPECT_EQ(Unit(1).ecpm(), -99999);
    EXPECT_EQ(ads().GetAdInterface("Fresh"), nullptr);
    EXPECT_THAT(CallsIn(3), ElementsAre("load B"));
}

TEST_F(AdSlots, ANativeSlotShowsItsBestUnitThatHasNotFailed) {
    Start();
    SetUnits({"P,0,Feed,zasdk,9,P", "Q,0,Feed,zasdk,4,Q"});
    // Built by hand after its rows are set, so it doesn't depend on the slots made at the start.
    AdNativeInterface feed;
    feed.InitAdInterface("Feed", AdType::NativeAD);
    EXPECT_TRUE(feed.ShowAd(""));
    // Refused because P is already on show; no call is made for it.
    EXPECT_FALSE(feed.ShowAd(""));
    Raise("P", AdEvent::FailedToLoad);
    feed.HideAd();
    feed.ShowAd("");
    EXPECT_THAT(CallsIn(0), ElementsAre("load P", "show P", "hide P", "load Q", "show Q"));
}

TEST_F(AdSlots, ARevenueEventReachesAttributionInItsNumbering) {
    Start();
    // The caller's "type" is overwritten by the ad's own, network 8 goes out as "6", and the
    // unit's two ids become "source" and "pid".
    TaurusXAdsAdapter::SendAdEvent(
        "revenue", {{"type", "stale"}},
        {.adType = Sdk::AdFormat::RewardedVideo, .ecpm = 1.5f, .adUnitId = "u", .network = 8, .networkAdUnitId = "n"});
    EXPECT_EQ(Testing::LastRecorded("appsflyer", "revenue"),
              R"({"type":"2","ecpm":"1.5","pid":"n","source":"u","sdk_name":"6"})");
}

TEST_F(AdSlots, PlacementsOfAGroupShareTheirLastShow) {
    // Alone, with -1, belongs to no group, while Quick and Slow share group 0. Their intervals are
    // 30, 10 and 20 s.
    SetPlacements({"Alone,Video,,1,0,30,-1,0", "Quick,Video,,1,0,10,0,0", "Slow,Video,,1,0,20,0,0"});
    Start();
    const auto showable = [] {
        std::string names;
        for (const char* id : {"Alone", "Quick", "Slow"}) names += ads().GetAdPlacement(id)->IsTimeShowAble() ? id : "";
        return names;
    };
    // The intervals also count from the start, so half a second in, none may show.
    EXPECT_EQ(showable(), "");
    RunSeconds(30);
    // Restarts the clock of Quick and Slow together and leaves Alone untouched. After 11 s Quick's
    // 10 s are over, but Slow's 20 are not.
    ads().GetAdPlacement("Quick")->RecordShowTime();
    EXPECT_EQ(showable(), "Alone");
    RunSeconds(11);
    EXPECT_EQ(showable(), "AloneQuick");
}

}  // namespace
}  // namespace Dorvi
