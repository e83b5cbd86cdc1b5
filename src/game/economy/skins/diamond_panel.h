#pragma once

#include "game/prelude.h"
#include "ui/panels/abstract_anim_panel.h"

namespace Engine {
class Button;
}

namespace Tallowin::Game {

/// A page about diamonds that only opens and closes. The skin shop builds on it.
class DiamondPanel : public AbstractAnimPanel {
public:
    void Bind(Fields& fields) override;

protected:
    void OnUIInit() override;
    void OnPanelOpen(const Args&) override { OpenMaskBelow(); }
    void OnPanelHideComplete() override;

private:
    Ref<Button> m_BtnClose;
};

}  // namespace Tallowin::Game
