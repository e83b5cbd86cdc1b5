/*
 * Ties developer keys to changes in the save record, and passes each late update on to the two key
 * watchers.
 */
#include "game/boot_and_arena/boot/input_module.h"

#include "game/boot_and_arena/boot/developer_keys.h"
#include "game/boot_and_arena/save/player_info_mgr.h"

namespace Tallowin::Game {
namespace {

constexpr float kCheatCash = 100;

}  // namespace

void InputModule::OnComAwake() {
    for (const Key key : {Key::F1, Key::F4}) {
        AddDeveloperKey(key, [](GameData& data) { data.SetPaypalCount(kCheatCash); });
    }
    AddDeveloperKey(Key::F2, [](GameData& data) { data.SetIpuCount(1); });
}

void InputModule::OnComLateUpdate(float) {
    m_KeyboardInputter.LateUpdate();
    m_KeyCodeTracker.LateUpdate();
}

void InputModule::AddDeveloperKey(Key key, void (*cheat)(GameData&)) {
    const auto onRelease = [cheat] {
        // Checked at each release, not at registration: this module is added before `GameplayMgr`
        // makes `PlayerInfoMgr`, so there may be no record yet.
        if (DeveloperKeys::AreOn() && PlayerInfoMgr::data()) cheat(*PlayerInfoMgr::data());
    };
    m_KeyboardInputter.RegisterKeyCodeMonitor(key, nullptr, onRelease, nullptr);
}

}  // namespace Tallowin::Game
