/*
 * Rebuilds the shared asset table from shipped and downloaded package files and clears out
 * downloads that a new install has made stale. The shipped packages must be in the table alone
 * while `ProcessNewInstall` runs, as it compares them with the downloads and remembers the first
 * of them. `LocateBundle` then answers the engine from the finished table.
 */
#include "resources/bundles/asset_table_reload.h"

#include <filesystem>

#include "core/base/log.h"
#include "core/files/file_mgr.h"
#include "core/files/file_path.h"
#include "engine/assets/catalogue.h"
#include "platform/preferences.h"
#include "resources/bundles/asset_data_table.h"
#include "resources/settings/project_path_config.h"

namespace Dorvi {
namespace {

namespace Preferences = Platform::Preferences;

/// Lettered art carries its own languages, so the table's never changes.
constexpr std::string_view kTableLanguage = "cn";

void LoadShipped(AssetDataTable& table) {
    std::vector<std::string> files;
    FileMgr::S()->GetFileInInner(ProjectPathConfig::abConfigfileName(), files);
    for (const std::string& file : files) table.LoadPackageFromFile(file);
}

void LoadDownloaded(AssetDataTable& table) {
    std::vector<std::string> files;
    FilePath::GetFileInFolder(FilePath::persistentDataPath4Res(), ProjectPathConfig::abConfigfileName(), files);
    for (const std::string& file : files) table.LoadPackageFromFile(file);
}

bool CheckIsNewInstall(AssetDataTable& shipped) {
    const std::string key = Preferences::GetString(INNER_RES_PACKAGE);
    const AssetDataPackage* package = key.empty() ? nullptr : shipped.GetAssetDataPackage(key);
    if (!package) return true;
    // Only the low 32 bits are stored, so the subtraction is done on these and wraps: a build time
    // of 2^32 against a stored -1 gives 1, which still counts as the same install.
    const auto difference = static_cast<int32_t>(static_cast<uint32_t>(package->buildTime()) -
                                                 static_cast<uint32_t>(Preferences::GetInt(INNER_RES_BUILDTIME)));
    return difference < -1 || difference > 1;
}

void ProcessNewInstall(AssetDataTable& shipped) {
    const bool isNew = CheckIsNewInstall(shipped);
    Log::i("Check Is New Install:{0}", isNew ? "True" : "False");
    if (!isNew) return;

    AssetDataTable downloaded;
    LoadDownloaded(downloaded);
    // `false` leaves out shipped bundles that the downloaded table lacks, as there is no older
    // download to delete.
    for (const ABUnit& unit : ABUnitHelper::CalculateLateList(downloaded, shipped, false)) {
        const std::string file = ProjectPathConfig::AssetBundleName2ExterUrl(unit.abName);
        std::error_code error;
        // With an `error_code` a failure is logged rather than thrown, and a file already gone is
        // no error.
        std::filesystem::remove(file, error);
        if (error) Log::e("Can't delete the outdated bundle {0}: {1}", file, error.message());
    }

    if (shipped.allAssetDataPackages().empty()) return;
    const AssetDataPackage& first = shipped.allAssetDataPackages().front();
    Preferences::SetString(INNER_RES_PACKAGE, first.key());
    Preferences::SetInt(INNER_RES_BUILDTIME, static_cast<int32_t>(first.buildTime()));
    Preferences::Save();
}

std::string LocateBundle(std::string_view assetName) {
    const AssetDataTable& table = *AssetDataTable::S();
    // Asking `GetAssetData` first spares an error in the log for a name the table does not know.
    const std::string bundle = table.GetAssetData(assetName) ? table.ResolveBundleName(assetName) : "";
    return bundle.empty() ? "" : ProjectPathConfig::AssetBundleName2Url(bundle);
}

}  // namespace

void ReloadAssetTable() {
    AssetDataTable& table = *AssetDataTable::S();
    table.Reset();
    LoadShipped(table);
    ProcessNewInstall(table);
    // Comes second so that a downloaded package replaces the shipped one of its key, unless it is
    // older.
    LoadDownloaded(table);
    table.SwitchLanguage(kTableLanguage);
    Catalogue::SetLocator(&LocateBundle);
}

}  // namespace Dorvi
