#pragma once

#include "engine/base/value.h"
#include "ui/panels/panel_contract.h"
#include "ui/panels/parts/tips_behaviour.h"

namespace Dorvi {

/// Closes a panel when the player taps beside it.
class TipsPanel final : public TipsBehaviour {
public:
    /// Called in place of closing.
    void SetOnClickEmptyListener(Action listener) { m_Listener = std::move(listener); }

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnClickEmptyArea() override;

private:
    void OnViewEvent(int panelID, const Args& payload);
    void OnPanelUpdate(int key, const Args& args);

    Ref<AbstractPanel> m_Panel;
    bool m_CheckOnlyTop = true;
    /// Only an `AbstractAnimPanel` can hide so; any other just closes.
    bool m_UseAnimHide = false;
    Action m_Listener;
    int64_t m_PanelEventFrame = -1;
};

}  // namespace Dorvi
