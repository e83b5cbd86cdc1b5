/*
 * Polls the registered keys once a frame and turns changes between held and released into
 * callbacks.
 */
#include "ui/input/keyboard_inputter.h"

#include "engine/input/input.h"

namespace Dorvi {

void KeyboardInputter::RegisterKeyCodeMonitor(Key code, Action begin, Action end, Action press) {
    m_MonitorList.push_back({code, std::move(begin), std::move(end), std::move(press)});
}

void KeyboardInputter::LateUpdate() {
    // The monitors keep their state while disabled: a key let go in that time gets its `end` in
    // the first enabled frame.
    if (!m_IsEnable) return;
    // A callback may register or release monitors.
    for (size_t i = m_MonitorList.size(); i > 0 && i <= m_MonitorList.size(); --i) m_MonitorList[i - 1].Check();
}

void KeyboardInputter::KeyCodeMonitor::Check() {
    const bool isHeld = Input::IsKeyHeld(m_KeyCode);
    // A key held for three frames gives begin, press, press, and then end in the fourth.
    const bool wasHeld = std::exchange(m_IsPrecessing, isHeld);
    if (isHeld) {
        (wasHeld ? m_PrecessingDelegate : m_BeginDelegate)();
    } else if (wasHeld) {
        m_EndDelegate();
    }
}

}  // namespace Dorvi
