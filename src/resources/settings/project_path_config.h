#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Platform {
class JsonFields;
}

namespace Dorvi {

/// The settings asset that says where the other assets lie. Without it the readers give empty texts.
class ProjectPathConfig {
public:
    static constexpr std::string_view PROJECT_CONFIG_PATH = "Resources/Config/ProjectConfig";
    static constexpr std::string_view DEFAULT_PROJECT_CONFIG_PATH = "Resources/Config/DefaultProjectConfig";
    static constexpr std::string_view DEFAULT_APP_CONFIG_PATH = "Resources/Config/DefaultAppConfig";

    /// Loaded on first use. Null, with an error logged, when there is no such asset.
    static const ProjectPathConfig* S();
    /// Makes the next use load it again.
    static void Reset();

    /// Resource names.
    static std::string appConfigPath() { return Get(&ProjectPathConfig::m_AppConfigPath); }
    static std::string uiRootPath() { return Get(&ProjectPathConfig::m_UIRootPath); }

    static std::string tableFolder() { return Get(&ProjectPathConfig::m_TableFolder); }
    /// The folder of the bundles, both in the package and among the downloads.
    static std::string abRelativePath() { return Get(&ProjectPathConfig::m_ABRelativePath); }
    /// The file name of every asset table.
    static std::string abConfigfileName() { return Get(&ProjectPathConfig::m_ExportABConfigFile); }
    static std::string exportRootFolder() { return "StreamingAssets/" + abRelativePath(); }
    static std::string absExportRootFolder();
    /// Where the tools that build the assets lie, seen from the package.
    static std::string projectToolsFolder();

    /// Where a bundle is read from: the downloaded copy when there is one, else the shipped one.
    static std::string AssetBundleName2Url(std::string_view name);
    /// Where its downloaded copy would lie.
    static std::string AssetBundleName2ExterUrl(std::string_view name);
    /// The name of the bundle at either of those places.
    static std::string AssetBundleUrl2Name(std::string_view url);

    void MapJson(Platform::JsonFields& fields);

private:
    static std::optional<ProjectPathConfig> LoadInstance();
    static std::string Get(std::string ProjectPathConfig::*field);

    static std::optional<ProjectPathConfig> s_Instance;

    std::string m_AppConfigPath = "Resources/Config/AppConfig";
    std::string m_UIRootPath = "Resources/UI/UIRoot";
    std::string m_ABRelativePath = "Assets/";
    std::string m_ExportABConfigFile = "asset_bindle_config.bin";
    std::string m_TableFolder = "config/";
    std::string m_ProjectToolsFolder = "/../../../Tools/";
};

}  // namespace Dorvi
