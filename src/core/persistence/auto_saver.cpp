/*
 * While switched on, saves at a fixed interval, when the application pauses and when it quits. One
 * switch sets up all three triggers and takes them back, and each of them ends in the same guarded
 * save.
 */
#include "core/persistence/auto_saver.h"

#include <system_error>

#include "core/base/e_runner.h"
#include "core/base/log.h"
#include "core/events/event_ids.h"
#include "core/events/event_system.h"
#include "core/time/timer.h"

namespace Dorvi {

void AutoSaver::SetOn(bool on) {
    // Without this, switching on twice would start a second timer and lose the id of the first.
    if (on == m_AutoSave) return;
    m_AutoSave = on;
    if (on) {
        EventSystem::S()->Register(EngineEventID::OnAfterApplicationPauseChange, {this, &AutoSaver::OnPauseChange});
        EventSystem::S()->Register(EngineEventID::OnApplicationQuit, {this, &AutoSaver::OnQuit});
        m_AutoSaveTimer = Timer::S()->Post2Really({this, [this](int) { Save(); }}, kIntervalSeconds, -1);
    } else {
        // The bus finds a listener by comparing, so an equal one built anew will do.
        EventSystem::S()->UnRegister(EngineEventID::OnAfterApplicationPauseChange, {this, &AutoSaver::OnPauseChange});
        EventSystem::S()->UnRegister(EngineEventID::OnApplicationQuit, {this, &AutoSaver::OnQuit});
        Timer::Cancel(std::exchange(m_AutoSaveTimer, -1));
    }
}

void AutoSaver::Save() {
    // An exception would end the timer for good, and keep the event from the other records.
    ERunner::Run([this] {
        try {
            // Only system errors get the message below; others pass on to `ERunner::Run`.
            m_Save();
        } catch (const std::system_error& error) {
            Log::e("Progress can't be saved: {0}", error.what());
        }
    });
}

void AutoSaver::OnPauseChange(int, const Engine::Args& args) {
    // False means that the application resumes, which needs no save.
    if (args[0].As<bool>()) Save();
}

void AutoSaver::OnQuit(int, const Engine::Args&) {
    Save();
}

}  // namespace Dorvi
