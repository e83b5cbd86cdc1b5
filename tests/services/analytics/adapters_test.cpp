/*
 * Sends events through the analytics hub and compares what the separate SDK adapters record,
 * because one call comes out under different names, keys and value types, or not at all, depending
 * on the SDK. The fixture starts the services with custom events switched on for tenjinData, and
 * ExpectEvent gathers the records of one event from eight SDKs into a single object to compare.
 * The catalogue tests at the end use the plain services fixture and cover lookup tables, action
 * counters and the parsing of AB answers.
 */
#include "core/util/class_registry.h"
#include "platform/preferences.h"
#include "services/analytics/adapters/tt_event_sender.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/analytics/utility_mgr.h"
#include "support/services/heard_events.h"
#include "support/services/services_test.h"

namespace Dorvi {
namespace {

using Platform::Json;
using Testing::LastRecorded;

class AnalyticsAdaptersTest : public Testing::ServicesTest {
protected:
    AnalyticsAdaptersTest() {
        // Has to be set before StartServices, so that the adapters start with it. Without it
        // tenjinData would be missing from the expectations below.
        SDKConfig::S()->dataAnalysisConfig.tenjinConfig.isCustomEvent = true;
        StartServices();
    }

    /// `expected` has the parameters by SDK, and lacks the SDKs that must not have got the event.
    static void ExpectEvent(std::string_view event, std::string_view expected) {
        Json got = Json::Object();
        for (const char* sdk :
             {"appsflyer", "facebook", "firebase", "gameanalysis", "rangers", "talkingData", "tenjinData", "embed"}) {
            // An SDK without a record adds no key, so an unwanted receiver shows up as a
            // difference just as a missing one does.
            for (const Json& params : Testing::Recorded(sdk, event)) got.Set(sdk, params);
        }
        EXPECT_TRUE(got == Json::Parse(expected)) << event << ": " << got.Dump();
    }

    // Members are initialised before the constructor's body runs, so the hub is first asked for
    // before StartServices is called.
    DataAnalysisMgr& m_Hub = *DataAnalysisMgr::S();
};

TEST_F(AnalyticsAdaptersTest, EachSdkGetsALabelInItsOwnForm) {
    // The plain call passes appsflyer by; the variants with Appsflyer in their name include it.
    // Without a label, rangers gets the filler pair "null", while firebase gets an empty
    // description.
    m_Hub.CustomEvent("bare");
    ExpectEvent("bare", R"({"facebook": {"_valueToSum": 1}, "firebase": {"description": ""}, "gameanalysis": {},
        "rangers": {"null": "null"}, "talkingData": {}, "tenjinData": {}, "embed": {}})");

    // A number as the label stays a number for gameanalysis and rangers and becomes the text "2.5"
    // for the others.
    m_Hub.CustomEventWithAppsflyer("number", 2.5f);
    ExpectEvent("number",
                R"({"appsflyer": {"description": "2.5"}, "facebook": {"fb_description": "2.5", "_valueToSum": 1},
        "firebase": {"description": "2.5"}, "gameanalysis": {"value": 2.5}, "rangers": {"label": 2.5},
        "talkingData": {"_label": "2.5"}, "tenjinData": {"value": "2.5"}, "embed": {"label": "2.5"}})");

    // Gameanalysis joins a text label to the event name with a colon, so it is the sole receiver
    // under "e:lbl".
    m_Hub.CustomEvent("e", "lbl");
    ExpectEvent("e:lbl", R"({"gameanalysis": {}})");
}

TEST_F(AnalyticsAdaptersTest, MapsKeepTheirNumbersWhereTheSdkTakesThem) {
    // Firebase and embed turn the 3 into text, talkingData adds a fixed `_label`, and tenjinData
    // gets no maps at all.
    m_Hub.CustomEventDic("values", ValueMap{{"n", 3}});
    ExpectEvent("values", R"({"facebook": {"n": 3, "_valueToSum": 1}, "firebase": {"n": "3"}, "gameanalysis": {"n": 3},
        "rangers": {"n": 3}, "talkingData": {"_label": "label", "n": 3}, "embed": {"n": "3"}})");

    m_Hub.CustomEventDicWithAppsflyer("ShowAD", TextMap{{"k", "v"}});
    ExpectEvent("ShowAD", R"({"appsflyer": {"k": "v"}, "facebook": {"k": "v", "_valueToSum": 1}, "firebase": {"k": "v"},
        "rangers": {"k": "v"}, "talkingData": {"_label": "label", "k": "v"}})");
}

