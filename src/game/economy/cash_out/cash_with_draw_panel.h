#pragma once

#include "game/prelude.h"
#include "ui/panels/abstract_panel.h"

namespace Engine {
class Button;
}

namespace Tallowin::Game {

/// An amount on the `CashWithDrawPanel`. It shows what its template says.
class CashWithDrawItem final : public Component {};

/// A plain page of amounts that can only be closed: its withdraw button is a target for the guide and orders nothing.
class CashWithDrawPanel final : public AbstractPanel {
public:
    /// Counts from 1.
    int selectedID() const { return m_SelectID; }

    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;

private:
    Ref<Button> m_BtnClose;
    int m_SelectID = 1;
};

}  // namespace Tallowin::Game
