#include "game/boot_and_arena/launch/launch.h"

#include "core/base/log.h"
#include "engine/assets/settings.h"
#include "engine/scene/template.h"
#include "game/game_components.h"
#include "platform/files/package.h"
#include "resources/language/i18_mgr.h"
#include "resources/settings/app_config.h"
#include "sdk/local/local_services.h"
#include "services/config/sdk_config.h"

namespace Tallowin::Game {
namespace {

/// Reads the settings now, so that a mistake in them stops the start rather than one step of it.
void ApplySettings(const Platform::Json& patch) {
    try {
        Settings::SetPatch(patch);
        if (const AppConfig* config = AppConfig::S()) config->InitAppConfig();
        SDKConfig::S();
        Sdk::LocalServices::S();
    } catch (const std::exception& error) {
        throw UsageError(std::string("bad settings: ") + error.what());
    }
}

}  // namespace

void Launch(const Options& options) {
    // Until the settings have said how much to log.
    Log::SetLevel(LogLevel::Warning);
    Platform::Package::Open();
    RegisterGameComponents();
    ApplySettings(options.settings);
    if (options.isEnglish) I18Mgr::S()->SetFixedLanguage(SystemLanguage::English);
    Assets::Load<Template>("Resources/Scenes/Main")->Instantiate();
}

}  // namespace Tallowin::Game