TEST_F(AnalyticsAdaptersTest, AValueAndItsMapAreMergedByEachSdksRule) {
    // Without a label or a map, the value reaches just facebook, as `_valueToSum`, and embed, as
    // `revenue` in text form.
    m_Hub.CustomValueEvent("alone", 0.5f);
    ExpectEvent("alone", R"({"facebook": {"_valueToSum": 0.5}, "embed": {"revenue": "0.5"}})");

    // The map brings its own `revenue`, which collides with the value. Facebook keeps both under
    // separate keys, firebase sees the map alone, and for embed the value 0.5 replaces the map's
    // "9".
    m_Hub.CustomValueEvent("texts", 0.5f, "x", TextMap{{"revenue", "9"}});
    ExpectEvent("texts", R"({"facebook": {"fb_description": "x", "revenue": "9", "_valueToSum": 0.5},
        "firebase": {"revenue": "9"}, "embed": {"revenue": "0.5", "label": "x"}})");

    // With a ValueMap the rule for embed is reversed: the map's 9 wins over the value 0.5.
    m_Hub.CustomValueEvent("values", 0.5f, "x", ValueMap{{"revenue", 9}});
    EXPECT_EQ(LastRecorded("embed", "values"), R"({"revenue":"9","label":"x"})");

    const AppsflyerConfig& config = SDKConfig::S()->dataAnalysisConfig.appsflyerConfig;
    // The hub's value events do not reach appsflyer, as the cases above show, so its adapter is
    // created by class name and called directly. The value then goes out as `af_revenue`.
    const auto attribution = CustomExtensions::CreateHandler<IDataAnalysisAdapter>(config.adapterClassName());
    attribution->CustomValueEvent("w_ad_imp", 0.5f, "x", TextMap());
    ExpectEvent("w_ad_imp", R"({"appsflyer": {"af_revenue": "0.5", "description": "x"}})");
}

TEST_F(AnalyticsAdaptersTest, LevelsReachTheSdksThatKnowThem) {
    // One failed level has two forms: an Event_Dying event for facebook and firebase, and a
    // progression with status "fail" for gameanalysis.
    m_Hub.LevelFailed("L1", "full");
    ExpectEvent("Event_Dying", R"({"facebook": {"fb_level": "L1", "fb_description": "full", "_valueToSum": 1},
        "firebase": {"levelID": "L1", "reason": "full"}})");
    ExpectEvent("progression", R"({"gameanalysis": {"status": "fail", "level": "L1", "reason": "full"}})");
    m_Hub.SetUserLevel(7);
    ExpectEvent("LevelUp", R"({"firebase": {"level_up": 7}})");  // the SDK's own name for a level
}

TEST_F(AnalyticsAdaptersTest, ThePublishersSdkNeverHearsTheEventsItIgnores) {
    const char* ignored[] = {
        "w_ad_imp",         "IPU_Interstitial",  "IPU_RewardVideo",  "IPU_MixView",        "ShowAD",
        "RewardVideoState", "InterstitialState", "Impression_Video", "Impression_MixView", "Impression_Inter",
        "PanelEvent",       "SinglePanelEvent",  "DOWNLOAD_APP"};
    for (const char* event : ignored) {
        m_Hub.CustomEvent(event, "l");
        m_Hub.CustomEventDic(event, TextMap{{"k", "v"}});
        m_Hub.CustomValueEvent(event, 1, "l", ValueMap{{"k", 1}});
        EXPECT_TRUE(Testing::Recorded("embed", event).empty()) << event;
        // Proves that the calls really went out. It is two and not three because rangers takes the
        // label and the map but not the value event.
        EXPECT_EQ(Testing::Recorded("rangers", event).size(), 2u) << event;
    }
    // Shares the IPU_ prefix with ignored names but is not one of them, so embed must still hear
    // it.
    m_Hub.CustomEvent("IPU_Banner", "l");
    EXPECT_EQ(Testing::Recorded("embed", "IPU_Banner").size(), 1u);
}

