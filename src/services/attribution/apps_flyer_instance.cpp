/*
 * Starts the attribution SDK and turns its conversion answers into a status and a media source
 * kept in the preferences. StartSdk registers this object as the receiver; a successful answer is
 * parsed and normalised, then goes to TakeConversion, which keeps the first values, reports to
 * analytics and sends the event. GetMediaSource reads from the preferences, so an answer from an
 * earlier launch still counts. The failure and app-open callbacks only log.
 */
#include "services/attribution/apps_flyer_instance.h"

#include "core/device/device_extensions.h"
#include "core/events/event_system.h"
#include "engine/scene/time.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "sdk/attribution/attribution.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/attribution/device_identity.h"
#include "services/config/sdk_config.h"
#include "services/social/open_url.h"

namespace Dorvi {
namespace {

namespace Preferences = Platform::Preferences;
using Platform::Json;

// Stored values are found again by these keys at later launches, so renaming one makes an install
// with an answer look like one without.
constexpr std::string_view kStatusKey = "AppsFlyerAttr";
constexpr std::string_view kMediaSourceKey = "AF_Media_Source";
constexpr int kMinSecondsBetweenSessions = 2;

// Text is used as it is and any other type through its JSON dump, so " Organic " becomes "organic"
// and the number 5 becomes "5". Comparisons with stored values and with kAdwordsSource rely on the
// lower case.
std::string Normalised(const Json& value) {
    return Platform::ToLower(Platform::Trim(value.isString() ? value.AsString() : value.Dump()));
}

/// True when `value` is the first for the key, and so is stored. A later one that differs is only reported.
bool KeepFirst(std::string_view key, const std::string& value) {
    const std::string stored = Preferences::GetString(key);
    // An empty string stands for "nothing stored yet", so storing an empty value leaves the key
    // open and the next call counts as the first again.
    if (stored.empty()) {
        Preferences::SetString(key, value);
    } else if (stored != value) {
        Log::e("AppsFlyerTrackerCallbacks SaveAttr:{0}   CurrentAttr:{1}", stored, value);
        DataAnalysisMgr::S()->CustomEvent("AppsFlyerTrackerExpection", value);
    }
    return stored.empty();
}

void TakeConversion(const std::string& status, const std::string& media) {
    DataAnalysisMgr& hub = *DataAnalysisMgr::S();
    if (KeepFirst(kStatusKey, status)) {
        // Reported only along with the first stored status, so later answers add nothing to this
        // timing.
        const auto seconds = static_cast<float>(Time::realtimeSinceStartup());
        hub.CustomEvent("g_attribute_get_time", Platform::FormatNumber(seconds));
    }
    KeepFirst(kMediaSourceKey, media);
    // These events carry the values of the current answer, even where KeepFirst held on to older
    // ones.
    hub.CustomEventLifeCircleSingle("AppsFlyerAttribute", status);
    hub.CustomEventLifeCircleSingle("AFAttribute_MediaSource", media);
    ReportDeviceIdentity();
    // Sent last, so that a listener calling GetMediaSource finds the value already stored.
    EventSystem::S()->Send(SDKEventID::OnAFStatusFetched);
}

}  // namespace

bool AppsFlyerInstance::IsNonOrganicUser() {
    return CustomExtensions::IsAfNonOrganic();
}

std::string AppsFlyerInstance::GetMediaSource() {
    return Preferences::GetString(kMediaSourceKey, "not_set");
}

void AppsFlyerInstance::StartSdk(std::string_view developerKey, bool isDebugMode) {
    Sdk::Attribution::S()->Start({.developerKey = std::string(developerKey),
                                  .appId = SDKConfig::S()->bundleID(),
                                  .isDebugMode = isDebugMode,
                                  .collectImei = true,
                                  .collectAndroidId = true,
                                  .minSecondsBetweenSessions = kMinSecondsBetweenSessions},
                                 {this, *this});
}

void AppsFlyerInstance::onConversionDataSuccess(std::string_view conversionData) {
    Sdk::Attribution::S()->Log("didReceiveConversionData", conversionData);
    // Text that can't be parsed gives a default Json here instead of an exception.
    const Json data = Json::TryParse(conversionData).value_or(Json());
    const Json& status = data["af_status"];
    const Json& media = data["media_source"];
    // An answer without a status is dropped before anything is stored or sent, even if it names a
    // media source.
    if (status.isNull()) return;
    try {
        TakeConversion(Normalised(status), media.isNull() ? "uncatched" : Normalised(media));
    } catch (const std::exception& error) {
        Log::e("AppsFlyerTrackerCallbacks:{0}", error.what());
    }
}

void AppsFlyerInstance::onConversionDataFail(std::string_view error) {
    Sdk::Attribution::S()->Log("didReceiveConversionDataWithError", error);
}

void AppsFlyerInstance::onAppOpenAttribution(std::string_view attributionData) {
    Sdk::Attribution::S()->Log("onAppOpenAttribution", attributionData);
}

void AppsFlyerInstance::onAppOpenAttributionFailure(std::string_view error) {
    Sdk::Attribution::S()->Log("onAppOpenAttributionFailure", error);
}

void AppsFlyerInstance::onOpenStoreLinkGenerated(std::string_view link) {
    OpenUrl(link);
}

}  // namespace Dorvi
