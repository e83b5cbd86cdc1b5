#pragma once

#include <string_view>

#include "platform/json.h"
#include "playtest/player.h"

namespace Playtest {

/// Carries out one command (see docs/playtest.md) and gives its answer: "ok" with the command's results, or with
/// "error". It never throws.
Platform::Json Execute(Player& player, std::string_view line);

}  // namespace Playtest
