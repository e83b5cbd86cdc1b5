/*
 * Loads the settings asset into a single SDKConfig and defines which JSON key fills which field.
 * The first call of SDKConfig::S runs Load, which hands the asset's values to JsonFields::Read
 * together with the config to fill; the top MapJson then names the nested structs, each with a
 * mapping of its own. A struct that extends another calls the base's MapJson first, so shared keys
 * and its own sit in the same JSON object. The key strings are the asset's format: renaming one
 * cuts the field off from its stored value.
 */
#include "services/config/sdk_config.h"

#include "core/base/log.h"
#include "core/engine_names.h"
#include "engine/assets/settings.h"
#include "platform/json_record.h"

namespace Dorvi {
namespace {

using Platform::JsonFields;

SDKConfig Load() {
    SDKConfig config;
    // The cast gives null both when nothing is found at this path and when the asset is not a
    // Settings, so both cases end in the branch that logs.
    if (const auto asset = std::dynamic_pointer_cast<Settings>(Assets::Find("Resources/Config/SDKConfig"))) {
        JsonFields::Read("SDKConfig", asset->values(), config);
    } else {
        Log::e("Not Find SDK Config, Will Use Default App Config.");
    }
    return config;
}

}  // namespace

SDKConfig* SDKConfig::S() {
    // Built once, even when several threads make the first call together. If Load throws, nothing
    // is kept and the next call tries again.
    static SDKConfig instance = Load();
    return &instance;
}

// Touches no field. Calling it through SDKConfig::S() is what loads the settings, since the object
// has to exist before this runs.
void SDKConfig::InitSDKConfig() const {
    Log::i("Init[SDKConfig]");
}

void SDKConfig::MapJson(JsonFields& fields) {
    fields("bundleIDIos", bundleIDIos)("bundleIDAndroid", bundleIDAndroid)("iosAppID", iosAppID);
    fields("channelID", channelID)("remoteAppID", remoteAppID);
    fields("keyValueConfig", keyValueConfig)("tableServerUrl", tableServerUrl);
    fields("buglyConfig", buglyConfig)("firebaseConfig", firebaseConfig)("dataAnalysisConfig", dataAnalysisConfig);
    fields("adsConfig", adsConfig)("socialConfig", socialConfig)("richOXConfig", richOXConfig);
}

// Not virtual, so an adapter struct with its own MapJson has to call this one by name, or these
// three keys go unread for it.
void SDKAdapterConfig::MapJson(JsonFields& fields) {
    fields("isEnable", isEnable)("isDebugMode", isDebugMode)("priority", priority);
}

void KeyValueConfig::MapJson(JsonFields& fields) {
    fields("url", url)("appName", appName);
}

void BuglyConfig::MapJson(JsonFields& fields) {
    fields("buglyID_Android", buglyID_Android)("buglyID_iOS", buglyID_iOS);
}

void FirebaseStorageConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("bucketUrl", bucketUrl);
}

// Not an adapter config itself, so there is no base call. remoteConfig and messageConfig are plain
// SDKAdapterConfig and bring only the three shared keys.
void FirebaseConfig::MapJson(JsonFields& fields) {
    fields("isEnable", isEnable)("remoteConfig", remoteConfig);
    fields("storageConfig", storageConfig)("messageConfig", messageConfig);
}

void FBConfig::MapJson(JsonFields& fields) {
    fields("appLinkAndroid", appLinkAndroid)("appLinkiOS", appLinkiOS)("shareLink", shareLink);
    fields("previewImageAndroid", previewImageAndroid)("previewImageiOS", previewImageiOS);
}

void SocialConfig::MapJson(JsonFields& fields) {
    fields("isEnable", isEnable)("fbConfig", fbConfig);
}

void AppsflyerConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("appKey", appKey);
}

void TalkingDataConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("appId", appId);
}

void TenjinConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("isCustomEvent", isCustomEvent)("apiKey", apiKey)("deeplink", deeplink);
}

void RangersConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("appId", appId)("channel", channel);
}

// From {"priority": 2, "enableAF": false} the base call takes priority and the line after it takes
// enableAF, both out of the one object.
void EmbedSDKConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("enableAF", enableAF)("afAppKey", afAppKey);
}

void GameAnalysisConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("setting", setting);
}

// The firebaseConfig here is the data adapter's and has another type than the top-level
// FirebaseConfig; only the nesting keeps the two equal keys apart.
void DataAnalysisConfig::MapJson(JsonFields& fields) {
    fields("isEnable", isEnable)("appsflyerConfig", appsflyerConfig)("facebookConfig", facebookConfig);
    fields("firebaseConfig", firebaseConfig)("talkingDataConfig", talkingDataConfig)("tenjinConfig", tenjinConfig);
    fields("ttEvtConfig", ttEvtConfig)("rangersConfig", rangersConfig)("embedsdkConfig", embedsdkConfig);
    fields("gaConfig", gaConfig);
}

void TaurusXAdsConfig::MapJson(JsonFields& fields) {
    SDKAdapterConfig::MapJson(fields);
    fields("appIDAndroid", appIDAndroid)("appIDIos", appIDIos);
}

void AdsConfig::MapJson(JsonFields& fields) {
    fields("isEnable", isEnable)("interstitialAdCoolingTime", interstitialAdCoolingTime);
    fields("rewardedVideoAdCoolingTime", rewardedVideoAdCoolingTime)("taurusXAdAdsConfig", taurusXAdAdsConfig);
}

// Also maps roxH5Config and roxSectConfig, which are aliases of this type, so a key added here
// appears in all four modules.
void ROXModuleConfig::MapJson(JsonFields& fields) {
    fields("enable", enable);
}

void ROXShareConfig::MapJson(JsonFields& fields) {
    ROXModuleConfig::MapJson(fields);
    fields("shareUrl", shareUrl);
}

void ROXChatConfig::MapJson(JsonFields& fields) {
    ROXModuleConfig::MapJson(fields);
    fields("interval", interval);
}

// The module switches are read whatever isEnable says; nothing here combines them.
void RichOXConfig::MapJson(JsonFields& fields) {
    fields("isEnable", isEnable)("debug", debug)("strategyId", strategyId)("platformId", platformId);
    fields("wechatAppId", wechatAppId)("customDeviceID", customDeviceID)("roxH5Config", roxH5Config);
    fields("roxShareConfig", roxShareConfig)("roxSectConfig", roxSectConfig)("roxChatConfig", roxChatConfig);
}

}  // namespace Dorvi
