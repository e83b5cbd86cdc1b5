#pragma once

#include <string_view>

#include "game/boot_and_arena/launch/command_line.h"
#include "platform/json.h"
#include "playtest/player.h"
#include "support/engine/engine_test.h"
#include "ui/panels/registry/ui_ids.h"

namespace Testing {

/// The whole game in the test's own process, for what a playtest script cannot reach.
class GameTest : public EngineTest {
protected:
    /// Starts the game in English and runs it until the HUD is up. Both texts are JSON, as `--save` and `--settings`
    /// take it.
    void Boot(std::string_view save = "{}", std::string_view settings = "{}");
    /// The same, but it only starts the game and runs no frame, for a test that watches the start-up itself.
    void StartGame(std::string_view save = "{}", std::string_view settings = "{}");

    /// Runs playtest commands, one to a line, and gives the last answer. One that fails fails the test.
    Platform::Json Do(std::string_view commands);

    /// A node of an open panel, by bound field or by path, and the text on it. Both throw when there is none.
    static Engine::Node& Target(Dorvi::UIKey uiID, std::string_view target);
    static std::string TextOf(Dorvi::UIKey uiID, std::string_view target);

    /// For what `Boot` starts the game with.
    Tallowin::Game::Options m_Options{.isEnglish = true};
    Playtest::Player m_Player{m_Runtime, m_Clock};
};

}  // namespace Testing
