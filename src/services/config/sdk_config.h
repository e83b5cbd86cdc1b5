#pragma once

#include <string>

#include "services/config/ads_config.h"
#include "services/config/data_analysis_config.h"
#include "services/config/rich_ox_config.h"

namespace Dorvi {

/// The crash reporter's application ids.
struct BuglyConfig {
    void MapJson(Platform::JsonFields& fields);

    std::string buglyID_Android;
    std::string buglyID_iOS;
};

using FirebaseRemoteConfig = SDKAdapterConfig;
using FirebaseMessageConfig = SDKAdapterConfig;

struct FirebaseStorageConfig : SDKAdapterConfig {
    void MapJson(Platform::JsonFields& fields);

    std::string bucketUrl;
};

/// The settings of the remote-config and push-messaging service.
struct FirebaseConfig {
    void MapJson(Platform::JsonFields& fields);

    bool isEnable = true;
    FirebaseRemoteConfig remoteConfig;
    FirebaseStorageConfig storageConfig;
    FirebaseMessageConfig messageConfig;
};

/// What shares on the social network point at.
struct FBConfig {
    void MapJson(Platform::JsonFields& fields);

    std::string appLinkAndroid;
    std::string appLinkiOS;
    std::string previewImageAndroid;
    std::string previewImageiOS;
    std::string shareLink;
};

struct SocialConfig {
    void MapJson(Platform::JsonFields& fields);

    bool isEnable = true;
    FBConfig fbConfig;
};

/// What callers of `FetchRemoteConfParams` pass for the endpoint.
struct KeyValueConfig {
    void MapJson(Platform::JsonFields& fields);

    /// Empty for the embedded server.
    std::string url;
    std::string appName;
};

/// The settings asset of the outside services.
struct SDKConfig {
    /// A private copy of the asset, loaded on first use. Without the asset an error is logged and the defaults hold.
    /// Throws when a value in it is of the wrong type.
    static SDKConfig* S();

    void InitSDKConfig() const;

    /// The identifier of this application.
    const std::string& bundleID() const { return bundleIDAndroid; }

    void MapJson(Platform::JsonFields& fields);

    std::string bundleIDIos;
    std::string bundleIDAndroid;
    std::string iosAppID;
    std::string channelID;
    std::string remoteAppID;
    KeyValueConfig keyValueConfig;
    /// The base address of the server that has newer table files.
    std::string tableServerUrl;
    BuglyConfig buglyConfig;
    FirebaseConfig firebaseConfig;
    DataAnalysisConfig dataAnalysisConfig;
    AdsConfig adsConfig;
    SocialConfig socialConfig;
    RichOXConfig richOXConfig;
};

}  // namespace Dorvi
