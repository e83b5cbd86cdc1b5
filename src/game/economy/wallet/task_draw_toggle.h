#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/controls/toggle.h"
#include "game/prelude.h"

namespace Tallowin::Game {

/// A tab of the wallet screen. Its id names a payout service's icon, and 0 is the wallet's own.
class TaskDrawToggle final : public Component {
public:
    /// `handler` gets the id whenever the tab goes on or off.
    void Init(Callback<void(int)> handler) {
        m_Toggle->onValueChanged.Add(this, [this, handler](bool) { handler(m_SelfID); });
    }

    void Bind(Fields& fields) override { fields("m_SelfID", m_SelfID)("m_Toggle", m_Toggle); }

private:
    int m_SelfID = 0;
    Ref<Toggle> m_Toggle;
};

}  // namespace Tallowin::Game
