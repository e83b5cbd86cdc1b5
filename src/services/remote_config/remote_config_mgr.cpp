#include "services/remote_config/remote_config_mgr.h"

#include <array>

#include "core/files/file_path.h"
#include "core/time/timer.h"
#include "core/util/helper.h"
#include "platform/files/file.h"
#include "platform/json_record.h"
#include "platform/net/http_message.h"
#include "platform/preferences.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"
#include "platform/text/utf8.h"
#include "platform/time/clock.h"
#include "platform/version.h"
#include "resources/downloads/hot_update_res.h"
#include "resources/loading/res_loader.h"
#include "resources/loading/res_mgr.h"
#include "resources/settings/app_config.h"
#include "resources/tables/framework/ad_config_table.h"
#include "resources/tables/framework/remote_config_table.h"
#include "resources/tables/table_mgr.h"
#include "services/analytics/data_analysis_mgr.h"
#include "services/config/sdk_config.h"
#include "services/social/open_url.h"
#include "services/social/social_mgr.h"
#include "services/startup/ad_system_hooks.h"
#include "services/startup/sdk_mgr.h"

namespace Dorvi {
namespace {

using Platform::Json;

constexpr std::string_view KEY_LAST_UPDATE_TIME = "k_lpt123";
constexpr char m_RelativePath[] = "config/";
constexpr auto kDownloadInterval = Platform::TimeSpan::FromHours(3);
constexpr int kExpectedFileSize = 1000;
constexpr float kAdPollSeconds = 3;
constexpr int kAdPolls = 3;

/// Without trailing zeros, so that lists compare as versions do.
std::vector<int> VersionNumbers(std::string_view version) {
    std::vector<int> numbers = Helper::String2ListInt(version, ".");
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

std::string AddressOf(std::string_view fileName) {
    std::vector<std::string> parts = {std::string(Platform::Trim(SDKConfig::S()->bundleID()))};
    if (const auto version = Platform::Trim(AppConfig::S()->resUpdateVersion()); !version.empty()) {
        parts.emplace_back(version);
    }
    for (std::string& part : Platform::Split(std::string(m_RelativePath).append(fileName), '/')) parts.push_back(part);
    for (std::string& part : parts) part = Platform::EscapeUrl(part);
    return SDKConfig::S()->tableServerUrl + "/" + Platform::Join(parts, "/");
}

/// It keeps a server's error page from replacing a table.
bool LooksLikeTable(std::string_view raw) {
    return Platform::EqualsIgnoreCase(Platform::SkipByteOrderMark(raw).substr(0, 2), "ID");
}

std::vector<AdsUnitConfig> ParseAdUnits(std::string_view text) {
    const Json config = Json::Parse(text);
    std::vector<AdsUnitConfig> units;
    for (const Json& entry : config["pids"].AsArray()) {
        AdsUnitConfig& unit = units.emplace_back();
        Platform::JsonFields fields = Platform::JsonFields::Reading(entry);
        fields("Id", unit.Id)("AdType", unit.AdType)("AdInterface", unit.AdInterface)("AdPlatform", unit.AdPlatform);
        fields("Ecpm", unit.Ecpm)("UnitIDAndroid", unit.UnitIDAndroid)("UnitIDIos", unit.UnitIDIos);
    }
    return units;
}

}  // namespace

bool RemoteConfigMgr::CheckAppHasNewVersion() {
    const std::optional<ConfigHandler> self = TDAppConfigTable::GetConfigHandler(SDKConfig::S()->bundleID());
    return self && IsNewerVersion(self->version(), Platform::kAppVersion);
}

bool RemoteConfigMgr::IsNewerVersion(std::string_view version, std::string_view than) {
    return VersionNumbers(version) > VersionNumbers(than);
}

float RemoteConfigMgr::SafetyParseFloat(std::string_view value) {
    const size_t point = value.find('.');
    if (point == std::string_view::npos) return Helper::String2Float(value);
    const std::string rest = Platform::ReplaceAll(value.substr(point), ".", "0");
    return Helper::String2Float(fmt::format("{}.{}", value.substr(0, point), rest));
}

void RemoteConfigMgr::OpenAppDownloadUrl(const std::optional<ConfigHandler>& handler) {
    if (!handler) return;
    if (const std::string url = handler->download_url(); !url.empty()) {
        OpenUrl(url);
    } else {
        SocialMgr::S()->OpenMarketDownloadPage(handler->identifier);
    }
}

void RemoteConfigMgr::Init() {
    if (!m_ResLoader) m_ResLoader = ResLoader::Allocate("RemoteConfig");
}

void RemoteConfigMgr::AddExtendConfig(std::string name) {
    if (!Platform::IsContainedPath(name)) return Log::e("Not a file of the table folder: {0}", name);
    m_ExtendConfigs.push_back(std::move(name));
}

void RemoteConfigMgr::StartChecker(Action listener) {
    Init();
    if (AppConfig::S() && AppConfig::S()->isResUpdateActive()) {
        m_Listener = std::move(listener);
        if (m_CheckIndex < 0) OnStepFinish();
    } else {
        listener();
    }
    DataAnalysisMgr::S()->CheckRemoteConfig();
}

void RemoteConfigMgr::OnStepFinish() {
    static constexpr std::array m_CheckFuns = {&RemoteConfigMgr::UpdateConfigFile,
                                               &RemoteConfigMgr::UpdateRemoteAdConfig};
    if (++m_CheckIndex < std::ssize(m_CheckFuns)) return (this->*m_CheckFuns[m_CheckIndex])();

    m_CheckIndex = -1;
    std::exchange(m_Listener, nullptr)();
    Log::i("Config Update Finish.");
    DataAnalysisMgr::S()->CheckRemoteConfig();
}

bool RemoteConfigMgr::IsDownloadDue() const {
    if (m_IsRemoteAdConfigPullSuccess) return false;
    const std::optional<int64_t> last = Platform::ParseInt64(Platform::Preferences::GetString(KEY_LAST_UPDATE_TIME));
    return !last || Platform::DateTime(*last) < Platform::Clock::Now() - kDownloadInterval;
}

void RemoteConfigMgr::UpdateConfigFile() {
    if (!IsDownloadDue()) return OnStepFinish();
    // What an earlier check downloaded would otherwise count as loaded already.
    m_ResLoader->ReleaseAllRes();
    m_IsDownloadRemoteSuccess = true;
    for (const char* fileName : {"app_config.txt", "remote_config.txt", "ad_config.txt"}) QueueDownload(fileName);
    for (const std::string& fileName : m_ExtendConfigs) QueueDownload(fileName);
    m_ResLoader->LoadAsync({this, &RemoteConfigMgr::OnAllFilesDownloaded});
}

void RemoteConfigMgr::QueueDownload(const std::string& fileName) {
    const std::string resName = ResPackageHandler::AssetName2ResName(fileName);
    m_ResLoader->Add2Load(resName, {this, &RemoteConfigMgr::OnFileDownloaded});
    dynamic_cast<HotUpdateRes&>(*Ref(ResMgr::FindRes(resName)))
        .SetUpdateInfo(FilePath::persistentDataPath4Res() + m_RelativePath + fileName, AddressOf(fileName),
                       kExpectedFileSize, &LooksLikeTable);
}

void RemoteConfigMgr::OnFileDownloaded(bool result, IRes& res) {
    if (result) return Log::i("Update Config Success:{0}", res.name());
    Log::w("Update Config Error:{0}", res.name());
    m_IsDownloadRemoteSuccess = false;
}

void RemoteConfigMgr::OnAllFilesDownloaded() {
    if (m_IsDownloadRemoteSuccess) {
        Platform::Preferences::SetString(KEY_LAST_UPDATE_TIME, std::to_string(Platform::Clock::Now().ticks()));
        SDKMgr::S()->StartRoutine(TableMgr::S()->ReadAll({TDRemoteConfigTable::metaData(), TDAdConfigTable::metaData()},
                                                         AdSystemHooks::S().reloadAds));
    }
    OnStepFinish();
}

void RemoteConfigMgr::UpdateRemoteAdConfig() {
    const auto poll = [this](int count) {
        if (!CheckFirebaseADConfig() && count < kAdPolls) return;
        Timer::Cancel(std::exchange(m_CancleId, -1));
        OnStepFinish();
    };
    m_CancleId = Timer::S()->Post2Scale({this, poll}, kAdPollSeconds, kAdPolls);
}

bool RemoteConfigMgr::CheckFirebaseADConfig() {
    const std::string config = FirebaseRemoteConfigMgr::S()->GetValueString(m_ADDataWarp);
    if (config.empty()) {
        Log::w("#RemoteConfigMgr-CheckFirebaseADConfig : config is null");
        return false;
    }
    try {
        TDAdConfigTable::RefreshDataList(ParseAdUnits(config));
    } catch (const Platform::JsonError& error) {
        Log::e(error.what());
        return false;
    }
    AdSystemHooks::S().reloadAds();
    m_IsRemoteAdConfigPullSuccess = true;
    return true;
}

}  // namespace Dorvi
