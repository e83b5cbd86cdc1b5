/*
 * Turns a real or simulated back key into one event, and decides about quitting from whether a
 * listener took it. `LateUpdate` detects the press and `ProcessKeyDown` handles it, with the first
 * unclaimed press kept in `m_CurPressKeyRecord`.
 */
#include "ui/input/key_code_tracker.h"

#include "core/events/event_system.h"
#include "engine/input/input.h"
#include "engine/runtime.h"
#include "engine/scene/time.h"

namespace Dorvi {
namespace {

constexpr double kDoublePressSeconds = 2;

}  // namespace

KeyCodeTracker::PressKeyRecord::PressKeyRecord() : m_PressTime(Time::realtimeSinceStartup()) {}

bool KeyCodeTracker::PressKeyRecord::canActionTime() const {
    return Time::realtimeSinceStartup() - m_PressTime <= kDoublePressSeconds;
}

void KeyCodeTracker::LateUpdate() {
    if (Input::WasKeyPressed(Key::Escape) || m_SimalutionKeyBack) ProcessKeyDown();
}

void KeyCodeTracker::ProcessKeyDown() {
    // Cleared before the event goes out, so a press simulated by a listener waits for the next
    // `LateUpdate`.
    const bool isSimulated = std::exchange(m_SimalutionKeyBack, false);
    m_BackKeyDownInfo.Reset();
    // Listeners mark the object behind this pointer, and the next line reads their verdict.
    EventSystem::S()->Send(EngineEventID::BackKeyDown, {&m_BackKeyDownInfo});
    if (m_BackKeyDownInfo.IsProcess()) return;

    if (m_CurPressKeyRecord) {
        // Presses 1.5 seconds apart quit, and so do presses exactly 2 apart. In any case the
        // record is cleared.
        if (isSimulated || m_CurPressKeyRecord->canActionTime()) Runtime::RequestQuit();
        m_CurPressKeyRecord.reset();
    } else {
        m_CurPressKeyRecord = PressKeyRecord();
        m_DefaultProcessListener();
    }
}

}  // namespace Dorvi
