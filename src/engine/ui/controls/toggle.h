#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class ToggleGroup;

/// A switch that a click flips. Its check mark is a node that is active while it is on.
class Toggle : public Selectable, public ClickHandler {
public:
    bool isOn() const { return m_IsOn; }
    /// In a group, the toggle that was on hears of it first.
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    ToggleGroup* group() const;
    /// A toggle that is on goes off when it joins a group that has one on already.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

    Event<bool> onValueChanged;

protected:
    void OnCreate() override;

private:
    void Set(bool on, bool notify);
    void Apply(bool on, bool notify);

    bool m_IsOn = false;
    Ref<Node> m_CheckMark;
    Ref<ToggleGroup> m_Group;
};

/// Keeps at most one of its toggles on. That one can only be switched off by switching on another, unless
/// `allowSwitchOff` is set.
class ToggleGroup final : public Component {
public:
    /// Null when none is on.
    Toggle* activeToggle() const;
    void Bind(Fields& fields) override;

private:
    friend class Toggle;

    bool m_AllowSwitchOff = false;
    std::vector<Ref<Toggle>> m_Toggles;
};

}  // namespace Engine
