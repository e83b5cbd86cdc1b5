#include "game/boot_and_arena/launch/launch.h"

#include <algorithm>

#include <fmt/core.h>

#include "core/base/log.h"
#include "core/files/file_mgr.h"
#include "engine/assets/settings.h"
#include "engine/assets/stored_asset_table.h"
#include "engine/scene/template.h"
#include "game/game_components.h"
#include "platform/files/package.h"
#include "platform/files/zip_archive.h"
#include "platform/json_record.h"
#include "platform/nrbf/nrbf.h"
#include "platform/text/strings.h"
#include "resources/language/i18_mgr.h"
#include "resources/settings/app_config.h"
#include "resources/settings/project_path_config.h"
#include "sdk/local/local_services.h"
#include "sdk/local/rewards/rewards_server.h"
#include "services/config/sdk_config.h"
#include "services/messaging/mail_config.h"
#include "ui/panels/ui_root.h"

namespace Tallowin::Game {
namespace {

/// Reads the patch of one settings asset into the record that reads that asset, refusing a key that the record
/// does not read and a value of the wrong kind: "AppConfig: /logLevle: unknown key".
template <class Record>
void CheckPatch(const Platform::Json& patch, std::string_view name) {
    const Platform::Json* changes = patch.Find(name);
    if (!changes) return;
    try {
        const Platform::JsonFields::Strict strict;
        Record record{};
        Platform::FromJson(*changes, record);
    } catch (const Platform::JsonError& error) {
        const std::string_view what = error.what();
        throw Platform::JsonError(fmt::format("{}: {}{}", name, what.starts_with('/') ? "" : "/: ", what));
    }
}

/// A project path that names what the package lacks. The key tells which patch gave it.
struct ProjectPathError : std::runtime_error {
    ProjectPathError(std::string_view key, const std::string& missing)
        : runtime_error(fmt::format("ProjectConfig: /{}: {}", key, missing)), key(key) {}

