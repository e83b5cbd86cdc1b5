#pragma once

#include <string>

#include "core/persistence/data_class_handler.h"
#include "game/boot_and_arena/save/game_data.h"

// Compiled once rather than by every screen that reads the record.
extern template class Dorvi::DataClassHandler<Tallowin::Game::GameData>;

namespace Tallowin::Game {

/// The keeper of the save record. Making one loads the record and has it saved from then on.
class PlayerInfoMgr final : public DataClassHandler<GameData> {
public:
    PlayerInfoMgr();

    /// The balance as the player reads it.
    static std::string GetShowCash();
    /// Any amount in that form: two decimals, after a comma in Portuguese.
    static std::string FormatCash(float amount);
};

}  // namespace Tallowin::Game
