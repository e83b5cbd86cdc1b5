#include "support/game/game_test.h"

#include "game/boot_and_arena/launch/launch.h"
#include "game/boot_and_arena/save/player_info_mgr.h"
#include "platform/text/strings.h"
#include "playtest/commands.h"

namespace Testing {

using Platform::Json;

void GameTest::Boot(std::string_view save, std::string_view settings) {
    Tallowin::Game::PlayerInfoMgr::SetOverlay(Json::Parse(save));
    m_Options.settings = Json::Parse(settings);
    Tallowin::Game::Launch(m_Options);
    Do("until GamingPanel");
}

Json GameTest::Do(std::string_view commands) {
    Json answer;
    for (const std::string& line : Platform::Split(commands, '\n')) {
        const std::string command(Platform::Trim(line));
        if (command.empty()) continue;
        answer = Playtest::Execute(m_Player, command);
        // Thrown, so that the test does not go on from a state that it did not mean.
        if (!answer["ok"].AsBool()) throw std::runtime_error(command + ": " + answer["error"].AsString());
    }
    return answer;
}

}  // namespace Testing
