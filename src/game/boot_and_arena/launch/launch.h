#pragma once

#include "game/boot_and_arena/launch/command_line.h"

namespace Tallowin::Game {

/// Puts the first scene into the running engine; the frames that follow boot the game. It needs the data folder.
/// Throws `UsageError` for settings that do not fit, and another error when the package is missing.
void Launch(const Options& options);

}  // namespace Tallowin::Game
