/*
 * Launches the game inside the test and drives it with playtest commands. `StartGame` hands over
 * the save and the settings, `Boot` then waits for the HUD through `Do`, and the test goes on with
 * more commands or looks straight at the nodes of an open panel.
 */
#include "support/game/game_test.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/text.h"
#include "game/boot_and_arena/launch/launch.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "platform/text/strings.h"
#include "playtest/commands.h"
#include "ui/panels/ui_mgr.h"
#include "ui/tools/ui_probe.h"

namespace Testing {

using Platform::Json;

void GameTest::Boot(std::string_view save, std::string_view settings) {
    StartGame(save, settings);
    Do("until GamingPanel");
}

void GameTest::StartGame(std::string_view save, std::string_view settings) {
    // The save and the settings have to be in place before `Launch`, which starts the game with
    // them. Only the settings in `m_Options` are replaced, so a language chosen earlier by the
    // test stays.
    Tallowin::Game::PlayerInfoMgr::SetOverlay(Json::Parse(save));
    m_Options.settings = Json::Parse(settings);
    Tallowin::Game::Launch(m_Options);
}

Json GameTest::Do(std::string_view commands) {
    Json answer;
    // Lines are trimmed and blank ones skipped, so a script may be an indented raw string. The
    // answers before the last are checked for "ok" and dropped.
    for (const std::string& line : Platform::Split(commands, '\n')) {
        const std::string command(Platform::Trim(line));
        if (command.empty()) continue;
        answer = Playtest::Execute(m_Player, command);
        // Thrown, so that the test does not go on from a state that it did not mean.
        if (!answer["ok"].AsBool()) throw std::runtime_error(command + ": " + answer["error"].AsString());
    }
    return answer;
}

Engine::Node& GameTest::Target(Dorvi::UIKey uiID, std::string_view target) {
    const Engine::Ref panel = Dorvi::UIMgr::S()->FindPanel<Dorvi::AbstractPanel>(uiID);
    // The `Ref` turns a target that is not found into an exception, where a plain pointer would be
    // followed blindly.
    return *Engine::Ref(Dorvi::UIProbe::FindTarget(*panel, target));
}

std::string GameTest::TextOf(Dorvi::UIKey uiID, std::string_view target) {
    return Engine::Ref(Target(uiID, target).GetComponent<Engine::Text>())->text();
}

}  // namespace Testing