    std::string key;
};

/// The asset tables that the game will read, as it finds them: every entry named `fileName`, in any folder.
std::vector<StoredAssetTable> ShippedTables(const Platform::ZipArchive& package, std::string_view fileName) {
    std::vector<StoredAssetTable> tables;
    for (const std::string& entry : package.names()) {
        if (!FileMgr::IsNamed(entry, fileName)) continue;
        try {
            std::optional<StoredAssetTable> table = StoredAssetTable::From(Platform::Nrbf::Read(*package.Read(entry)));
            if (table) tables.push_back(std::move(*table));
        } catch (const std::exception&) {
            // Not a table; the game passes over it too.
        }
    }
    return tables;
}

/// Every setting that names an asset or a folder of the package must find it there; without them the game has no
/// configuration, no panels or no bundles, and would fail far from the cause. `projectToolsFolder` is not one: it
/// lies beside the sources, for the tools that build the package, and the game never reads it.
void CheckProjectPaths() {
    ProjectPathConfig::Reset();
    if (!ProjectPathConfig::S()) return;
    const std::string appConfig = ProjectPathConfig::appConfigPath();
    const auto appSettings = std::dynamic_pointer_cast<Settings>(Assets::Find(appConfig));
    if (!appSettings) {
        throw ProjectPathError("appConfigPath", fmt::format("no settings asset \"{}\" in the package", appConfig));
    }
    try {
        // Another settings asset has keys of its own, which the application's settings lack.
        const Platform::JsonFields::Strict strict;
        Platform::FromJson<AppConfig>(appSettings->values());
    } catch (const Platform::JsonError& error) {
        throw ProjectPathError(
            "appConfigPath",
            fmt::format("the settings asset \"{}\" holds no application settings: {}", appConfig, error.what()));
    }
    const std::string uiRoot = ProjectPathConfig::uiRootPath();
    const auto uiTemplate = std::dynamic_pointer_cast<Template>(Assets::Find(uiRoot));
    if (!uiTemplate) {
        throw ProjectPathError("uiRootPath", fmt::format("no scene template \"{}\" in the package", uiRoot));
    }
    if (!uiTemplate->root().GetComponent<UIRoot>()) {
        throw ProjectPathError("uiRootPath", fmt::format("the scene template \"{}\" has no UIRoot", uiRoot));
    }

    const std::shared_ptr<const Platform::ZipArchive> package = Platform::Package::Open();
    const std::string tableName = ProjectPathConfig::abConfigfileName();
    const std::vector<StoredAssetTable> tables = ShippedTables(*package, tableName);
    if (tables.empty()) {
        throw ProjectPathError("abConfigfileName", fmt::format("no asset table \"{}\" in the package", tableName));
    }
    const std::string bundleFolder = ProjectPathConfig::abRelativePath();
    for (const StoredAssetTable& table : tables) {
        for (const ABUnit& bundle : table.bundles) {
            const std::string entry =
                fmt::format("{}{}{}", Platform::Package::kAssetsFolder, bundleFolder, bundle.abName);
            if (package->Contains(entry, Platform::LetterCase::Exact)) continue;
            throw ProjectPathError(
                "abRelativePath",
                fmt::format("the folder \"{}\" of the package lacks bundles that the asset tables list, "
                            "such as \"{}\"",
                            bundleFolder, bundle.abName));
        }
    }
    const std::string tableFolder = ProjectPathConfig::tableFolder();
    const std::string tablePrefix = fmt::format("{}{}", Platform::Package::kAssetsFolder, tableFolder);
    if (!tableFolder.ends_with('/') || std::ranges::none_of(package->names(), [&](const std::string& entry) {
            return entry.starts_with(tablePrefix);
        })) {
        throw ProjectPathError("tableFolder", fmt::format("no folder \"{}\" in the package", tableFolder));
    }
}

std::string SourceOf(const SettingsFile& patch) {
    return patch.path.empty() ? "bad settings" : patch.path;
}

/// The words for the user, about what a file of theirs said. Keys and values from the file are quoted in them, and the
/// terminal must show, not obey, the control characters that they hold.
UsageError SettingsError(std::string_view source, std::string_view what) {
    return UsageError(Platform::EscapeControls(fmt::format("{}: {}", source, what)));
}

/// Reads the settings now, so that a mistake in them stops the start rather than one step of it. Every settings
/// asset is checked against its reader here, in each patch by itself so that an error names its file; settings.play
/// and the program tests patch each one.
void ApplySettings(const Options& options) {
    std::vector<SettingsFile> patches{{"", options.settings}};
    patches.insert(patches.end(), options.settingsFiles.begin(), options.settingsFiles.end());
    std::vector<Platform::Json> laid;
    for (const SettingsFile& file : patches) {
        const Platform::Json& patch = file.patch;
        try {
            Settings::SetPatch(patch);
            CheckPatch<AppConfig>(patch, "AppConfig");
            CheckPatch<SDKConfig>(patch, "SDKConfig");
            CheckPatch<Sdk::LocalServices>(patch, "LocalServices");
            CheckPatch<Sdk::RewardsOffer>(patch, "RewardsService");
            CheckPatch<MailConfig>(patch, "MailConfig");
            CheckPatch<ProjectPathConfig>(patch, "ProjectConfig");
        } catch (const std::exception& error) {
            throw SettingsError(SourceOf(file), error.what());
        }
        laid.push_back(patch);
    }
    try {
        Settings::SetPatches(std::move(laid));
        CheckProjectPaths();
        if (const AppConfig* config = AppConfig::S()) config->InitAppConfig();
        SDKConfig::S();
        Sdk::LocalServices::S();
    } catch (const ProjectPathError& error) {
        // The path in force is the one that the last patch to name it gave.
        const auto gives = [&](const SettingsFile& file) {
            const Platform::Json* paths = file.patch.Find("ProjectConfig");
            return paths && paths->Find(error.key);
        };
        const auto giver = std::ranges::find_if(patches.rbegin(), patches.rend(), gives);
        throw SettingsError(giver == patches.rend() ? "the shipped settings" : SourceOf(*giver), error.what());
    } catch (const std::exception& error) {
        std::vector<std::string> sources;
        for (const SettingsFile& file : options.settingsFiles) sources.push_back(file.path);
        throw SettingsError(sources.empty() ? "bad settings" : Platform::Join(sources, ", "), error.what());
    }
}

}  // namespace

void Launch(const Options& options) {
    // Until the settings have said how much to log.
    Log::SetLevel(LogLevel::Warning);
    Platform::Package::Open();
    RegisterGameComponents();
    ApplySettings(options);
    if (options.isEnglish) I18Mgr::S()->SetFixedLanguage(SystemLanguage::English);
    Assets::Load<Template>("Resources/Scenes/Main")->Instantiate();
}

}  // namespace Tallowin::Game
