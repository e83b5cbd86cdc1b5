#pragma once

#include "core/engine_names.h"

namespace Tallowin::Game {

// The game is written in the framework's terms, and through it in the engine's.
using namespace Dorvi;

}  // namespace Tallowin::Game
