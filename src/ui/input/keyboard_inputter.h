#pragma once

#include <vector>

#include "core/base/run.h"
#include "engine/input/key.h"

namespace Dorvi {

class IInputter {
public:
    virtual ~IInputter() = default;

    virtual bool isEnabled() const = 0;
    virtual void SetIsEnabled(bool enabled) = 0;
    /// `begin` runs in the first frame that the key is held, `press` in each later one, `end` in the frame after.
    virtual void RegisterKeyCodeMonitor(Key code, Action begin, Action end, Action press) = 0;
    /// Forgets every monitor.
    virtual void Release() = 0;
    /// The owner calls this once a frame.
    virtual void LateUpdate() = 0;
};

/// Watches keys of the keyboard. The monitor registered last runs first.
class KeyboardInputter final : public IInputter {
public:
    bool isEnabled() const override { return m_IsEnable; }
    void SetIsEnabled(bool enabled) override { m_IsEnable = enabled; }
    void RegisterKeyCodeMonitor(Key code, Action begin, Action end, Action press) override;
    void Release() override { m_MonitorList.clear(); }
    void LateUpdate() override;

private:
    struct KeyCodeMonitor {
        void Check();

        Key m_KeyCode;
        Action m_BeginDelegate;
        Action m_EndDelegate;
        Action m_PrecessingDelegate;
        bool m_IsPrecessing = false;
    };

    std::vector<KeyCodeMonitor> m_MonitorList;
    bool m_IsEnable = true;
};

}  // namespace Dorvi
