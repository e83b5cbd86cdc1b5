#pragma once

#include "engine/input/key.h"
#include "game/prelude.h"

/// The keys that cheat. They act only in `DebugMode`, and never while a text field has the keyboard.
namespace Tallowin::Game::DeveloperKeys {

bool AreOn();
bool WasPressed(Key key);

}  // namespace Tallowin::Game::DeveloperKeys
