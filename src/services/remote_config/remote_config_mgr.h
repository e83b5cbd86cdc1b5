#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/base/singleton.h"
#include "engine/base/callback.h"
#include "services/cross_promotion/app_config_table.h"
#include "services/remote_config/firebase_remote_config_mgr.h"

namespace Dorvi {

class IRes;
class ResLoader;

/// Brings tables up to date in two steps: newer files from the table server, and then the ad units of the
/// remote-config service. It also knows where the maker's applications are downloaded.
class RemoteConfigMgr final : public TSingleton<RemoteConfigMgr> {
public:
    /// Whether the table "app_config" has a later version of this application.
    static bool CheckAppHasNewVersion();
    /// Compares number by number, so that "1.10" is newer than "1.9".
    static bool IsNewerVersion(std::string_view version, std::string_view than);
    /// "1.2.3" gives 1.0203, and what does not parse 0. It does not keep the order of versions: "1.10" gives 1.01.
    static float SafetyParseFloat(std::string_view value);
    /// The application's own address, or else its store page.
    static void OpenAppDownloadUrl(const std::optional<ConfigHandler>& handler);

    void Init();
    /// One more file to download from the table folder. A name that leads out of it is refused with an error.
    void AddExtendConfig(std::string name);
    /// Runs the steps if the application looks for remote resources at all. `listener` replaces any earlier one and
    /// is called once, when they have ended.
    void StartChecker(Action listener);

    /// Takes the ad units from the remote-config service; false when it has none.
    bool CheckFirebaseADConfig();

private:
    void OnStepFinish();

    void UpdateConfigFile();
    bool IsDownloadDue() const;
    void QueueDownload(const std::string& fileName);
    void OnFileDownloaded(bool result, IRes& res);
    void OnAllFilesDownloaded();

    void UpdateRemoteAdConfig();

    /// The running step; -1 while none does.
    int m_CheckIndex = -1;
    Ref<ResLoader> m_ResLoader;
    Action m_Listener;
    std::vector<std::string> m_ExtendConfigs;
    bool m_IsDownloadRemoteSuccess = true;
    bool m_IsRemoteAdConfigPullSuccess = false;
    FirebaseDataWrap m_ADDataWarp{"adconfig", ""};
    int m_CancleId = -1;
};

}  // namespace Dorvi
