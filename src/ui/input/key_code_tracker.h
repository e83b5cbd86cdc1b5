#pragma once

#include <optional>

#include "core/base/run.h"

namespace Dorvi {

/// The argument of `EngineEventID::BackKeyDown`, through which a listener says that it has handled the key.
class KeyCodeEventInfo final : public Object {
public:
    void Process() { m_IsProcess = true; }
    bool IsProcess() const { return m_IsProcess; }
    void Reset() { m_IsProcess = false; }

private:
    bool m_IsProcess = false;
};

/// Offers the back key to the panels, and quits the application when two presses in quick succession find no taker.
class KeyCodeTracker {
public:
    /// Called on the first press that nobody handles: the moment to say that another one quits.
    void SetDefaultProcessListener(Action listener) { m_DefaultProcessListener = std::move(listener); }
    /// One press in the next `LateUpdate`. As a second press it quits however late it comes.
    void SimulateBackKey() { m_SimalutionKeyBack = true; }

    /// The owner calls this once a frame.
    void LateUpdate();
    void ProcessKeyDown();

private:
    class PressKeyRecord {
    public:
        PressKeyRecord();
        bool canActionTime() const;

    private:
        double m_PressTime;
    };

    std::optional<PressKeyRecord> m_CurPressKeyRecord;
    bool m_SimalutionKeyBack = false;
    KeyCodeEventInfo m_BackKeyDownInfo;
    Action m_DefaultProcessListener;
};

}  // namespace Dorvi