using AnalyticsCatalogueTest = Testing::ServicesTest;

TEST_F(AnalyticsCatalogueTest, NetworksAreRenumbered) {
    // The pairs include both ends: 39 is the last index of the table below, while 40 and -1 lie
    // outside it and fall back to 37 instead of reading past the table.
    for (const auto& [embed, own] :
         {std::pair{0, 37}, {2, 2}, {8, 6}, {9, 37}, {32, 40}, {39, 37}, {40, 37}, {-1, 37}}) {
        EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByZasdkIndex(embed), own) << embed;
    }
}

TEST_F(AnalyticsCatalogueTest, EveryNetworkOfTheEmbedNumberingHasItsOwnNumber) {
    // By the embed SDK's index: the index of the same network in the analytics list, 37 ("unknown") for one that
    // the list lacks.
    constexpr int kOwn[] = {37, 9,  2,  4,  10, 3,  8,  0,  6,  37, 7,  17, 11, 37, 31, 32, 26, 12, 19, 20,
                            33, 34, 35, 24, 30, 25, 28, 29, 27, 36, 38, 39, 40, 37, 37, 37, 37, 37, 37, 37};
    for (int embed = 0; embed < std::ssize(kOwn); ++embed) {
        // The position is the embed index and the entry is the analytics index: position 8 holds
        // 6, and position 32 holds 40.
        EXPECT_EQ(DataAnalysisDefine::GetPlatformIndexByZasdkIndex(embed), kOwn[embed]) << embed;
    }
}

TEST_F(AnalyticsCatalogueTest, TheFirstRatioOfALanguageWins) {
    for (const auto& [locale, ratio] : {std::pair{"en_US", 1.f}, {"es_ES", 0.6f}, {"pt_BR", 0.36f}, {"zh_CN", 0.1f}}) {
        // Set anew in each round, so getRatio has to follow the current locale and may not keep
        // its first result.
        setenv("LC_ALL", locale, 1);
        EXPECT_EQ(UtilityMgr::S()->getRatio(), ratio) << locale;
    }
}

TEST_F(AnalyticsCatalogueTest, AnActionIsDueAtEachInterval) {
    VendriEvtDefine::SetPlayerActionInterval("tap", 3, false);
    // With an interval of 3, the third count is due and the count then starts over, so the fourth
    // is not.
    for (const bool isDue : {false, false, true, false})
        EXPECT_EQ(VendriEvtDefine::AddPlayerActionCount("tap", 1), isDue);
    // No interval was set for "swipe", so even a count of 99 is not due, and an error is logged
    // instead.
    ExpectError("error type: swipe");
    EXPECT_FALSE(VendriEvtDefine::AddPlayerActionCount("swipe", 99));
}

TEST_F(AnalyticsCatalogueTest, OnlyTheFirstAbAnswerCounts) {
    // Has to exist before the callbacks run, or the first fetch would go unheard.
    const Testing::HeardEvents fetched(SDKEventID::OnLibraABAllFetch);
    // Quotes and blanks are stripped, and what follows the second equals sign is dropped: this
    // gives key `a` with value `1`, and no key `b`.
    TTEventSender::abConfsCallback(R"("a" = "1"=b)");
    TTEventSender::abConfsCallback("a=2");
    EXPECT_EQ(fetched.count(), 1);
    EXPECT_EQ(TTEventSender::GetABTestConf("a", "none"), "1");
    EXPECT_EQ(TTEventSender::GetABTestConf("b", "none"), "none");
}

}  // namespace
}  // namespace Dorvi
