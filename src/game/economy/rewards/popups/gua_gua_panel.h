#pragma once

#include "engine/scene/fields.h"
#include "engine/ui/controls/button.h"
#include "game/economy/common/popup_anim_base_panel.h"

namespace Tallowin::Game {

/// The frame of a scratch card, which can only be closed. No panel id leads to it.
class GuaGuaPanel final : public PopupAnimBasePanel {
public:
    void Bind(Fields& fields) override {
        PopupAnimBasePanel::Bind(fields);
        fields("m_BtnClose", m_BtnClose);
    }

private:
    void OnUIInit() override {
        PopupAnimBasePanel::OnUIInit();
        m_BtnClose->onClick.Add(this, &GuaGuaPanel::OnClickClose);
    }

    void OnPanelOpen(const Args& args) override {
        PopupAnimBasePanel::OnPanelOpen(args);
        OpenMaskBelow();
    }

    Ref<Button> m_BtnClose;
};

}  // namespace Tallowin::Game
