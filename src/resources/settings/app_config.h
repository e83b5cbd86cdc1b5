#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/base/log.h"

namespace Platform {
class JsonFields;
}

namespace Dorvi {

enum class APP_MODE { DebugMode, TestMode, ReleaseMode };
enum class eServerMode { kLocal, kRemote };

/// Where the debug logger captures the log.
struct DebugSetting {
    void MapJson(Platform::JsonFields& fields);

    std::string m_DumpPath;
    bool m_DumpToScreen = false;
    bool m_DumpToFile = true;
};

/// The application's own settings asset.
class AppConfig {
public:
    /// Loaded on first use, which also hands the save files their key. Null, with an error logged, when there is no
    /// such asset. Throws when a value in it is of the wrong type.
    static AppConfig* S();

    /// Applies the log level.
    void InitAppConfig() const;

    const std::string& serverIp() const { return m_ServerIp; }
    uint32_t serverPort() const { return m_ServerPort; }
    eServerMode serverMode() const { return m_ServerMode; }
    APP_MODE appMode() const { return m_AppMode; }
    /// For this run only.
    void SetAppMode(APP_MODE mode) { m_AppMode = mode; }

    /// Whether the tutorial runs at all.
    bool isGuideActive() const { return m_IsGuideActive; }
    /// Whether remote resources are looked for, and in which version's folder.
    bool isResUpdateActive() const { return m_IsResUpdateActive; }
    const std::string& resUpdateVersion() const { return m_ResUpdateVersion; }

    const std::string& TarvoAppkey() const { return m_TarvoAppKey; }
    const std::string& TarvoChannelID() const { return m_TarvoChannelID; }
    const std::string& websocketUri() const { return m_WebsocketUri; }

    const std::string& dumpPath() const { return m_DebugSetting.m_DumpPath; }
    bool dumpToScreen() const { return m_DebugSetting.m_DumpToScreen; }
    bool dumpToFile() const { return m_DebugSetting.m_DumpToFile; }

    /// The texts from which the cipher of the save files is set up. Other texts can't read the saves there are.
    const std::string& saveKey() const { return m_SaveKey; }
    const std::string& saveIv() const { return m_SaveIv; }

    void MapJson(Platform::JsonFields& fields);

private:
    static std::optional<AppConfig> LoadInstance();

    static std::optional<AppConfig> s_Instance;

    std::string m_ServerIp;
    uint32_t m_ServerPort = 0;
    eServerMode m_ServerMode = eServerMode::kLocal;
    APP_MODE m_AppMode = APP_MODE::ReleaseMode;
    DebugSetting m_DebugSetting;
    LogLevel m_LogLevel = LogLevel::Max;
    bool m_IsGuideActive = false;
    bool m_IsResUpdateActive = false;
    std::string m_ResUpdateVersion;
    std::string m_TarvoAppKey;
    std::string m_TarvoChannelID;
    std::string m_WebsocketUri;
    std::string m_SaveKey;
    std::string m_SaveIv;
};

}  // namespace Dorvi
