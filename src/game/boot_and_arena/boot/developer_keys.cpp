/*
 * Decides whether a cheat key counts at this moment; with no `AppConfig` to ask, the keys are off.
 */
#include "game/boot_and_arena/boot/developer_keys.h"

#include "engine/input/input.h"
#include "engine/ui/controls/input_field.h"
#include "resources/settings/app_config.h"

namespace Tallowin::Game::DeveloperKeys {

bool AreOn() {
    const AppConfig* config = AppConfig::S();
    return config && config->appMode() == APP_MODE::DebugMode && !InputField::isAnyFocused();
}

bool WasPressed(Key key) {
    return Input::WasKeyPressed(key) && AreOn();
}

}  // namespace Tallowin::Game::DeveloperKeys
