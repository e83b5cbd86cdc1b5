/*
 * Loads the settings asset once, fills an AppConfig from its JSON values and keeps it for later
 * calls. S sets up the save cipher as part of that first load, so a save file needs S to have
 * succeeded beforehand. InitAppConfig then applies the log level, and MapJson ties each JSON key
 * to its member.
 */
#include "resources/settings/app_config.h"

#include "core/persistence/save_cipher.h"
#include "engine/assets/settings.h"
#include "platform/console.h"
#include "platform/json_record.h"
#include "resources/loading/res_loader.h"
#include "resources/settings/project_path_config.h"

namespace Dorvi {
namespace {

constexpr uint32_t kLargestPort = 65535;

}  // namespace

std::optional<AppConfig> AppConfig::s_Instance;

AppConfig* AppConfig::S() {
    if (s_Instance) return &*s_Instance;
    s_Instance = LoadInstance();
    // A failure is not remembered: the next call tries to load again.
    if (!s_Instance) return nullptr;
    SaveCipher::Configure(s_Instance->m_SaveKey, s_Instance->m_SaveIv);
    return &*s_Instance;
}

std::optional<AppConfig> AppConfig::LoadInstance() {
    const Ref<ResLoader> loader = ResLoader::Allocate("AppConfig");
    auto settings = loader->LoadSync<Settings>(ProjectPathConfig::appConfigPath());
    if (!settings) {
        Log::w("Not Find App Config, Will Use Default App Config.");
        settings = loader->LoadSync<Settings>(ProjectPathConfig::DEFAULT_APP_CONFIG_PATH);
    }
    // The loader serves both attempts and is let go on every normal path; the shared pointer keeps
    // the settings alive for the conversion below.
    loader->Recycle2Cache();
    if (settings) return Platform::FromJson<AppConfig>(settings->values());
    Log::e("Not Find Default App Config File!");
    return std::nullopt;
}

void AppConfig::InitAppConfig() const {
    Log::i("Init[AppConfig]");
    // The line above is still logged under the earlier level.
    Log::SetLevel(m_LogLevel);
    // Some services write to the console past the log's level; a quiet setting keeps their chatter off the terminal.
    if (m_LogLevel < LogLevel::Normal) Platform::Console::SetEchoLevel(Platform::LogKind::Warning);
}

void AppConfig::MapJson(Platform::JsonFields& fields) {
    fields("serverIp", m_ServerIp)("serverPort", m_ServerPort, 0u, kLargestPort);
    // The bounds are the first and last enumerators, so a mode added after kRemote needs the upper
    // one moved. The same goes for appMode and logLevel.
    fields("serverMode", m_ServerMode, eServerMode::kLocal, eServerMode::kRemote);
    fields("appMode", m_AppMode, APP_MODE::DebugMode, APP_MODE::ReleaseMode)("debugSetting", m_DebugSetting);
    fields("logLevel", m_LogLevel, LogLevel::None, LogLevel::Max);
    fields("isGuideActive", m_IsGuideActive);
    fields("isResUpdateActive", m_IsResUpdateActive)("resUpdateVersion", m_ResUpdateVersion);
    fields("TarvoAppkey", m_TarvoAppKey)("TarvoChannelID", m_TarvoChannelID)("websocketUri", m_WebsocketUri);
    fields("saveKey", m_SaveKey)("saveIv", m_SaveIv);
}

void DebugSetting::MapJson(Platform::JsonFields& fields) {
    fields("dumpPath", m_DumpPath)("dumpToScreen", m_DumpToScreen)("dumpToFile", m_DumpToFile);
}

}  // namespace Dorvi
