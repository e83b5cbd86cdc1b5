#pragma once

#include "core/actors/com.h"
#include "game/prelude.h"
#include "ui/input/key_code_tracker.h"
#include "ui/input/keyboard_inputter.h"

namespace Tallowin::Game {

/// Watches the back key, and the developer keys that change the save record.
class InputModule final : public AbstractModule {
public:
    void OnComLateUpdate(float dt) override;

protected:
    void OnComAwake() override;

private:
    void AddDeveloperKey(Key key, void (*cheat)(class GameData&));

    KeyboardInputter m_KeyboardInputter;
    KeyCodeTracker m_KeyCodeTracker;
};

}  // namespace Tallowin::Game
