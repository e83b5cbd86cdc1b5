#pragma once

#include <string>

namespace Platform {
class JsonFields;
}

namespace Dorvi {

/// The switch of one module of the rewards service.
struct ROXModuleConfig {
    void MapJson(Platform::JsonFields& fields);

    bool enable = false;
};

using ROXH5Config = ROXModuleConfig;
using ROXSectConfig = ROXModuleConfig;

struct ROXShareConfig : ROXModuleConfig {
    void MapJson(Platform::JsonFields& fields);

    std::string shareUrl;
};

struct ROXChatConfig : ROXModuleConfig {
    void MapJson(Platform::JsonFields& fields);

    int interval = 10;
};

/// The settings of the rewards service. Its application id is that of the mediation SDK.
struct RichOXConfig {
    void MapJson(Platform::JsonFields& fields);

    bool isEnable = false;
    /// The SDK's test mode, and more in the log.
    bool debug = false;
    int strategyId = 0;
    std::string platformId;
    std::string wechatAppId;
    /// Whether the device goes by `DeviceID::Get` rather than by the SDK's own id.
    bool customDeviceID = false;
    ROXH5Config roxH5Config;
    ROXShareConfig roxShareConfig;
    ROXSectConfig roxSectConfig;
    ROXChatConfig roxChatConfig;
};

}  // namespace Dorvi
