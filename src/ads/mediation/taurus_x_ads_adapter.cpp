/*
 * Starts the mediation SDK from the adapter's settings, makes the handlers for its formats and
 * reports its ads to analytics. Impressions are reported by a tracker on the SDK itself,
 * independently of the handlers, while SendAdEvent adds the details of a line item to an event
 * that the caller names.
 */
#include "ads/mediation/taurus_x_ads_adapter.h"

#include "ads/mediation/taurus_x_ad_handlers.h"
#include "core/base/enum_name.h"
#include "resources/language/language_table.h"
#include "sdk/mediation/mediation.h"
#include "services/analytics/data_analysis_define.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/config/ads_config.h"

namespace Dorvi {
namespace {

/// How revenue events name each `Sdk::AdFormat`.
constexpr const char* typeDictionary[] = {"4", "0", "1", "3", "2", "unknown", "unknown", "5", "6"};

}  // namespace

bool TaurusXAdsAdapter::DoAdapterInit(const SDKConfig& /*config*/, const SDKAdapterConfig* adapterConfig) {
    // The cast gives null both for a missing configuration and for one of another adapter's type;
    // either way initialization fails before the SDK is touched.
    const auto* settings = dynamic_cast<const TaurusXAdsConfig*>(adapterConfig);
    if (!settings) return false;
    Sdk::Mediation& sdk = *Sdk::Mediation::S();
    sdk.SetLogEnable(true);
    // The tracker, the consent and the translator are all set before Init, so the SDK has them
    // from the moment this call starts it.
    RegisterTracker();
    sdk.SetGdprConsent(true);
    sdk.SetTranslator(&TDLanguageTable::Get);
    sdk.Init(settings->appIDAndroid);
    return true;
}

void TaurusXAdsAdapter::RegisterTracker() {
    Sdk::Mediation::S()->tracker.Add(this, [](const Sdk::AdEventArgs& args) {
        // The tracker hears other events too; only Shown counts as an impression, reported with
        // the ad's type and ecpm.
        if (args.event != Sdk::AdEvent::Shown) return;
        DataAnalysisMgr::S()->VendriEvt_AD_IMP(EnumName(args.lineItem.adType), args.lineItem.ecpm);
    });
}

void TaurusXAdsAdapter::SendAdEvent(std::string_view eventID, TextMap dict, const Sdk::LineItem& info) {
    using namespace DataAnalysisDefine;
    dict.Set(AF_SDK_ECPM, Value(info.ecpm).ToString());
    dict.Set(AF_PID, info.networkAdUnitId);
    dict.Set(AF_AD_SOURCE, info.adUnitId);
    // The enum's number is the index into the table: format 0 is reported as "4" and format 1 as
    // "0". The table has nine entries, so a format added to the enum needs one here, in the same
    // position.
    dict.Set(AF_AD_CLICK_TYPE, typeDictionary[static_cast<int>(info.adType)]);
    // The SDK's network number is mapped to a platform index first, and that index is what gets
    // reported.
    dict.Set(AF_SDK_NAME, std::to_string(GetPlatformIndexByZasdkIndex(info.network)));
    DataAnalysisMgr::S()->CustomEventDicWithAppsflyer(eventID, dict);
}

// Like the other factories below, this returns a new handler that the caller owns. It holds no SDK
// ad yet, since the ad object is made at the first load, when the handler's unit id is read.
IAdAdapter::HandlerPtr TaurusXAdsAdapter::CreateBannerHandler() {
    return std::make_unique<TaurusXAdBannerHandler>();
}

IAdAdapter::HandlerPtr TaurusXAdsAdapter::CreateInterstitialHandler() {
    return std::make_unique<TaurusXAdInterstitialHandler>();
}

IAdAdapter::HandlerPtr TaurusXAdsAdapter::CreateRewardVideoHandler() {
    return std::make_unique<TaurusXAdRewardedVideoHandler>();
}

IAdAdapter::HandlerPtr TaurusXAdsAdapter::CreateMixViewHandler() {
    return std::make_unique<TaurusXAdMixViewHandler>();
}

IAdAdapter::HandlerPtr TaurusXAdsAdapter::CreateMixFullScreenHandler() {
    return std::make_unique<TaurusXAdMixFullScreenHandler>();
}

}  // namespace Dorvi
