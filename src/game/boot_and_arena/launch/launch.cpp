#include "game/boot_and_arena/launch/launch.h"

#include <fmt/core.h>

#include "core/base/log.h"
#include "engine/assets/settings.h"
#include "engine/scene/template.h"
#include "game/game_components.h"
#include "platform/files/package.h"
#include "platform/json_record.h"
#include "resources/language/i18_mgr.h"
#include "resources/settings/app_config.h"
#include "resources/settings/project_path_config.h"
#include "sdk/local/local_services.h"
#include "sdk/local/rewards/rewards_server.h"
#include "services/config/sdk_config.h"
#include "services/messaging/mail_config.h"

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

/// Reads the settings now, so that a mistake in them stops the start rather than one step of it. Every settings
/// asset is checked against its reader here; settings.play and the program tests patch each one.
void ApplySettings(const Options& options) {
    const Platform::Json& patch = options.settings;
    try {
        Settings::SetPatch(patch);
        CheckPatch<AppConfig>(patch, "AppConfig");
        CheckPatch<SDKConfig>(patch, "SDKConfig");
        CheckPatch<Sdk::LocalServices>(patch, "LocalServices");
        CheckPatch<Sdk::RewardsOffer>(patch, "RewardsService");
        CheckPatch<MailConfig>(patch, "MailConfig");
        CheckPatch<ProjectPathConfig>(patch, "ProjectConfig");
        if (const AppConfig* config = AppConfig::S()) config->InitAppConfig();
        SDKConfig::S();
        Sdk::LocalServices::S();
    } catch (const std::exception& error) {
        const std::string source = options.settingsFile.empty() ? "bad settings" : options.settingsFile;
        throw UsageError(fmt::format("{}: {}", source, error.what()));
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
