/*
 * Declares the settings of the analytics and attribution adapters, one struct for each, gathered
 * in DataAnalysisConfig. Each adapter struct inherits the switch, debug mode and priority of
 * SDKAdapterConfig and overrides adapterClassName to name its adapter. Those with values of their
 * own declare a MapJson that hides the inherited one; the rest are read through the inherited one.
 */
#pragma once

#include <string>

#include "platform/json.h"
#include "services/config/sdk_adapter_config.h"

namespace Dorvi {

// MapJson is not virtual, so the static type chooses it: mapped through an SDKAdapterConfig
// reference, appKey would not be read.
struct AppsflyerConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.AppsflyerDataAdapter"; }
    void MapJson(Platform::JsonFields& fields);

    /// A secret.
    std::string appKey;
};

// With no values of its own it needs no MapJson; the inherited one reads isEnable, isDebugMode and
// priority.
struct FacebookDataConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.FacebookDataAdapter"; }
};

struct FirebaseDataConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.FirebaseDataAdapter"; }
};

struct TalkingDataConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.TalkingDataAdapter"; }
    void MapJson(Platform::JsonFields& fields);

    std::string appId;
};

struct TenjinConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.TenjinDataAdapter"; }
    void MapJson(Platform::JsonFields& fields);

    /// Whether it is sent events, or only connects.
    bool isCustomEvent = false;
    /// A secret.
    std::string apiKey;
    std::string deeplink;
};

struct TTEvtConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.TTEvtAdapter"; }
};

struct RangersConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.RangersAdapter"; }
    void MapJson(Platform::JsonFields& fields);

    std::string appId;
    std::string channel;
};

// enableAF doesn't replace the inherited isEnable; the two are stored and read independently.
struct EmbedSDKConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.EmbedSDKAdapter"; }
    void MapJson(Platform::JsonFields& fields);

    /// Whether this adapter runs the attribution SDK, in place of the attribution adapter.
    bool enableAF = true;
    /// A secret.
    std::string afAppKey;
};

struct GameAnalysisConfig : SDKAdapterConfig {
    std::string_view adapterClassName() const override { return "Dorvi.GameAnalysisAdapter"; }
    void MapJson(Platform::JsonFields& fields);

    /// Handed to the SDK as it is.
    Platform::Json setting;
};

// Members are held by their exact types, so each one's own MapJson is picked. The isEnable here is
// a further switch beside the one in each adapter.
struct DataAnalysisConfig {
    void MapJson(Platform::JsonFields& fields);

    bool isEnable = true;
    AppsflyerConfig appsflyerConfig;
    FacebookDataConfig facebookConfig;
    FirebaseDataConfig firebaseConfig;
    TalkingDataConfig talkingDataConfig;
    TenjinConfig tenjinConfig;
    TTEvtConfig ttEvtConfig;
    RangersConfig rangersConfig;
    EmbedSDKConfig embedsdkConfig;
    GameAnalysisConfig gaConfig;
};

}  // namespace Dorvi
