/*
 * Finds the settings asset that names the other asset locations, keeps one parsed copy of it and
 * builds bundle paths from its values. The readers go through Get, which asks S, and S loads the
 * asset when no copy is held. The bundle methods put a root folder in front of the configured
 * relative folder and the bundle name, and AssetBundleUrl2Name takes those same prefixes off
 * again.
 */
#include "resources/settings/project_path_config.h"

#include "core/base/log.h"
#include "core/engine_names.h"
#include "core/files/file_path.h"
#include "engine/assets/settings.h"
#include "platform/files/package.h"
#include "platform/json_record.h"

namespace Dorvi {
namespace {

// An asset that exists under the name but is not a Settings also gives null, so callers treat it
// as absent.
std::shared_ptr<Settings> FindSettings(std::string_view name) {
    return std::dynamic_pointer_cast<Settings>(Assets::Find(name));
}

}  // namespace

std::optional<ProjectPathConfig> ProjectPathConfig::s_Instance;

const ProjectPathConfig* ProjectPathConfig::S() {
    // A failed load leaves the instance empty, so each later call searches and logs again.
    if (!s_Instance) s_Instance = LoadInstance();
    return s_Instance ? &*s_Instance : nullptr;
}

void ProjectPathConfig::Reset() {
    // Pointers that S returned earlier dangle after this.
    s_Instance.reset();
}

std::optional<ProjectPathConfig> ProjectPathConfig::LoadInstance() {
    std::shared_ptr<Settings> settings = FindSettings(PROJECT_CONFIG_PATH);
    if (!settings) {
        Log::w("Not Find Project Config File, Try Load Default Config.");
        // The default stands in only for an asset that was not found; the two are not merged.
        settings = FindSettings(DEFAULT_PROJECT_CONFIG_PATH);
    }
    if (settings) return Platform::FromJson<ProjectPathConfig>(settings->values());
    Log::e("Not Find Default Project Config File!");
    return std::nullopt;
}

std::string ProjectPathConfig::Get(std::string ProjectPathConfig::*field) {
    const ProjectPathConfig* config = S();
    return config ? config->*field : std::string();
}

std::string ProjectPathConfig::absExportRootFolder() {
    return FilePath::streamingAssetsPath() + abRelativePath();
}

std::string ProjectPathConfig::projectToolsFolder() {
    // No separator is put between the parts; the default value brings its own leading slash.
    return Platform::Package::path().string() + Get(&ProjectPathConfig::m_ProjectToolsFolder);
}

std::string ProjectPathConfig::AssetBundleName2Url(std::string_view name) {
    // The relative folder comes back by value, so appending the name changes only a temporary:
    // "Assets/" and "ui/a" give "Assets/ui/a".
    return FilePath::GetResPathInPersistentOrStream(abRelativePath().append(name));
}

std::string ProjectPathConfig::AssetBundleName2ExterUrl(std::string_view name) {
    return FilePath::persistentDataPath4Res() + abRelativePath().append(name);
}

std::string ProjectPathConfig::AssetBundleUrl2Name(std::string_view url) {
    // An empty name makes AssetBundleName2ExterUrl give the bare download folder, which serves as
    // the second prefix.
    for (const std::string& folder : {absExportRootFolder(), AssetBundleName2ExterUrl({})}) {
        if (url.starts_with(folder)) return std::string(url.substr(folder.size()));
    }
    // A url under neither folder comes back unchanged.
    return std::string(url);
}

void ProjectPathConfig::MapJson(Platform::JsonFields& fields) {
    fields("appConfigPath", m_AppConfigPath)("uiRootPath", m_UIRootPath)("tableFolder", m_TableFolder);
    fields("abRelativePath", m_ABRelativePath)("abConfigfileName", m_ExportABConfigFile);
    fields("projectToolsFolder", m_ProjectToolsFolder);
}

}  // namespace Dorvi
