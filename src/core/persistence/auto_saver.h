#pragma once

#include "engine/base/callback.h"
#include "engine/base/value.h"

namespace Dorvi {

/// While switched on, calls a save function every three minutes of real time, when the application goes to the
/// background, and when it quits. A save that fails is logged, and the next occasion tries again.
class AutoSaver final : public Engine::Object {
public:
    static constexpr float kIntervalSeconds = 180;

    explicit AutoSaver(Engine::Action save) : m_Save(std::move(save)) {}

    bool isOn() const { return m_AutoSave; }
    void SetOn(bool on);

private:
    void Save();
    void OnPauseChange(int key, const Engine::Args& args);
    void OnQuit(int key, const Engine::Args& args);

    Engine::Action m_Save;
    bool m_AutoSave = false;
    int m_AutoSaveTimer = 0;
};

}  // namespace Dorvi
